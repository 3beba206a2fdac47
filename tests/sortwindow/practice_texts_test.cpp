// The words of the two exercises: each wrong move by hand with its verdict and its counts, the
// feedback of a prediction, and the counts with their singular and plural.
#include "bubblesort/hand_moves.h"
#include "bubblesort/model_support.h"
#include "sortwindow/uebentexte.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using bubblesort::Modus;
using handmoves::Handsortierung;
using handmoves::play;
using handmoves::Urteil;
using handmoves::Zug;
using Art = Urteil::Art;

// 25 91 17 52 40 83, as the cells show it. Right in "normal": WTTTT TWTW WWW WW W; in
// "optimiert": WTTTT N TWTW N WWW F.
const std::vector<std::string> kShown = {"25", "91", "17", "52", "40", "83"};

// The verdict in words, with the cells' texts of the pairs it speaks of.
std::string words(const Handsortierung& sort, const Urteil& urteil) {
    // Positions count from 1, and 0 stands for no pair and becomes an empty text. elementAn(p)
    // gives the place the element had in the starting row, so a text stays with its element
    // through the exchanges: after "WT" position 2 gives index 2, which is "17".
    const auto shown = [&](std::int32_t p) {
        return p > 0 ? kShown[static_cast<std::size_t>(sort.modell().elementAn(p))] : std::string();
    };
    // These positions describe the row at the moment of the verdict. They can still be looked up
    // after ziehen() because a refused move leaves the row as it was; after an exchange they could
    // point at other elements.
    const std::int32_t a = urteil.paar;
    const std::int32_t f = urteil.fehlstand;
    return uebentexte::UrteilText(urteil, shown(a), shown(a > 0 ? a + 1 : 0), shown(f),
                                  shown(f > 0 ? f + 1 : 0));
}

