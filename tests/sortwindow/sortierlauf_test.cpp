// The run of a sort alone, without a window: the pause points it passes, the halts, and the way
// back that the learner's steps back ask for.
#include "sortwindow/sortierlauf.h"
#include "ui/scripted/scriptedplatform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The learner's script against the run: '.' a pause point reached, where the run halts when
// it is told to; 'F' "&Einzelschritt" and 'B' "Schritt &zurück" at the halt; '|' the halt ends;
// 's' the sort begins at its start again. Says what each pause point was: 'g' an ordinary one,
// 'u' passed by on the way back, 'a' the end of the way back, 'n' the way back must begin anew;
// and after '|' whether a way back began ('w') or not ('-').
std::string play(Sortierlauf& lauf, const std::string& script) {
    std::string said;
    for (char action : script) {
        switch (action) {
        case '.':
            switch (lauf.erreichen()) {
            case Sortierlauf::Haltepunkt::Gewoehnlich:
                said += 'g';
                lauf.anhalten(true);
                break;
            case Sortierlauf::Haltepunkt::Uebergangen:
                said += 'u';
                break;
            case Sortierlauf::Haltepunkt::Angekommen:
                said += 'a';
                lauf.anhalten(true);
                break;
            case Sortierlauf::Haltepunkt::Neubeginn:
                said += 'n';
                break;
            }
            break;
        case 'F':
            lauf.einzelschritt();
            break;
        case 'B':
            lauf.schrittZurueck();
            break;
        case '|':
            said += lauf.haltEnde() ? 'w' : '-';
            break;
        case 's':
            lauf.vomStart();
            break;
        }
    }
    return said;
}

struct RunCase {
    const char* name;
    std::string script;
    std::string said;
    // Where the run stands at the end of the script.
    std::int32_t haltepunkt;
    bool aufDemRueckweg;
};

// The sort keys read the decimal separator from the platform.
class Run : public ::testing::TestWithParam<RunCase> {
protected:
    ui::ScriptedPlatform platform;
};

TEST_P(Run, GoesWhereTheLearnerSendsIt) {
    Sortierlauf lauf;
    lauf.beginnen({"3", "1", "2"}, bubblesort::Modus::Normal);
    lauf.laufen(true);
    EXPECT_EQ(play(lauf, GetParam().script), GetParam().said);
    EXPECT_EQ(lauf.haltepunkt(), GetParam().haltepunkt);
    EXPECT_EQ(lauf.aufDemRueckweg(), GetParam().aufDemRueckweg);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Run,
    ::testing::Values(
        RunCase{"SingleStepsGoOn", ".F|.F|.", "g-g-g", 3, false},
        // Two steps back from the fourth: from the start, past the first, to the second.
        RunCase{"TwoStepsBackGoToTheSecondOfFour", ".|.|.|.BB|s..", "g-g-g-gwua", 2, false},
        RunCase{"OnTheWayBackStillBeforeTheTarget", ".|.|.|.B|s.", "g-g-g-gwu", 1, true},
        RunCase{"NoStepBackFromTheFirst", ".B|.", "g-g", 2, false},
        RunCase{"ForwardAndBackAtOneHaltCancelOut", ".|.FB|.", "g-g-g", 3, false},
        RunCase{"BackAndForwardAtOneHaltCancelOut", ".|.BF|.", "g-g-g", 3, false},
        // Asked on the way for one further back: it halts one sooner.
        RunCase{"FurtherBackOnTheWay", ".|.|.|.B|s.B.", "g-g-g-gwua", 2, false},
        // Asked on the way to the first for one further back: there is none, it halts there.
        RunCase{"NoFurtherBackOnTheWayToTheFirst", ".|.B|sB.", "g-gwa", 1, false},
        // Asked on the way for a pause point it has passed: once more from the start.
        RunCase{"BehindTheWayBeginsAnew", ".|.|.|.B|s..B.", "g-g-g-gwuun", 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunOfASort, FromItsEndGoesBackToItsLastPausePoint) {
    ui::ScriptedPlatform platform;
    Sortierlauf lauf;
    lauf.beginnen({"3", "1", "2"}, bubblesort::Modus::Optimiert);
    lauf.laufen(true);
    EXPECT_EQ(play(lauf, ".|.|.|"), "g-g-g-");
    lauf.laufen(false);
    lauf.zumLetztenHaltepunkt();
    EXPECT_TRUE(lauf.vonVornVerlangt());
    EXPECT_EQ(play(lauf, "s..."), "uua");
    EXPECT_FALSE(lauf.vonVornVerlangt());
}

TEST(RunOfASort, TheStepBackCanBeAskedForOnlyAtAHaltAfterTheFirst) {
    ui::ScriptedPlatform platform;
    Sortierlauf lauf;
    lauf.beginnen({"3", "1", "2"}, bubblesort::Modus::Normal);
    lauf.laufen(true);
    play(lauf, ".");
    EXPECT_FALSE(lauf.zurueckMoeglich()) << "at the first";
    play(lauf, "|.");
    EXPECT_TRUE(lauf.zurueckMoeglich());
    play(lauf, "B");
    EXPECT_FALSE(lauf.zurueckMoeglich()) << "asked for already, back to the first";
    play(lauf, "|");
    lauf.anhalten(false);
    EXPECT_FALSE(lauf.zurueckMoeglich()) << "on the way to the first";
}

TEST(Sortierung, KnowsTheTextAtEachPositionAndGoesBackToItsStart) {
    ui::ScriptedPlatform platform;
    Sortierung sortierung({"b", "", "10", "9"}, bubblesort::Modus::Normal, 3);
    while (!sortierung.modell.beendet())
        sortierung.modell.naechsterSchritt();
    // Numbers order by value and before texts; the empty cell first of all.
    EXPECT_EQ(sortierung.zeile("(leer)"), "(leer) 9 10 b");
    EXPECT_EQ(sortierung.wert(4), "b");
    sortierung.vonVorn();
    EXPECT_EQ(sortierung.zeile("(leer)"), "b (leer) 10 9");
    EXPECT_EQ(sortierung.modell.vergleiche(), 0);
}

} // namespace
