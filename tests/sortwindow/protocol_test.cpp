// What a sort of the row writes into the protocol, and when.
#include "graphwindow/frmgrafisch.h"
#include "module/modzahlenreigen.h"
#include "record.h"

#include <gmock/gmock.h>
#include <set>
#include <string>
#include <vector>

using namespace modZahlenreigen;
using Line = ui::Table::Row;
using ::testing::ElementsAreArray;

namespace {

const std::string kDescending = "50000 42000 34000 26000 18000 10000";
const std::string kAfter1 = "42000 34000 26000 18000 10000 50000";
const std::string kAfter2 = "34000 26000 18000 10000 42000 50000";
const std::string kAfter3 = "26000 18000 10000 34000 42000 50000";
const std::string kAfter4 = "18000 10000 26000 34000 42000 50000";
const std::string kSorted = "10000 18000 26000 34000 42000 50000";

struct ModeLines {
    const char* name;
    Mode mode;
    std::vector<Line> lines;
};

const ModeLines kModes[] = {
    {"Normal",
     Mode::Normal,
     {{"Start, normal", kDescending, "", ""},
      {"Durchlauf 1", kAfter1, "5", "5"},
      {"Durchlauf 2", kAfter2, "4", "4"},
      {"Durchlauf 3", kAfter3, "3", "3"},
      {"Durchlauf 4", kAfter4, "2", "2"},
      {"Durchlauf 5", kSorted, "1", "1"},
      {"Summe", kSorted, "15", "15"}}},
    {"Recursive",
     Mode::Rekursiv,
     {{"Start, normal rekursiv", kDescending, "", ""},
      {"Aufruf in Tiefe 1, n = 6", kAfter1, "5", "5"},
      {"  Aufruf in Tiefe 2, n = 5", kAfter2, "4", "4"},
      {"    Aufruf in Tiefe 3, n = 4", kAfter3, "3", "3"},
      {"      Aufruf in Tiefe 4, n = 3", kAfter4, "2", "2"},
      {"        Aufruf in Tiefe 5, n = 2", kSorted, "1", "1"},
      {"          Aufruf in Tiefe 6, n = 1", kSorted, "0", "0"},
      {"Summe", kSorted, "15", "15"}}},
    {"Optimised",
     Mode::Optimiert,
     {{"Start, optimiert", kDescending, "", ""},
      {"Durchlauf 1", kAfter1, "5", "5"},
      {"Durchlauf 2", kAfter2, "4", "4"},
      {"Durchlauf 3", kAfter3, "3", "3"},
      {"Durchlauf 4", kAfter4, "2", "2"},
      {"Durchlauf 5", kSorted, "1", "1"},
      {"Durchlauf 6, ohne Tausch: Ende", kSorted, "0", "0"},
      {"Summe", kSorted, "15", "15"}}},
};

} // namespace

class RowProtocol : public SortingWindow {
protected:
    void SetUp() override { start("6"); }

    const std::vector<Line>& lines() const { return form->Protokollfenster.grdProtokoll.rows(); }
    void descendingRow() {
        click(form->menDatenBeispieleAbsteigend);
        click(form->cmdOk);
    }
};

class RowProtocolInEachMode : public RowProtocol,
                              public ::testing::WithParamInterface<ModeLines> {};

TEST_P(RowProtocolInEachMode, HoldsTheStartRowEveryPassAndTheTotalsOfADescendingRowOfSix) {
    choose(GetParam().mode);
    descendingRow();
    click(form->cmdSort);
    EXPECT_THAT(lines(), ElementsAreArray(GetParam().lines));
}

INSTANTIATE_TEST_SUITE_P(Modes, RowProtocolInEachMode, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RowProtocol, TheOptimisedModeNamesThePassWithoutAnExchangeThatEndedIt) {
    click(form->optOptimiert);
    click(form->menDatenBeispieleAufsteigend);
    click(form->cmdOk);
    click(form->cmdSort);
    EXPECT_THAT(lines(),
                ElementsAreArray<Line>({{"Start, optimiert", kSorted, "", ""},
                                        {"Durchlauf 1, ohne Tausch: Ende", kSorted, "5", "0"},
                                        {"Summe", kSorted, "5", "0"}}));
}

