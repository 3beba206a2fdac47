// "&Wiederholen": the row a sort began with, back on white and ready for the next sort.
#include "module/modzahlenreigen.h"
#include "record.h"
#include "sortwindow/farben.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <string>
#include <vector>

using namespace modZahlenreigen;

namespace {

const std::vector<std::string> kStart{"64000", "12000", "53000", "27000", "98000", "31000"};
const std::vector<std::string> kSortiert{"12000", "27000", "31000", "53000", "64000", "98000"};

const char* modeName(Mode mode) {
    switch (mode) {
    case Mode::Normal:
        return "Normal";
    case Mode::Rekursiv:
        return "Recursive";
    case Mode::Optimiert:
        return "Optimised";
    }
    return "";
}

} // namespace

class Repeat : public SortingWindow {
protected:
    void SetUp() override { start("6"); }

    void sortRow() { click(form->cmdSort); }
    void wiederhole() { click(form->menDatenWiederholen); }

    // The row as "&Wiederholen" leaves it: the start row on white at its places, nothing of
    // the last sort left, "&Sortieren" free.
    void pruefeBereit(const std::vector<std::string>& row) {
        EXPECT_EQ(captions(), row);
        for (int i = 1; i <= form->einstellungen.Anzahl; ++i) {
            SCOPED_TRACE("cell " + std::to_string(i));
            EXPECT_EQ(form->lblEl(i).backColor(), kWeiss);
            EXPECT_FLOAT_EQ(form->lblEl(i).left(), placeLeft(i));
            EXPECT_EQ(form->lblEl(i).accessibleDescription(), "");
        }
        EXPECT_FALSE(form->lblSortiert.visible());
        EXPECT_FALSE(form->lblVergleich.visible());
        EXPECT_EQ(form->lblInfo.caption(), "");
        EXPECT_EQ(form->caption(), "Bubblesort (Demo)");
        EXPECT_TRUE(form->cmdSort.enabled());
        EXPECT_TRUE(form->menDatenSortieren.enabled());
        EXPECT_TRUE(form->menDatenEinzelschritt.enabled());
        EXPECT_FALSE(form->fraEingabe.visible());
    }
};

TEST_F(Repeat, StandsAfterTheStepsWithF5) {
    const auto& datenMenu = form->menDaten.entries();
    const auto step = std::find(datenMenu.begin(), datenMenu.end(), &form->menDatenSchrittZurueck);
    ASSERT_NE(step, datenMenu.end());
    ASSERT_NE(step + 1, datenMenu.end());
    EXPECT_EQ(*(step + 1), &form->menDatenWiederholen);
    EXPECT_EQ(form->menDatenWiederholen.caption(), "&Wiederholen");
    EXPECT_EQ(form->menDatenWiederholen.shortcut(), "F5");
}

class RepeatAfterASort : public Repeat, public ::testing::WithParamInterface<Mode> {};

TEST_P(RepeatAfterASort, PutsTheRowBackAsTheSortBeganItAndTheNextSortRunsInTheModeChosenNow) {
    setRow(*form, kStart);
    choose(GetParam());
    EXPECT_FALSE(form->menDatenWiederholen.enabled());
    sortRow();
    ASSERT_EQ(captions(), kSortiert);
    EXPECT_TRUE(form->menDatenWiederholen.enabled());

    wiederhole();
    pruefeBereit(kStart);

    // The next sort in the other kind of mode, at the other speed: the same row, sorted again.
    if (GetParam() == Mode::Optimiert)
        click(form->optNormal);
    else
        click(form->optOptimiert);
    click(form->optlangsam);
    sortRow();
    EXPECT_EQ(captions(), kSortiert);
    EXPECT_EQ(form->lblInfo.caption(), "Sortieren beendet");
    // 64000 has three smaller values right of it, 53000 two, 98000 one, 27000 none...: 7.
    const std::string zaehler = GetParam() == Mode::Optimiert ? "15 Vergleiche, 7 Vertauschungen"
                                                              : "14 Vergleiche, 7 Vertauschungen";
    EXPECT_EQ(form->caption(), std::string("Bubblesort (Demo) \u2013 ") + zaehler);

    // And once more: still the row the sorts began with.
    wiederhole();
    pruefeBereit(kStart);
}

INSTANTIATE_TEST_SUITE_P(Modes, RepeatAfterASort,
                         ::testing::Values(Mode::Normal, Mode::Rekursiv, Mode::Optimiert),
                         [](const auto& info) { return std::string(modeName(info.param)); });

TEST_F(Repeat, TypedTextsComeBackAsTyped) {
    pressNeueDaten("6");
    click(form->optEingabe);
    const std::vector<std::string> typed{"950", " 7", "Zank", "", "-5", "3,5"};
    for (int i = 1; i <= 6; ++i)
        typeInto(i, typed[static_cast<std::size_t>(i - 1)]);
    click(form->cmdOk);
    sortRow();
    ASSERT_NE(captions(), typed);

    wiederhole();
    pruefeBereit(typed);
    // The boxes stay hidden: the values are the cells'.
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(form->txtEl(i).visible());
}

TEST_F(Repeat, IsLockedFromNeueDatenToTheNextSort) {
    sortRow();
    ASSERT_TRUE(form->menDatenWiederholen.enabled());

    pressNeueDaten("6");
    EXPECT_FALSE(form->menDatenWiederholen.enabled());
    const std::vector<std::string> neu = captions();
    wiederhole();
    EXPECT_EQ(captions(), neu);
    EXPECT_TRUE(form->fraEingabe.visible());
    EXPECT_FALSE(form->cmdSort.enabled());

    click(form->cmdOk);
    EXPECT_FALSE(form->menDatenWiederholen.enabled());
    sortRow();
    EXPECT_TRUE(form->menDatenWiederholen.enabled());
    wiederhole();
    pruefeBereit(neu);
}

TEST_F(Repeat, IsLockedWhileASortRuns) {
    setRow(*form, kStart);
    sortRow();
    wiederhole();

    // In the middle of the second sort, which is the first on a row brought back.
    bool enabled = true;
    std::vector<std::string> before, nachher;
    platform.atYield(platform.yields() + 400, [&] {
        enabled = form->menDatenWiederholen.enabled();
        before = captions();
        form->menDatenWiederholen.learnerClick();
        nachher = captions();
    });
    sortRow();
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(nachher, before);
    EXPECT_EQ(captions(), kSortiert);
    EXPECT_TRUE(form->menDatenWiederholen.enabled());
}

// An exchange may leave a cell a twip left of its place; a row sorted again and again must not
// walk away.
TEST_F(Repeat, SortAfterSortOfOneRowLeavesEveryCellAtItsPlace) {
    setRow(*form, {"60000", "50000", "40000", "30000", "20000", "10000"});
    for (int times = 0; times < 4; ++times) {
        sortRow();
        wiederhole();
    }
    for (int i = 1; i <= 6; ++i)
        EXPECT_FLOAT_EQ(form->lblEl(i).left(), placeLeft(i)) << "cell " << i;
}
