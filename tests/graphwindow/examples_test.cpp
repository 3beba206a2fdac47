// The bars' context menu: the prepared sets, the set of the last run once more, and each run's
// line in the protocol, so that the manual's table of counts can be shown in the program.
#include "graph_window.h"
#include "module/modzahlenreigen.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>
#include <string>
#include <vector>

using ::testing::ElementsAreArray;

namespace {

struct PreparedSet {
    const char* name;
    // A pointer to member lets the table exist before there is a window; graph().*set.entry joins
    // it to the window of the running test.
    ui::MenuEntry frmGrafisch::*entry;
    const char* caption;
    // The first three and the last three values.
    BarValues head, tail;
    // Comparisons of "Original &Bubblesort", "Alternative &1", "Alternative &2"; exchanges.
    std::int64_t original, alternative1, alternative2, exchanges;
    const char* description;
};

// The values are 500 + 55 * i for i from 0 to 99, in different orders. The exchanges equal the
// number of pairs the wrong way round, since exchanging two neighbours puts right just one pair:
// 0, 4950, 1, 99 and 99. "Original &Bubblesort" compares 4950 times in each row. The order of the
// rows counts too, because the menu test expects its captions in the same order.
const PreparedSet kSets[] = {
    {"Ascending",
     &frmGrafisch::menBalkenAufsteigend,
     "aufsteigend",
     {500, 555, 610},
     {5835, 5890, 5945},
     4950,
     99,
     99,
     0,
     "100 Balken, kleinster Wert 500, gr\u00F6\u00DFter Wert 5945, sortiert"},
    {"Descending",
     &frmGrafisch::menBalkenAbsteigend,
     "absteigend",
     {5945, 5890, 5835},
     {610, 555, 500},
     4950,
     166749,
     166749,
     4950,
     "100 Balken, kleinster Wert 500, gr\u00F6\u00DFter Wert 5945, 4950 Paare stehen falsch "
     "herum"},
    {"FirstTwoExchanged",
     &frmGrafisch::menBalkenErsteZweiVertauscht,
     "die ersten zwei vertauscht",
     {555, 500, 610},
     {5835, 5890, 5945},
     4950,
     100,
     198,
     1,
     "100 Balken, kleinster Wert 500, gr\u00F6\u00DFter Wert 5945, 1 Paar steht falsch herum"},
    {"SmallestRight",
     &frmGrafisch::menBalkenKleinsterRechts,
     "kleinster Wert ganz rechts",
     {555, 610, 665},
     {5890, 5945, 500},
     4950,
     5049,
     5049,
     99,
     "100 Balken, kleinster Wert 500, gr\u00F6\u00DFter Wert 5945, 99 Paare stehen falsch herum"},
    {"LargestLeft",
     &frmGrafisch::menBalkenGroessterLinks,
     "gr\u00F6\u00DFter Wert ganz links",
     {5945, 500, 555},
     {5780, 5835, 5890},
     4950,
     5049,
     5049,
     99,
     "100 Balken, kleinster Wert 500, gr\u00F6\u00DFter Wert 5945, 99 Paare stehen falsch herum"},
};

// Builds the title expected after a run. The wording of the counts comes from Zaehlerstand()
// itself, so a comparison with this string tests the variant and the two numbers, not how they are
// phrased.
std::string caption(const char* variant, std::int64_t comparisons, std::int64_t exchanges) {
    return std::string("Bubblesort grafisch \u2013 ") + variant + ": " +
           modZahlenreigen::Zaehlerstand(comparisons, exchanges);
}

} // namespace

class BarsMenu : public GraphWindow {
protected:
    void choose(ui::MenuEntry& entry) { click(entry); }
    void again() { click(graph().menBalkenNochEinmal); }
    // The table belongs to the protocol window reached through form, not to the window with the
    // bars. The reference shows rows added later, so a test that wants only its own must note the
    // size first.
    const std::vector<ui::Table::Row>& lines() const {
        return form->Protokollfenster.grdProtokoll.rows();
    }
};

