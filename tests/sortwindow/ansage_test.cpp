// What the sorting window tells a screen reader: the cells and boxes by their places, and the
// sorted tail as the passes grow it.
#include "sort_protokoll.h"
#include "sortierfenster.h"

#include <gmock/gmock.h>

namespace {

using ScreenReaderTexts = Sortierfenster;

// Joins the names of a cell and of its box as "Zelle 1/Wert 1", so one list checks both arrays.
// The index starts at 1, and the cell count serves for both, so there must be a box for each cell.
std::vector<std::string> namen(const frmZahlenreigen& form) {
    std::vector<std::string> liste;
    for (int i = 1; i <= form.lblEl.count(); ++i)
        liste.push_back(form.lblEl(i).accessibleName() + "/" + form.txtEl(i).accessibleName());
    return liste;
}

// One entry per cell in the order of the row; an empty string stands for a cell not yet announced
// as sorted.
std::vector<std::string> beschreibungen(const frmZahlenreigen& form) {
    std::vector<std::string> liste;
    for (int i = 1; i <= form.lblEl.count(); ++i)
        liste.push_back(form.lblEl(i).accessibleDescription());
    return liste;
}

TEST_F(ScreenReaderTexts, CellsAndBoxesAreNamedByTheirPlaceAlsoAfterARebuild) {
    starte("6");
    EXPECT_THAT(namen(*form),
                ::testing::ElementsAre("Zelle 1/Wert 1", "Zelle 2/Wert 2", "Zelle 3/Wert 3",
                                       "Zelle 4/Wert 4", "Zelle 5/Wert 5", "Zelle 6/Wert 6"));
    // The row first grows from 6 to 8, then shrinks to 7. The last entry shows both that new cells
    // get their names and that none stays in the list beyond the new count.
    neueDaten("8");
    ASSERT_EQ(form->lblEl.count(), 8);
    EXPECT_EQ(namen(*form).back(), "Zelle 8/Wert 8");
    neueDaten("7");
    EXPECT_EQ(namen(*form).back(), "Zelle 7/Wert 7");
    EXPECT_EQ(form->lblInfo.accessibleName(), "Erkl\u00E4rung");
    EXPECT_EQ(form->lblTausch.accessibleName(), "Tauschanzeige");
    EXPECT_EQ(form->lblVergleich.accessibleName(), "Vergleichswert");
    EXPECT_EQ(form->lblSortiert.accessibleName(), "Sortiert");
}

TEST_F(ScreenReaderTexts, EachPassSaysWhichCellsAreSortedAndNewDataForgetIt) {
    starte("6");
    // Strictly descending, so that each comparison of the first pass has to swap.
    setzeZeile(*form, {"66666", "55555", "44444", "33333", "22222", "11111"});
    bool getauscht = false;
    // The pass is run by itself to see the state between passes. Its number is the last cell
    // compared with its right neighbour, so the sorted tail starts one cell further: 5 gives cell
    // 6.
    ui::deliverLearnerEvent([&] { form->Durchlauf(5, getauscht); });
    EXPECT_THAT(beschreibungen(*form), ::testing::ElementsAre("", "", "", "", "", "sortiert"));
    EXPECT_EQ(form->lblSortiert.accessibleDescription(), "Zelle 6");
    // The pass with 4 is left out on purpose: 3 must mark cells 4 to 6 in one go, so the tail
    // follows from the number and not from counting passes.
    ui::deliverLearnerEvent([&] { form->Durchlauf(3, getauscht); });
    EXPECT_THAT(beschreibungen(*form),
                ::testing::ElementsAre("", "", "", "sortiert", "sortiert", "sortiert"));
    EXPECT_EQ(form->lblSortiert.accessibleDescription(), "Zelle 4 bis 6");

    // By the same rule a pass with 1 reaches back only to cell 2; the finished sort has to count
    // cell 1 as sorted too.
    klicke(form->cmdSort);
    EXPECT_EQ(beschreibungen(*form), std::vector<std::string>(6, "sortiert"));
    EXPECT_EQ(form->lblSortiert.accessibleDescription(), "Zelle 1 bis 6");

    // The same count again, so the descriptions must be cleared even where the number of cells
    // does not change.
    neueDaten("6");
    EXPECT_EQ(beschreibungen(*form), std::vector<std::string>(6, ""));

    // Typed values start unsorted too.
    klicke(form->optEingabe);
    klicke(form->cmdOk);
    klicke(form->cmdSort);
    ASSERT_EQ(beschreibungen(*form), std::vector<std::string>(6, "sortiert"));
    neueDaten("6");
    // Makes sure the choice of typed values still holds and the boxes are open, or the next check
    // would repeat the earlier case.
    ASSERT_TRUE(form->txtEl(1).visible());
    EXPECT_EQ(beschreibungen(*form), std::vector<std::string>(6, ""));
}

// What a listener hears during a sort: one short line for each comparison, once its decision
// stands (the explanation then shows it whole), and the end of the sort.
TEST_F(ScreenReaderTexts, EachComparisonIsHeardInOneLineOnceItsDecisionStands) {
    starte("6");
    // Only 54321 is out of place: it swaps four times and stops before 55555. The later passes
    // swap nothing but are still heard, which gives 5 + 4 + 3 + 2 + 1 = 15 lines and the end.
    setzeZeile(*form, {"54321", "12345", "22222", "33333", "44444", "55555"});
    std::vector<std::string> gehoert;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (property != ui::Property::Announcement)
            return;
        // A failed ASSERT leaves only this lambda: the line is not collected, and the sort runs
        // on.
        ASSERT_EQ(&component, &form->lblInfo);
        // Said when the panel shows the decision, or the end.
        const std::string& tafel = form->lblInfo.caption();
        EXPECT_TRUE(tafel.find("Tausch") != std::string::npos || tafel == "Sortieren beendet")
            << tafel;
        gehoert.push_back(form->lblInfo.announcement());
    });
    klicke(form->cmdSort);
    // The handler refers to the local list, while the platform belongs to the fixture and outlives
    // it.
    platform.onWrite(nullptr);
    EXPECT_EQ(gehoert, (std::vector<std::string>{
                           "54321 hinter 12345, Tausch", "54321 hinter 22222, Tausch",
                           "54321 hinter 33333, Tausch", "54321 hinter 44444, Tausch",
                           "54321 vor 55555, kein Tausch", "12345 vor 22222, kein Tausch",
                           "22222 vor 33333, kein Tausch", "33333 vor 44444, kein Tausch",
                           "44444 vor 54321, kein Tausch", "12345 vor 22222, kein Tausch",
                           "22222 vor 33333, kein Tausch", "33333 vor 44444, kein Tausch",
                           "12345 vor 22222, kein Tausch", "22222 vor 33333, kein Tausch",
                           "12345 vor 22222, kein Tausch", "Sortieren beendet"}));
}

TEST_F(ScreenReaderTexts, TheOptimisedSortEndsHeardToo) {
    starte("6");
    klicke(form->optOptimiert);
    // Already in order, so no comparison swaps; the end must be announced all the same.
    setzeZeile(*form, {"11111", "22222", "33333", "44444", "55555", "66666"});
    klicke(form->cmdSort);
    EXPECT_EQ(form->lblInfo.announcement(), "Sortieren beendet");
}

} // namespace
