// A row sorted by hand: the right moves on the prepared rows in every mode, taking moves back,
// and "Zeig mir den nächsten Schritt". The wrong moves and their words are in the window's
// tests of the exercise texts.

#include "bubblesort/handsortierung.h"
#include "hand_moves.h"
#include "model_support.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace modeltest;
using bubblesort::Handsortierung;
using bubblesort::Urteil;
using bubblesort::Zug;
using handmoves::moves;
using handmoves::play;

// Turns a move back into the letter that moves() reads, so that moves played by the sort itself
// can be compared with a written string. TauschenAnderesPaar has no letter there: it becomes '?',
// which no expected string holds, so a comparison with one fails visibly. The return after the
// switch covers a value that is no enumerator.
char written(Zug zug) {
    switch (zug) {
    case Zug::Tauschen:
        return 'T';
    case Zug::Weiter:
        return 'W';
    case Zug::NochEinDurchlauf:
        return 'N';
    case Zug::Fertig:
        return 'F';
    case Zug::TauschenAnderesPaar:
        return '?';
    }
    return '?';
}

// elementAn(p) gives the index in the start row of the element now at position p, with positions
// counted from 1. So start must be the very row the sort was built from. After "WT" on 25 91 17 52
// 40 83 the elements stand as 0 2 1 3 4 5, which reads as 25 17 91 52 40 83.
std::vector<std::int64_t> valuesNow(const Handsortierung& sort,
                                    const std::vector<std::int64_t>& start) {
    std::vector<std::int64_t> values;
    for (std::int32_t p = 1; p <= sort.modell().anzahl(); ++p)
        values.push_back(start[static_cast<std::size_t>(sort.modell().elementAn(p))]);
    return values;
}

// The values preparedValues makes for 6 cells, 10000 + 8000 * i. Each prepared row is a
// rearrangement of them, so one constant checks the end of every case.
const std::vector<std::int64_t> kSorted6 = {10000, 18000, 26000, 34000, 42000, 50000};

TEST(HandSort, TheRightMovesSortThePreparedRowsWithTheCountsOfTheManual) {
    struct Case {
        const char* name;
        Modus modus;
        const char* moves;
        std::int64_t comparisons;
        std::int64_t exchanges;
    };
    // "normal" and "rekursiv" end a pass after its last pair by themselves; "optimiert" asks
    // after each pass, and when every pass exchanged a last one of bound 0 has no pair.
    const Case cases[] = {
        {"aufsteigend", Modus::Normal, "WWWWW WWWW WWW WW W", 15, 0},
        {"aufsteigend", Modus::Rekursiv, "WWWWW WWWW WWW WW W", 15, 0},
        {"aufsteigend", Modus::Optimiert, "WWWWW F", 5, 0},
        {"absteigend", Modus::Normal, "TTTTT TTTT TTT TT T", 15, 15},
        {"absteigend", Modus::Rekursiv, "TTTTT TTTT TTT TT T", 15, 15},
        {"absteigend", Modus::Optimiert, "TTTTT N TTTT N TTT N TT N T N F", 15, 15},
        {"letzte zwei vertauscht", Modus::Normal, "WWWWT WWWW WWW WW W", 15, 1},
        {"letzte zwei vertauscht", Modus::Rekursiv, "WWWWT WWWW WWW WW W", 15, 1},
        {"letzte zwei vertauscht", Modus::Optimiert, "WWWWT N WWWW F", 9, 1},
        {"kleinster hinten", Modus::Normal, "WWWWT WWWT WWT WT T", 15, 5},
        {"kleinster hinten", Modus::Rekursiv, "WWWWT WWWT WWT WT T", 15, 5},
        {"kleinster hinten", Modus::Optimiert, "WWWWT N WWWT N WWT N WT N T N F", 15, 5},
        {"größter vorn", Modus::Normal, "TTTTT WWWW WWW WW W", 15, 5},
        {"größter vorn", Modus::Rekursiv, "TTTTT WWWW WWW WW W", 15, 5},
        {"größter vorn", Modus::Optimiert, "TTTTT N WWWW F", 9, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + modusName(c.modus));
        const std::vector<std::int64_t> start = preparedValues(c.name, 6);
        Handsortierung sort(keysOf(start), c.modus);
        // Hides the function moves() inside the loop. The string must end in a move letter: with a
        // blank at the end the second play() would play nothing and return a verdict on no move.
        const std::string moves = c.moves;
        // Only the last move reaches the end.
        EXPECT_FALSE(play(sort, moves.substr(0, moves.size() - 1)).sortiert);
        EXPECT_FALSE(sort.sortiert());
        EXPECT_TRUE(play(sort, moves.substr(moves.size() - 1)).sortiert);
        EXPECT_TRUE(sort.sortiert());
        EXPECT_EQ(sort.vergleiche(), c.comparisons);
        EXPECT_EQ(sort.vertauschungen(), c.exchanges);
        EXPECT_EQ(sort.fehler(), 0);
        EXPECT_EQ(valuesNow(sort, start), kSorted6);
    }
}