// Each case plays right moves up to a point, makes one wrong move there and checks the verdict,
// its sentence and the counts. Making the move the verdict names as right then shows that the
// refusal left the sort able to go on.
TEST(PracticeTexts, EachWrongMoveIsRefusedWithItsVerdictAndCounted) {
    struct Case {
        Modus modus;
        const char* before;
        Zug zug;
        std::int32_t pair;
        // In order: the kind, the right move, the pair that is due and the inversion still in the
        // row, with 0 where there is none. After "WTTTT T" the row is 17 25 52 40 83 91, so pair 2
        // (25 and 52) is due while the inversion stands at 3 (52 and 40).
        Urteil verdict;
        const char* text;
        // These counts come from the right moves alone: T is one comparison and one exchange, W
        // one comparison, N neither. "WTTTT N TWTW N WWW" gives 5 + 4 + 3 = 12 comparisons and 4 +
        // 2 = 6 exchanges.
        std::int64_t comparisons;
        std::int64_t exchanges;
    };
    // The verdict depends on the mode as well as on the move. After "WTTTT" the recursive mode is
    // already at pair 1 of the next pass, so Weiter passes over an inversion; the optimised mode
    // first wants the decision about another pass, so the same Weiter comes after the end of the
    // pass.
    const Case cases[] = {
        {Modus::Normal,
         "",
         Zug::Tauschen,
         0,
         {Art::UnnoetigerTausch, Zug::Weiter, 1, 0},
         "Falsch: 25 liegt vor 91, Bubblesort tauscht hier nicht",
         0,
         0},
        {Modus::Normal,
         "W",
         Zug::Weiter,
         0,
         {Art::FehlstandUebergangen, Zug::Tauschen, 2, 0},
         "Falsch: 91 liegt hinter 17, Bubblesort tauscht die beiden",
         1,
         0},
        {Modus::Normal,
         "W",
         Zug::TauschenAnderesPaar,
         4,
         {Art::AnderesPaar, Zug::Tauschen, 2, 4},
         "Falsch: Bubblesort vergleicht jetzt 91 mit 17, nicht 52 mit 40",
         1,
         0},
        {Modus::Normal,
         "WTTTT T",
         Zug::Fertig,
         0,
         {Art::DurchlaufEndeBeiFehlstand, Zug::Weiter, 2, 3},
         "Zu früh: 52 liegt noch hinter 40, Bubblesort vergleicht jetzt 25 mit 52",
         6,
         5},
        {Modus::Normal,
         "WTTTT TWT",
         Zug::NochEinDurchlauf,
         0,
         {Art::DurchlaufZuFrueh, Zug::Weiter, 4, 0},
         "Zu früh: Der Durchlauf geht weiter, Bubblesort vergleicht jetzt 52 mit 83",
         8,
         6},
        {Modus::Rekursiv,
         "WTTTT",
         Zug::Weiter,
         0,
         {Art::FehlstandUebergangen, Zug::Tauschen, 1, 0},
         "Falsch: 25 liegt hinter 17, Bubblesort tauscht die beiden",
         5,
         4},
        {Modus::Optimiert,
         "WTTTT",
         Zug::Fertig,
         0,
         {Art::DurchlaufZuWenig, Zug::NochEinDurchlauf, 0, 0},
         "Falsch: Der Durchlauf hat getauscht, Bubblesort macht noch einen Durchlauf",
         5,
         4},
        {Modus::Optimiert,
         "WTTTT N TWTW N WWW",
         Zug::NochEinDurchlauf,
         0,
         {Art::DurchlaufZuViel, Zug::Fertig, 0, 0},
         "Falsch: Der Durchlauf hat nichts getauscht, die Reihe ist sortiert",
         12,
         6},
        {Modus::Optimiert,
         "WTTTT",
         Zug::Weiter,
         0,
         {Art::DurchlaufIstZuEnde, Zug::NochEinDurchlauf, 0, 0},
         "Der Durchlauf ist zu Ende: Er hat getauscht, also folgt noch einer",
         5,
         4},
        {Modus::Optimiert,
         "WTTTT N TWTW N WWW",
         Zug::Tauschen,
         0,
         {Art::DurchlaufIstZuEnde, Zug::Fertig, 0, 0},
         "Der Durchlauf ist zu Ende: Er hat nichts getauscht, also ist die Reihe sortiert",
         12,
         6},
        {Modus::Optimiert,
         "WTTT",
         Zug::NochEinDurchlauf,
         0,
         {Art::DurchlaufEndeBeiFehlstand, Zug::Tauschen, 5, 5},
         "Zu früh: 91 liegt noch hinter 83, Bubblesort vergleicht jetzt 91 mit 83",
         4,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(bubblesort::modusName(c.modus)) + " after \"" + c.before + "\"");
        Handsortierung sort(modeltest::keys({25, 91, 17, 52, 40, 83}), c.modus);
        play(sort, c.before);
        // Taken after the right moves and before the wrong one, so that the comparison below shows
        // the effect of the wrong move alone.
        const std::vector<std::int32_t> rowBefore = modeltest::order(sort.modell());
        const std::int32_t markerBefore = sort.markierung();

        // The pair matters for TauschenAnderesPaar, where the learner picks it; the cases with
        // other moves pass 0.
        const Urteil urteil = sort.ziehen(c.zug, c.pair);
        EXPECT_EQ(urteil, c.verdict);
        EXPECT_EQ(words(sort, urteil), c.text);
        // Not carried out: the row and the marker stay, the mistake is counted.
        EXPECT_EQ(modeltest::order(sort.modell()), rowBefore);
        EXPECT_EQ(sort.markierung(), markerBefore);
        EXPECT_EQ(sort.vergleiche(), c.comparisons);
        EXPECT_EQ(sort.vertauschungen(), c.exchanges);
        // Exactly one, because the sort is new for each case and the moves played before are right
        // ones.
        EXPECT_EQ(sort.fehler(), 1);
        // Bubble sort's move is then right.
        EXPECT_EQ(sort.ziehen(urteil.richtig).art, Art::Richtig);
    }
}

// A pair that does not exist and a move after the end are answered with a verdict of their own,
// but they are not mistakes in sorting, so the count of mistakes stays at 0.
TEST(PracticeTexts, MovesWithNothingToDoAreNeitherCarriedOutNorCounted) {
    Handsortierung sort(modeltest::keys({25, 91, 17, 52, 40, 83}), Modus::Normal);
    // Six cells have the pairs 1 to 5, each named by its left cell. 0 and 6 lie just outside on
    // either side; 6 would need a seventh cell.
    for (const std::int32_t pair : {0, 6, -1}) {
        const Urteil urteil = sort.ziehen(Zug::TauschenAnderesPaar, pair);
        EXPECT_EQ(urteil.art, Art::KeinPaar);
        EXPECT_EQ(words(sort, urteil), "Dort steht kein Paar von Nachbarn");
    }
    // The row is in order before the second pass ends, yet the normal mode goes through all five:
    // 5 + 4 + 3 + 2 + 1 = 15 comparisons. The Weiter that follows must not make it 16.
    play(sort, "WTTTT TWTW WWW WW W");
    const Urteil urteil = sort.ziehen(Zug::Weiter);
    EXPECT_EQ(urteil.art, Art::SchonSortiert);
    EXPECT_EQ(words(sort, urteil), "Die Reihe ist schon sortiert");
    EXPECT_EQ(sort.fehler(), 0);
    EXPECT_EQ(sort.vergleiche(), 15);
}

