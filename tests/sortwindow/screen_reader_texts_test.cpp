// What the sorting window tells a screen reader: the cells and boxes by their places, and the
// sorted tail as the passes grow it.
#include "record.h"
#include "sorting_window.h"

#include <gmock/gmock.h>
#include <utility>

namespace {

using ScreenReaderTexts = SortingWindow;

std::vector<std::string> namesOf(const frmZahlenreigen& form) {
    std::vector<std::string> list;
    for (int i = 1; i <= form.lblEl.count(); ++i)
        list.push_back(form.lblEl(i).accessibleName() + "/" + form.txtEl(i).accessibleName());
    return list;
}

std::vector<std::string> descriptionsOf(const frmZahlenreigen& form) {
    std::vector<std::string> list;
    for (int i = 1; i <= form.lblEl.count(); ++i)
        list.push_back(form.lblEl(i).accessibleDescription());
    return list;
}

TEST_F(ScreenReaderTexts, CellsAndBoxesAreNamedByTheirPlaceAlsoAfterARebuild) {
    start("6");
    EXPECT_THAT(namesOf(*form),
                ::testing::ElementsAre("Zelle 1/Wert 1", "Zelle 2/Wert 2", "Zelle 3/Wert 3",
                                       "Zelle 4/Wert 4", "Zelle 5/Wert 5", "Zelle 6/Wert 6"));
    pressNeueDaten("8");
    ASSERT_EQ(form->lblEl.count(), 8);
    EXPECT_EQ(namesOf(*form).back(), "Zelle 8/Wert 8");
    pressNeueDaten("7");
    EXPECT_EQ(namesOf(*form).back(), "Zelle 7/Wert 7");
    EXPECT_EQ(form->lblInfo.accessibleName(), "Erkl\u00E4rung");
    EXPECT_EQ(form->lblTausch.accessibleName(), "Tauschanzeige");
    EXPECT_EQ(form->lblVergleich.accessibleName(), "Vergleichswert");
    EXPECT_EQ(form->lblSortiert.accessibleName(), "Sortiert");
}

TEST_F(ScreenReaderTexts, EachPassSaysWhichCellsAreSortedAndNewDataForgetIt) {
    start("6");
    setRow(*form, {"66666", "55555", "44444", "33333", "22222", "11111"});
    bool exchanged = false;
    ui::deliverLearnerEvent([&] { form->Durchlauf(5, exchanged); });
    EXPECT_THAT(descriptionsOf(*form), ::testing::ElementsAre("", "", "", "", "", "sortiert"));
    EXPECT_EQ(form->lblSortiert.accessibleDescription(), "Zelle 6");
    ui::deliverLearnerEvent([&] { form->Durchlauf(3, exchanged); });
    EXPECT_THAT(descriptionsOf(*form),
                ::testing::ElementsAre("", "", "", "sortiert", "sortiert", "sortiert"));
    EXPECT_EQ(form->lblSortiert.accessibleDescription(), "Zelle 4 bis 6");

    click(form->cmdSort);
    EXPECT_EQ(descriptionsOf(*form), std::vector<std::string>(6, "sortiert"));
    EXPECT_EQ(form->lblSortiert.accessibleDescription(), "Zelle 1 bis 6");

    pressNeueDaten("6");
    EXPECT_EQ(descriptionsOf(*form), std::vector<std::string>(6, ""));

    // Typed values start unsorted too.
    click(form->optEingabe);
    click(form->cmdOk);
    click(form->cmdSort);
    ASSERT_EQ(descriptionsOf(*form), std::vector<std::string>(6, "sortiert"));
    pressNeueDaten("6");
    ASSERT_TRUE(form->txtEl(1).visible());
    EXPECT_EQ(descriptionsOf(*form), std::vector<std::string>(6, ""));
}

// What a listener hears during a sort: one short line for each comparison, once its decision
// stands (the explanation then shows it whole), each pass's end as the banner grows, and the
// end of the sort.
TEST_F(ScreenReaderTexts, EachComparisonIsHeardInOneLineOnceItsDecisionStands) {
    start("6");
    setRow(*form, {"54321", "12345", "22222", "33333", "44444", "55555"});
    std::vector<std::string> heard;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (property != ui::Property::Announcement)
            return;
        ASSERT_EQ(&component, &form->lblInfo);
        // Said when the panel shows the decision, also at a pass's end, or the end.
        const std::string& panel = form->lblInfo.caption();
        EXPECT_TRUE(panel.find("Tausch") != std::string::npos || panel == "Sortieren beendet")
            << panel;
        heard.push_back(form->lblInfo.announcement());
    });
    click(form->cmdSort);
    platform.onWrite(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"54321 hinter 12345, Tausch",
                                               "54321 hinter 22222, Tausch",
                                               "54321 hinter 33333, Tausch",
                                               "54321 hinter 44444, Tausch",
                                               "54321 vor 55555, kein Tausch",
                                               "Durchlauf 1 fertig, sortiert ab Zelle 6",
                                               "12345 vor 22222, kein Tausch",
                                               "22222 vor 33333, kein Tausch",
                                               "33333 vor 44444, kein Tausch",
                                               "44444 vor 54321, kein Tausch",
                                               "Durchlauf 2 fertig, sortiert ab Zelle 5",
                                               "12345 vor 22222, kein Tausch",
                                               "22222 vor 33333, kein Tausch",
                                               "33333 vor 44444, kein Tausch",
                                               "Durchlauf 3 fertig, sortiert ab Zelle 4",
                                               "12345 vor 22222, kein Tausch",
                                               "22222 vor 33333, kein Tausch",
                                               "Durchlauf 4 fertig, sortiert ab Zelle 3",
                                               "12345 vor 22222, kein Tausch",
                                               "Durchlauf 5 fertig, sortiert ab Zelle 2",
                                               "Sortieren beendet"}));
}