TEST(HandSort, TheMarkerWalksThePassAndComesBackAPairShorter) {
    // 25 91 17 52 40 83: the first pass has five pairs, the second four.
    struct Case {
        Modus modus;
        const char* moves;
        std::int32_t marker;
        bool atPassEnd;
    };
    // In "optimiert" the marker is 0 at the end of a pass, until N or F answers the question. The
    // other modes go straight to pair 1 of the next pass, so the same "WTTTT" gives marker 1 there
    // and 0 here.
    const Case cases[] = {
        {Modus::Normal, "", 1, false},
        {Modus::Normal, "WTT", 4, false},
        {Modus::Normal, "WTTTT", 1, false},
        {Modus::Normal, "WTTTT TWTW", 1, false},
        {Modus::Rekursiv, "WTTTT", 1, false},
        {Modus::Optimiert, "WTTT", 5, false},
        {Modus::Optimiert, "WTTTT", 0, true},
        {Modus::Optimiert, "WTTTT N", 1, false},
        {Modus::Optimiert, "WTTTT N TWTW", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(modusName(c.modus)) + " after " + c.moves);
        Handsortierung sort(keys({25, 91, 17, 52, 40, 83}), c.modus);
        play(sort, c.moves);
        EXPECT_EQ(sort.markierung(), c.marker);
        EXPECT_EQ(sort.amDurchlaufende(), c.atPassEnd);
        // After two passes the row already reads 17 25 40 52 83 91, yet sortiert() stays false: it
        // tells that the sort has ended, not that the values stand in order.
        EXPECT_FALSE(sort.sortiert());
    }
}

TEST(HandSort, RowsWithoutAPairNeedNoMoveOrOnlyTheEnd) {
    for (const std::vector<std::int64_t>& values :
         {std::vector<std::int64_t>{}, std::vector<std::int64_t>{7}}) {
        SCOPED_TRACE(std::to_string(values.size()) + " cells");
        for (const Modus modus : {Modus::Normal, Modus::Rekursiv}) {
            Handsortierung sort(keysOf(values), modus);
            EXPECT_TRUE(sort.sortiert());
            // A move after the end gets its own verdict and does not count as a mistake.
            EXPECT_EQ(sort.ziehen(Zug::Tauschen).art, Urteil::Art::SchonSortiert);
            EXPECT_EQ(sort.fehler(), 0);
        }
        // "optimiert" asks its question at the end of its one pass of bound 0.
        Handsortierung sort(keysOf(values), Modus::Optimiert);
        EXPECT_TRUE(sort.amDurchlaufende());
        // The wrong answer is counted but not carried out, so the question still stands and Fertig
        // is right on the next line.
        EXPECT_EQ(sort.ziehen(Zug::NochEinDurchlauf).art, Urteil::Art::DurchlaufZuViel);
        EXPECT_EQ(sort.ziehen(Zug::Fertig).art, Urteil::Art::Richtig);
        EXPECT_TRUE(sort.sortiert());
        EXPECT_EQ(sort.fehler(), 1);
    }
}