TEST_F(BarsMenu, IsTheBarsOwnAndHoldsTheSameBarsAndThePreparedSets) {
    frmGrafisch& g = graph();
    // The addresses are compared, so the menu must hang on this very picture box.
    EXPECT_EQ(&g.menBalken.owner(), &g.picAnzeige);
    EXPECT_THAT(g.contextMenus(), ElementsAreArray({&g.menBalken}));
    // No menu bar comes of it.
    EXPECT_TRUE(g.menuBar().empty());
    std::vector<std::string> captions;
    for (const ui::MenuEntry* entry : g.menBalken.entries())
        captions.push_back(entry->caption());
    // "-" is the caption of a separator. The prepared sets are taken from kSets, so a new set
    // needs a row there and an entry at the same place in the menu.
    std::vector<std::string> expected{"Dieselben Balken noch einmal", "-"};
    for (const PreparedSet& set : kSets)
        expected.push_back(set.caption);
    expected.insert(expected.end(), {"-", "&Protokoll", "-", "&Vollbild"});
    EXPECT_EQ(captions, expected);
    // Before any run there is no set of the last run.
    EXPECT_FALSE(g.menBalkenNochEinmal.isUsable());
    EXPECT_TRUE(g.menBalkenErsteZweiVertauscht.isUsable());
}

class EachPreparedSet : public BarsMenu, public ::testing::WithParamInterface<PreparedSet> {};

TEST_P(EachPreparedSet, ShowsItsValuesAndCostsAllThreeVariantsWhatTheManualSays) {
    const PreparedSet& set = GetParam();
    // Only the menu entry brings the values in; the checks that follow read them back from the
    // window.
    choose(graph().*set.entry);
    const BarValues values = shownValues();
    EXPECT_EQ(BarValues(values.begin(), values.begin() + 3), set.head);
    EXPECT_EQ(BarValues(values.end() - 3, values.end()), set.tail);
    // A hundred distinct values mean that no pair is equal, so each pair is either right or wrong.
    EXPECT_EQ(std::set<std::int32_t>(values.begin(), values.end()).size(), 100u);
    EXPECT_EQ(*std::min_element(values.begin(), values.end()), 500);
    EXPECT_EQ(*std::max_element(values.begin(), values.end()), 5945);
    checkBars();
    EXPECT_EQ(graph().picAnzeige.accessibleDescription(), set.description);

    click(graph().cmdSort);
    EXPECT_EQ(graph().caption(), caption("Original Bubblesort", set.original, set.exchanges));
    // A run leaves the bars sorted. Without bringing the set back, the next variant would start
    // from sorted bars and its counts would be those of the "Ascending" row.
    again();
    EXPECT_EQ(shownValues(), values);
    click(graph().cmdAlt1);
    EXPECT_EQ(graph().caption(), caption("Alternative 1", set.alternative1, set.exchanges));
    again();
    click(graph().cmdAlt2);
    EXPECT_EQ(graph().caption(), caption("Alternative 2", set.alternative2, set.exchanges));
    // Nothing is brought back after the last run, so the sorted bars are still on display.
    EXPECT_EQ(shownValues(), sorted(values));
}

INSTANTIATE_TEST_SUITE_P(Sets, EachPreparedSet, ::testing::ValuesIn(kSets),
                         [](const auto& info) { return std::string(info.param.name); });

// As "&Neue Werte": the set on display is saved for "&Alte Werte".
TEST_F(BarsMenu, APreparedSetComesInAsNeueWerteBringsANewOne) {
    // After this run the bars differ from the set saved at opening, so finding them in
    // savedValues() proves that the menu entry saved anew.
    click(graph().cmdSort);
    const BarValues sortedFirst = shownValues();
    choose(graph().menBalkenAbsteigend);
    EXPECT_EQ(savedValues(), sortedFirst);
    EXPECT_EQ(graph().caption(), "Bubblesort grafisch");
    // One digit per button in the order of the row, 1 for usable: a fresh set makes all six
    // usable.
    EXPECT_EQ(buttonStates(), "111111");

    click(graph().cmdAlteWerte);
    EXPECT_EQ(shownValues(), sortedFirst);
}

