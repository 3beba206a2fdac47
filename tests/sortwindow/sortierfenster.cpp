/*
 * Reads captions and left edges from the cells, numbered from 1 to the module's Anzahl; starte()
 * must have created the form first.
 */
#include "sortierfenster.h"

#include "module/modzahlenreigen.h"

std::vector<std::string> Sortierfenster::beschriftungen() const {
    std::vector<std::string> texte;
    for (int i = 1; i <= modZahlenreigen::Anzahl; ++i)
        texte.push_back(form->lblEl(i).caption());
    return texte;
}

std::vector<float> Sortierfenster::zellenLinks() const {
    std::vector<float> links;
    for (int i = 1; i <= modZahlenreigen::Anzahl; ++i)
        links.push_back(form->lblEl(i).left());
    return links;
}