TEST(PracticeTexts, ASortByHandWithTwoMistakesEndsWithItsCounts) {
    Handsortierung sort(modeltest::keys({50000, 10000, 18000, 26000, 34000, 42000}),
                        Modus::Optimiert);
    EXPECT_EQ(uebentexte::Fehlerstand(sort.vergleiche(), sort.fehler()), "0 Vergleiche, 0 Fehler");
    // Each exchange carries 50000 one cell to the right. After four it stands in cell 5 before
    // 42000, so the Weiter below passes over an inversion.
    play(sort, "TTTT");
    EXPECT_EQ(sort.ziehen(Zug::Weiter).art, Art::FehlstandUebergangen);
    EXPECT_EQ(uebentexte::Fehlerstand(sort.vergleiche(), sort.fehler()), "4 Vergleiche, 1 Fehler");
    // The refused pair is now exchanged as the fifth comparison, and the four of the second pass
    // follow without an exchange: 5 + 4 = 9.
    play(sort, "T N WWWW");
    // A pass without an exchange ends the optimised sort, so asking for another is the second
    // mistake. It adds no comparison, and the sort still waits for F.
    EXPECT_EQ(sort.ziehen(Zug::NochEinDurchlauf).art, Art::DurchlaufZuViel);
    EXPECT_TRUE(play(sort, "F").sortiert);
    EXPECT_EQ(uebentexte::Sortiert(sort.fehler(), sort.vergleiche()),
              "Sortiert! 2 Fehler in 9 Vergleichen");
}

// "Fehler" reads the same in singular and plural, but "Vergleich" becomes "Vergleiche" on its own
// and "Vergleichen" after "in", and 0 takes the plural. Fehlerstand takes the comparisons first,
// Sortiert the mistakes first; both are plain numbers, so the compiler would not notice them
// swapped.
TEST(PracticeTexts, CountsInSingularAndPlural) {
    EXPECT_EQ(uebentexte::Fehlerstand(1, 1), "1 Vergleich, 1 Fehler");
    EXPECT_EQ(uebentexte::Fehlerstand(4, 2), "4 Vergleiche, 2 Fehler");
    EXPECT_EQ(uebentexte::Sortiert(2, 15), "Sortiert! 2 Fehler in 15 Vergleichen");
    EXPECT_EQ(uebentexte::Sortiert(1, 1), "Sortiert! 1 Fehler in 1 Vergleich");
    EXPECT_EQ(uebentexte::Sortiert(0, 0), "Sortiert! 0 Fehler in 0 Vergleichen");
    EXPECT_EQ(uebentexte::Antwortstand(9, 11), "9 von 11 richtig");
    EXPECT_EQ(uebentexte::Antwortstand(1, 1), "1 von 1 richtig");
}

TEST(PracticeTexts, TheQuestionsAndTheFeedbackOfAPrediction) {
    EXPECT_EQ(uebentexte::FrageTauschen(), "Tauschen?");
    EXPECT_EQ(uebentexte::FrageNochEinDurchlauf(), "Noch ein Durchlauf?");
    EXPECT_EQ(uebentexte::Lob(), "Richtig!");
    // The flag picks the wording, not the numeric order of the two texts: 84068 before 24101 with
    // false still reads as no exchange.
    EXPECT_EQ(uebentexte::Begruendung("84068", "24101", false),
              "84068 liegt vor 24101: kein Tausch");
    EXPECT_EQ(uebentexte::Begruendung("91", "17", true), "91 liegt hinter 17: Tausch");
    EXPECT_EQ(uebentexte::BegruendungDurchlauf(true),
              "Der Durchlauf hat getauscht: noch ein Durchlauf");
    EXPECT_EQ(uebentexte::BegruendungDurchlauf(false),
              "Der Durchlauf hat nichts getauscht: die Reihe ist sortiert");
    // The values are put in as they are shown, never read as a format.
    EXPECT_EQ(uebentexte::Begruendung("%1$s", "-0,5", false), "%1$s liegt vor -0,5: kein Tausch");
}

} // namespace