// The manual's exercise: one typed row in both modes, one block under the other.
TEST_F(RowProtocol, OneTypedRowSortedNormalThenRepeatedOptimisedStandsTwiceSideBySide) {
    pressNeueDaten("6");
    click(form->optEingabe);
    const std::vector<std::string> typed{"3", "", "7", "12", "1000", "950"};
    for (int i = 1; i <= 6; ++i)
        typeInto(i, typed[static_cast<std::size_t>(i - 1)]);
    click(form->cmdOk);
    click(form->cmdSort);
    click(form->menDatenWiederholen);
    click(form->optOptimiert);
    click(form->cmdSort);

    std::vector<std::string> vorgaenge, summen;
    for (const Line& line : lines()) {
        vorgaenge.push_back(line[0]);
        if (line[0] == "Summe" || line[0].rfind("Start", 0) == 0)
            summen.push_back(line[0] + ": " + line[1] + " | " + line[2] + " | " + line[3]);
    }
    EXPECT_THAT(vorgaenge, ElementsAreArray<std::string>(
                               {"Start, normal", "Durchlauf 1", "Durchlauf 2", "Durchlauf 3",
                                "Durchlauf 4", "Durchlauf 5", "Summe", "Start, optimiert",
                                "Durchlauf 1", "Durchlauf 2, ohne Tausch: Ende", "Summe"}));
    // An empty cell is named, so that the row keeps its places.
    EXPECT_THAT(summen,
                ElementsAreArray<std::string>({"Start, normal: 3 (leer) 7 12 1000 950 |  | ",
                                               "Summe: (leer) 3 7 12 950 1000 | 15 | 2",
                                               "Start, optimiert: 3 (leer) 7 12 1000 950 |  | ",
                                               "Summe: (leer) 3 7 12 950 1000 | 9 | 2"}));
}

// The passes write at their end, where nothing yields: a line never waits for the beat.
TEST_F(RowProtocol, GrowsAtEachPassEndAndNeverAtAYield) {
    click(form->menDatenProtokoll);
    click(form->menDatenBeispieleAbsteigend);
    click(form->cmdOk);
    Record record(platform);
    click(form->cmdSort);

    // Each line follows the end of its pass, the banner stretched over the sorted tail, with no
    // wait or yield between them; the start and the totals stand at the ends of the sort.
    const std::vector<std::string>& e = record.entries;
    std::vector<std::string> before;
    // How many lines every yield and wait of the sort sees.
    std::vector<std::size_t> linesAtEachYield;
    std::size_t lines = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (e[i] == "grdProtokoll.other") {
            ++lines;
            before.push_back(i == 0 ? "" : e[i - 1].substr(0, e[i - 1].find('=')));
        }
        if (e[i] == "yield" || e[i].rfind("sleep", 0) == 0)
            linesAtEachYield.push_back(lines);
    }
    EXPECT_THAT(before, ElementsAreArray<std::string>(
                            {"menDatenBeispiele.Enabled", "lblSortiert.Width", "lblSortiert.Width",
                             "lblSortiert.Width", "lblSortiert.Width", "lblSortiert.Width",
                             "menDatenSchrittZurueck.Enabled"}));
    // So every yield of a pass sees the lines of the passes before it and no more.
    ASSERT_FALSE(linesAtEachYield.empty());
    EXPECT_EQ(linesAtEachYield.front(), 1u);
    EXPECT_EQ(linesAtEachYield.back(), 5u);
    EXPECT_EQ(std::set<std::size_t>(linesAtEachYield.begin(), linesAtEachYield.end()),
              (std::set<std::size_t>{1, 2, 3, 4, 5}));
}

TEST_F(RowProtocol, KeepsItsLinesUnshownAndF9ShowsThemBesideTheSortingWindow) {
    click(form->cmdSort);
    EXPECT_FALSE(form->Protokollfenster.visible());
    EXPECT_EQ(lines().size(), 7u);

    EXPECT_EQ(form->menDatenProtokoll.caption(), "&Protokoll");
    EXPECT_EQ(form->menDatenProtokoll.shortcut(), "F9");
    // Last but one, before the worksheet.
    ASSERT_GE(form->menDaten.entries().size(), 2u);
    EXPECT_EQ(form->menDaten.entries().end()[-2], &form->menDatenProtokoll);
    EXPECT_EQ(form->menDaten.entries().back(), &form->menDatenArbeitsblatt);
    click(form->menDatenProtokoll);
    EXPECT_TRUE(form->Protokollfenster.visible());
    EXPECT_EQ(form->Protokollfenster.caption(), "Protokoll");
    EXPECT_EQ(form->Protokollfenster.placedBeside(), form.get());
    EXPECT_FALSE(form->Protokollfenster.leftSetByCode());
    EXPECT_FALSE(form->Protokollfenster.topSetByCode());
}

