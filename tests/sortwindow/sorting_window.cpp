/*
 * Reads captions and left edges cell by cell, from 1 to the count in the form's own einstellungen;
 * start() must have run first.
 */
#include "sorting_window.h"

#include "module/modzahlenreigen.h"

std::vector<std::string> SortingWindow::captions() const {
    std::vector<std::string> texts;
    for (int i = 1; i <= form->einstellungen.Anzahl; ++i)
        texts.push_back(form->lblEl(i).caption());
    return texts;
}

std::vector<float> SortingWindow::cellLefts() const {
    std::vector<float> lefts;
    for (int i = 1; i <= form->einstellungen.Anzahl; ++i)
        lefts.push_back(form->lblEl(i).left());
    return lefts;
}