TEST_F(BarsMenu, TheSameBarsOnceMoreAreTheSetTheLastRunBeganWith) {
    const BarValues first = shownValues();
    const BarValues saved = savedValues();
    click(graph().cmdAlt2);
    EXPECT_TRUE(graph().menBalkenNochEinmal.isUsable());
    // After a run the three sorting buttons rest; new values, old values and "&Ok" stay usable.
    EXPECT_EQ(buttonStates(), "110001");

    // Also after a new set: the last run's.
    click(graph().cmdNeu);
    // If the new set happened to equal the first, the check after again() would prove nothing, so
    // the test stops here.
    ASSERT_NE(shownValues(), first);
    const BarValues savedByNew = savedValues();
    again();
    EXPECT_EQ(shownValues(), first);
    checkBars();
    EXPECT_EQ(buttonStates(), "111111");
    EXPECT_EQ(graph().caption(), "Bubblesort grafisch");
    // The saved set stays as "&Neue Werte" left it.
    EXPECT_EQ(savedValues(), savedByNew);
    // cmdNeu saved the bars on display, by then sorted, so the saved set is no longer the unsorted
    // one from the opening.
    EXPECT_NE(savedValues(), saved);
}

TEST_F(BarsMenu, RestsWhileAVariantRuns) {
    choose(graph().menBalkenAbsteigend);
    // Starts as true so that the test fails if the callback is not reached.
    bool usable = true;
    BarValues before, after;
    // The callback runs in the middle of the sort: a descending set needs 4950 exchanges and an
    // exchange yields twice, so 50 yields are soon over.
    platform.atYield(platform.yields() + 50, [&] {
        usable = graph().menBalkenAufsteigend.isUsable() || graph().menBalken.isUsable();
        before = shownValues();
        // Both clicks happen within a single yield, between two readings of the values. The sort
        // cannot move a bar in between, so a difference could only come from the menu.
        graph().menBalkenAufsteigend.learnerClick();
        graph().menBalkenNochEinmal.learnerClick();
        after = shownValues();
    });
    click(graph().cmdAlt1);
    EXPECT_FALSE(usable);
    EXPECT_EQ(after, before);
    EXPECT_EQ(shownValues(), sorted(shownValues()));
    EXPECT_TRUE(graph().menBalken.isUsable());
    EXPECT_TRUE(graph().menBalkenNochEinmal.isUsable());
}

// The manual's table, in the program: one set, three variants, side by side.
TEST_F(BarsMenu, EachRunWritesItsVariantItsSetAndItsCountsIntoTheProtocol) {
    // Counting from the present size keeps the test independent of lines already in the protocol.
    const std::size_t before = lines().size();
    choose(graph().menBalkenErsteZweiVertauscht);
    click(graph().cmdSort);
    again();
    click(graph().cmdAlt1);
    again();
    click(graph().cmdAlt2);
    const std::string set =
        "100 Balken, kleinster Wert 500, gr\u00F6\u00DFter Wert 5945, 1 Paar steht falsch herum";
    // The rows are cut out from this position, so the number is made certain before the iterators
    // are used.
    ASSERT_EQ(lines().size(), before + 3);
    // The columns are variant, description of the set, comparisons and exchanges. The description
    // is that of the set before the run, which is why it is the same in all three rows.
    EXPECT_THAT(
        std::vector<ui::Table::Row>(lines().begin() + static_cast<long>(before), lines().end()),
        ElementsAreArray<ui::Table::Row>({{"Original Bubblesort", set, "4950", "1"},
                                          {"Alternative 1", set, "100", "1"},
                                          {"Alternative 2", set, "198", "1"}}));
}

// The sorting window is hidden while the bars show: the protocol opens beside the bars, and the
// line of a run is in it.
TEST_F(BarsMenu, ProtokollOpensTheProtocolBesideTheBars) {
    EXPECT_EQ(graph().menBalkenProtokoll.shortcut(), "F9");
    click(graph().cmdSort);
    // The window must still be closed here, or the next check could not tell that the menu entry
    // opened it.
    ASSERT_FALSE(form->Protokollfenster.visible());
    choose(graph().menBalkenProtokoll);
    EXPECT_TRUE(form->Protokollfenster.visible());
    EXPECT_EQ(form->Protokollfenster.placedBeside(), &graph());
    EXPECT_EQ(lines().back()[0], "Original Bubblesort");
    EXPECT_TRUE(graph().visible());
}
