// The learner predicts the sort: the questions in each mode, answers right and wrong counted
// as a whole and per pass, the sort going on as bubble sort decides, and answers taken back.

#include "bubblesort/vorhersage.h"
#include "model_support.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace bubblesort {
void PrintTo(const Frage& f, std::ostream* out) {
    static constexpr const char* arten[] = {"Tauschen", "NochEinDurchlauf", "Keine"};
    *out << arten[static_cast<int>(f.art)] << "(paar=" << f.paar << ", durchlauf=" << f.durchlauf
         << ")";
}
} // namespace bubblesort

namespace {

using namespace modeltest;
using bubblesort::Antworten;
using bubblesort::Frage;
using bubblesort::Vorhersage;

// The answers as a lesson writes them: J yes, N no; a blank parts the passes.
void answer(Vorhersage& prediction, const std::string& written) {
    for (const char c : written)
        if (c == 'J' || c == 'N')
            prediction.antworten(c == 'J');
}

std::string reversed(const std::string& written) {
    std::string result = written;
    for (char& c : result)
        c = c == 'J' ? 'N' : c == 'N' ? 'J' : c;
    return result;
}

// 25 91 17 52 40 83: sorted after pass 2, seen to be so in pass 3.
const std::vector<std::int64_t> kRow = {25, 91, 17, 52, 40, 83};

TEST(Prediction, RightAndWrongAnswersInEveryModeAndTheSortGoesOnAsBubbleSortDecides) {
    struct Case {
        Modus modus;
        // The right answers; in "optimiert" the last of each pass is "Noch ein Durchlauf?".
        const char* answers;
        std::int64_t comparisons;
    };
    const Case cases[] = {
        {Modus::Normal, "NJJJJ JNJN NNN NN N", 15},
        {Modus::Optimiert, "NJJJJJ JNJNJ NNNN", 12},
        {Modus::Rekursiv, "NJJJJ JNJN NNN NN N", 15},
    };
    for (const Case& c : cases) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(modusName(c.modus)) + (right ? " right" : " wrong"));
            Vorhersage prediction(keysOf(kRow), c.modus);
            answer(prediction, right ? c.answers : reversed(c.answers));
            EXPECT_TRUE(prediction.beendet());
            EXPECT_TRUE(prediction.modell().beendet());
            EXPECT_EQ(prediction.gegeben(), 15);
            EXPECT_EQ(prediction.richtig(), right ? 15 : 0);
            EXPECT_EQ(prediction.modell().vergleiche(), c.comparisons);
            EXPECT_EQ(prediction.modell().vertauschungen(), 6);
        }
    }
}

TEST(Prediction, TheQuestionsNameTheirPairAndPass) {
    Vorhersage optimised(keysOf(kRow), Modus::Optimiert);
    EXPECT_EQ(optimised.frage(), (Frage{Frage::Art::Tauschen, 1, 1}));
    answer(optimised, "NJJJ");
    EXPECT_EQ(optimised.frage(), (Frage{Frage::Art::Tauschen, 5, 1}));
    answer(optimised, "J");
    EXPECT_EQ(optimised.frage(), (Frage{Frage::Art::NochEinDurchlauf, 0, 1}));
    answer(optimised, "J");
    EXPECT_EQ(optimised.frage(), (Frage{Frage::Art::Tauschen, 1, 2}));

    // "normal" and "rekursiv" never ask for one more pass.
    for (const Modus modus : {Modus::Normal, Modus::Rekursiv}) {
        SCOPED_TRACE(modusName(modus));
        Vorhersage prediction(keysOf(kRow), modus);
        answer(prediction, "NJJJJ");
        EXPECT_EQ(prediction.frage(), (Frage{Frage::Art::Tauschen, 1, 2}));
    }

    // A single cell: "optimiert" asks only whether one more pass follows, the others nothing.
    Vorhersage single(keys({7}), Modus::Optimiert);
    EXPECT_EQ(single.frage(), (Frage{Frage::Art::NochEinDurchlauf, 0, 1}));
    EXPECT_TRUE(Vorhersage(keys({7}), Modus::Normal).beendet());
    EXPECT_TRUE(Vorhersage({}, Modus::Rekursiv).beendet());
}

TEST(Prediction, TheAnswersOfEachPassAreCountedForTheProtocol) {
    // Pass 1 two wrong of 5, pass 2 all right, pass 3's question of one more pass wrong.
    Vorhersage prediction(keysOf(kRow), Modus::Optimiert);
    answer(prediction, "JNJJJJ JNJNJ NNNJ");
    EXPECT_TRUE(prediction.beendet());
    EXPECT_EQ(prediction.imDurchlauf(1), (Antworten{4, 6}));
    EXPECT_EQ(prediction.imDurchlauf(2), (Antworten{5, 5}));
    EXPECT_EQ(prediction.imDurchlauf(3), (Antworten{3, 4}));
    EXPECT_EQ(prediction.imDurchlauf(4), (Antworten{0, 0}));
    EXPECT_EQ(prediction.richtig(), 12);
    EXPECT_EQ(prediction.gegeben(), 15);

    // An answer after the end is not counted.
    EXPECT_EQ(prediction.antworten(true).frage.art, Frage::Art::Keine);
    EXPECT_EQ(prediction.gegeben(), 15);
}

TEST(Prediction, AStepBackTakesTheLastAnswerBackWithTheSortsSteps) {
    Vorhersage prediction(keysOf(kRow), Modus::Optimiert);
    answer(prediction, "NJJ");
    ASSERT_TRUE(prediction.zurueck());
    EXPECT_EQ(prediction.frage(), (Frage{Frage::Art::Tauschen, 3, 1}));
    EXPECT_EQ(prediction.gegeben(), 2);
    EXPECT_EQ(prediction.modell().vergleiche(), 2);
    EXPECT_EQ(prediction.modell().vertauschungen(), 1);

    // Over the question of one more pass: back at the end of pass 1, wrong this time.
    answer(prediction, "JJJJ");
    ASSERT_TRUE(prediction.zurueck());
    EXPECT_EQ(prediction.frage(), (Frage{Frage::Art::NochEinDurchlauf, 0, 1}));
    EXPECT_EQ(prediction.modell().zustand().durchlaeufe, 0);
    answer(prediction, "N");
    EXPECT_EQ(prediction.richtig(), 5);
    EXPECT_EQ(prediction.imDurchlauf(1), (Antworten{5, 6}));

    // Back to the start and no further.
    while (prediction.zurueck()) {
    }
    EXPECT_EQ(prediction.gegeben(), 0);
    EXPECT_EQ(prediction.frage(), (Frage{Frage::Art::Tauschen, 1, 1}));
    EXPECT_EQ(prediction.modell().vergleiche(), 0);
    EXPECT_EQ(order(prediction.modell()), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
}

} // namespace