// Each pass's end as a listener hears it while the sort runs: the pass counted as the
// protocol counts it and where the sorted part begins; the optimised sort's last pass, which
// exchanged nothing, says so.
struct PassEndCase {
    const char* name;
    Mode mode;
    std::vector<std::string> row;
    std::vector<std::string> heard;
};

class PassEndsHeard : public SortingWindow, public ::testing::WithParamInterface<PassEndCase> {};

TEST_P(PassEndsHeard, SayTheBannersNewStart) {
    const PassEndCase& c = GetParam();
    start("6");
    choose(c.mode);
    setRow(*form, c.row);
    std::vector<std::string> heard;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        const std::string& line = component.announcement();
        if (property == ui::Property::Announcement &&
            (line.rfind("Durchlauf", 0) == 0 || line == "Sortieren beendet"))
            heard.push_back(line);
    });
    click(form->cmdSort);
    platform.onWrite(nullptr);
    EXPECT_EQ(heard, c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PassEndsHeard,
    ::testing::Values(
        PassEndCase{
            "RecursiveNumbersItsCallsAsPasses",
            Mode::Rekursiv,
            {"5", "12", "3", "40", "7", "100"},
            {"Durchlauf 1 fertig, sortiert ab Zelle 6", "Durchlauf 2 fertig, sortiert ab Zelle 5",
             "Durchlauf 3 fertig, sortiert ab Zelle 4", "Durchlauf 4 fertig, sortiert ab Zelle 3",
             "Durchlauf 5 fertig, sortiert ab Zelle 2", "Sortieren beendet"}},
        // The third pass finds nothing to exchange and ends the sort early.
        PassEndCase{"OptimisedEndsEarly",
                    Mode::Optimiert,
                    {"5", "12", "3", "40", "7", "100"},
                    {"Durchlauf 1 fertig, sortiert ab Zelle 6",
                     "Durchlauf 2 fertig, sortiert ab Zelle 5", "Durchlauf 3 fertig, ohne Tausch",
                     "Sortieren beendet"}},
        // Every pass exchanges; the sixth compares nothing.
        PassEndCase{
            "OptimisedPassThatComparesNothing",
            Mode::Optimiert,
            {"60000", "50000", "40000", "30000", "20000", "10000"},
            {"Durchlauf 1 fertig, sortiert ab Zelle 6", "Durchlauf 2 fertig, sortiert ab Zelle 5",
             "Durchlauf 3 fertig, sortiert ab Zelle 4", "Durchlauf 4 fertig, sortiert ab Zelle 3",
             "Durchlauf 5 fertig, sortiert ab Zelle 2", "Durchlauf 6 fertig, ohne Tausch",
             "Sortieren beendet"}},
        // Sorted already: the first pass ends the sort.
        PassEndCase{"OptimisedSortedAlready",
                    Mode::Optimiert,
                    {"11111", "22222", "33333", "44444", "55555", "66666"},
                    {"Durchlauf 1 fertig, ohne Tausch", "Sortieren beendet"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenReaderTexts, TheOptimisedSortEndsHeardToo) {
    start("6");
    click(form->optOptimiert);
    setRow(*form, {"11111", "22222", "33333", "44444", "55555", "66666"});
    click(form->cmdSort);
    EXPECT_EQ(form->lblInfo.announcement(), "Sortieren beendet");
}

// The end of a sort is the one line kept for a learner who was in a menu or another window as
// it came; a comparison is of its moment only.
TEST_F(ScreenReaderTexts, OnlyTheEndIsKeptUntilItIsHeard) {
    start("6");
    setRow(*form, {"54321", "12345", "22222", "33333", "44444", "55555"});
    std::vector<std::pair<std::string, bool>> heard;
    platform.onWrite([&](const ui::Component& component, ui::Property property) {
        if (property == ui::Property::Announcement)
            heard.emplace_back(component.announcement(), component.announcedUntilHeard());
    });
    click(form->cmdSort);
    platform.onWrite(nullptr);
    ASSERT_EQ(heard.size(), 21u) << "15 comparisons, 5 passes' ends and the end";
    for (std::size_t i = 0; i + 1 < heard.size(); ++i)
        EXPECT_FALSE(heard[i].second) << heard[i].first;
    EXPECT_EQ(heard.back(), (std::pair<std::string, bool>{"Sortieren beendet", true}));
}

} // namespace