TEST(HandSort, TakingMovesBackRestoresRowCountsAndMarkerButNotTheMistakes) {
    const std::vector<std::int64_t> start = {25, 91, 17, 52, 40, 83};
    Handsortierung sort(keysOf(start), Modus::Optimiert);
    play(sort, "WT");
    // The marker is at 91 and 52, a pair that needs an exchange, so going on is refused. The
    // marker stays there, and the three exchanges that follow play pairs 3, 4 and 5 to the end of
    // the pass.
    ASSERT_EQ(sort.ziehen(Zug::Weiter).art, Urteil::Art::FehlstandUebergangen);
    play(sort, "TTT");
    ASSERT_TRUE(sort.amDurchlaufende());

    // Back over the exchanges: 25 17 91 52 40 83 again, the marker at 91 and 52.
    ASSERT_TRUE(sort.zurueck());
    ASSERT_TRUE(sort.zurueck());
    ASSERT_TRUE(sort.zurueck());
    EXPECT_EQ(valuesNow(sort, start), (std::vector<std::int64_t>{25, 17, 91, 52, 40, 83}));
    EXPECT_EQ(sort.markierung(), 3);
    // What is left is "WT": two comparisons, one of them with an exchange.
    EXPECT_EQ(sort.vergleiche(), 2);
    EXPECT_EQ(sort.vertauschungen(), 1);
    EXPECT_EQ(sort.fehler(), 1);

    // The wrong move was never carried out: two more steps back reach the start.
    EXPECT_TRUE(sort.zurueck());
    EXPECT_TRUE(sort.zurueck());
    EXPECT_FALSE(sort.zurueck());
    EXPECT_EQ(valuesNow(sort, start), start);
    EXPECT_EQ(sort.markierung(), 1);
    EXPECT_EQ(sort.vergleiche(), 0);
    EXPECT_EQ(sort.vertauschungen(), 0);
    EXPECT_EQ(sort.fehler(), 1);

    // From the start again to the end, and back over the end to the last question.
    play(sort, "WTTTT N TWTW N WWW F");
    EXPECT_TRUE(sort.sortiert());
    // The passes compare 5, 4 and 3 pairs. Taking back the F below leaves the 12 as it is, since
    // the end compared nothing.
    EXPECT_EQ(sort.vergleiche(), 12);
    ASSERT_TRUE(sort.zurueck());
    EXPECT_FALSE(sort.sortiert());
    EXPECT_TRUE(sort.amDurchlaufende());
    EXPECT_EQ(sort.vergleiche(), 12);
    // Pass 3 exchanged nothing, so one more is too many. It is the second mistake because the one
    // from the first attempt outlived all the steps back.
    EXPECT_EQ(sort.ziehen(Zug::NochEinDurchlauf).art, Urteil::Art::DurchlaufZuViel);
    EXPECT_EQ(sort.fehler(), 2);
}

TEST(HandSort, ShowMeTheNextStepPlaysBubbleSortsMovesAsHelpNotAsMistakes) {
    struct Case {
        Modus modus;
        const char* moves;
    };
    // Without blanks, since the string shown is built from one letter per move. Each has 15
    // letters: 15 pairs without a question, or 12 pairs with two N and an F in "optimiert". That
    // is why one count of helps fits all modes.
    const Case cases[] = {
        {Modus::Normal, "WTTTTTWTWWWWWWW"},
        {Modus::Optimiert, "WTTTTNTWTWNWWWF"},
        {Modus::Rekursiv, "WTTTTTWTWWWWWWW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(modusName(c.modus));
        Handsortierung sort(keys({25, 91, 17, 52, 40, 83}), c.modus);
        std::string shown;
        // The limit ends the loop should the sort never finish; the comparison of the strings then
        // fails instead of the test hanging.
        while (!sort.sortiert() && shown.size() < 100) {
            const Urteil urteil = sort.zeigen();
            EXPECT_EQ(urteil.art, Urteil::Art::Richtig);
            EXPECT_EQ(urteil.sortiert, sort.sortiert());
            shown += written(urteil.richtig);
        }
        EXPECT_EQ(shown, c.moves);
        EXPECT_EQ(sort.fehler(), 0);
        EXPECT_EQ(sort.hilfen(), 15);
        // Asking for a step after the end shows none and adds nothing to the helps.
        EXPECT_EQ(sort.zeigen().art, Urteil::Art::SchonSortiert);
        EXPECT_EQ(sort.hilfen(), 15);
    }

    // Shown in the middle of the learner's own moves, and taken back as one of them.
    Handsortierung sort(keys({25, 91, 17, 52, 40, 83}), Modus::Normal);
    play(sort, "W");
    // The learner's W left the marker at pair 2, where 91 stands before 17, so the step shown is
    // an exchange, and it is carried out at once.
    EXPECT_EQ(sort.zeigen(), (Urteil{Urteil::Art::Richtig, Zug::Tauschen, 2, 0}));
    EXPECT_EQ(sort.vertauschungen(), 1);
    play(sort, "T");
    // The first step back undoes the learner's T, the second the exchange that was shown. The
    // marker and the exchanges return to where they were after "W", but the help stays counted, as
    // mistakes do.
    ASSERT_TRUE(sort.zurueck());
    ASSERT_TRUE(sort.zurueck());
    EXPECT_EQ(sort.markierung(), 2);
    EXPECT_EQ(sort.vertauschungen(), 0);
    EXPECT_EQ(sort.hilfen(), 1);
}

} // namespace