// 1081 pixels at 125 % would leave its close box off a screen 1024 pixels wide: it stays at the
// normal size, as large as it is made. Where even that is too wide, the table gives up width.
TEST_F(RowProtocol, OpenWhileTheSizeGrowsItStaysNoWiderThanTheScreen) {
    platform.setScreenSize(1024, 768);
    click(form->menDatenProtokoll);
    ASSERT_EQ(form->Protokollfenster.clientWidth(), 12900);
    click(form->menAnsichtGroesser);
    ASSERT_EQ(platform.viewPercent(), 125);
    EXPECT_EQ(form->Protokollfenster.viewPercent(), 100);
    EXPECT_EQ(form->Protokollfenster.clientWidth(), 12900);
    EXPECT_EQ(form->Protokollfenster.grdProtokoll.width(), 12780);

    platform.setScreenSize(800, 600);
    click(form->menAnsichtNormalgroesse);
    EXPECT_EQ(form->Protokollfenster.clientWidth(), 11910) << "794 pixels and the border";
    EXPECT_EQ(form->Protokollfenster.grdProtokoll.width(), 11790);
}

// Not modal: it stays while the sort runs, while the graph window is shown, and its lines go on.
TEST_F(RowProtocol, StaysOpenWhileTheSortRunsAndWhileTheGraphWindowIsShown) {
    click(form->menDatenProtokoll);
    bool offenWaehrend = false, grafikGezeigt = false;
    platform.atYield(platform.yields() + 300, [&] {
        offenWaehrend = form->Protokollfenster.visible();
        form->cmdGrafisch.learnerClick();
        grafikGezeigt = form->Grafikfenster && form->Grafikfenster->visible();
    });
    click(form->cmdSort);
    EXPECT_TRUE(offenWaehrend);
    EXPECT_TRUE(grafikGezeigt);
    EXPECT_TRUE(form->Protokollfenster.visible());
    EXPECT_FALSE(form->visible());
    EXPECT_EQ(lines().size(), 7u);
    EXPECT_EQ(lines().back()[0], "Summe");
}

// No side of a large window leaves room for the whole protocol: it takes the side with the most
// room, shorter, the buttons under the table, rather than cover the panel and the counts.
class ProtocolBeside : public RowProtocol {
protected:
    // The protocol's client area and where its table and buttons stand, in twips.
    void expectLaidOut(float height) {
        const frmProtokoll& p = form->Protokollfenster;
        EXPECT_EQ(p.viewPercent(), 100);
        EXPECT_EQ(p.clientWidth(), 12900);
        EXPECT_EQ(p.clientHeight(), height);
        EXPECT_EQ(p.grdProtokoll.left(), 60);
        EXPECT_EQ(p.grdProtokoll.top(), 60);
        EXPECT_EQ(p.grdProtokoll.width(), 12780);
        EXPECT_EQ(p.grdProtokoll.height(), height - 660);
        for (const ui::CommandButton* button : {&p.cmdKopieren, &p.cmdSpeichern, &p.cmdDrucken})
            EXPECT_EQ(button->top(), height - 510) << button->name();
    }
};

// At 200 % the sorting window is 1006 x 482 pixels at 1,143: 135 pixels are left below it, the
// gap of 8 kept, and 135 above; the protocol takes them below, 129 pixels inside its border.
// At 175 % it is 881 x 423 at 1,172: 165 below, 159 inside.
TEST_F(ProtocolBeside, FromTheSortingWindowAt200PercentItStandsBelowItShorter) {
    platform.setScreenSize(1024, 768);
    for (int i = 0; i < 4; ++i)
        click(form->menAnsichtGroesser);
    ASSERT_EQ(platform.viewPercent(), 200);
    click(form->menDatenProtokoll);
    ASSERT_TRUE(form->Protokollfenster.visible());
    expectLaidOut(1935);

    click(form->menAnsichtKleiner);
    ASSERT_EQ(platform.viewPercent(), 175);
    expectLaidOut(2385);
}

// The graph window, 714 x 475 pixels, stands in the middle of a screen of 1280 x 800 at
// 283,162: 275 pixels are left on the right, too few for the buttons, 155 below it.
TEST_F(ProtocolBeside, FromTheGraphWindowItFollowsTheSameRule) {
    platform.setScreenSize(1280, 800);
    click(form->cmdGrafisch);
    ASSERT_NE(form->Grafikfenster, nullptr);
    click(form->Grafikfenster->menBalkenProtokoll);
    ASSERT_EQ(form->Protokollfenster.placedBeside(), form->Grafikfenster.get());
    expectLaidOut(2235);
}
