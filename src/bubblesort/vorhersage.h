#pragma once

#include "bubblesort/bubblesort.h"

#include <cstdint>
#include <string>
#include <vector>

// The learner predicts the sort: at each comparison "Tauschen?", in "optimiert" after each
// pass also "Noch ein Durchlauf?". Every answer is right or wrong against the model, and the
// sort goes on as bubble sort decides either way.
namespace bubblesort {

struct Frage {
    enum class Art {
        // At the pair `paar`, `paar` + 1.
        Tauschen,
        // "optimiert", at the end of the pass.
        NochEinDurchlauf,
        // The sort has ended: nothing left to ask.
        Keine
    };
    Art art = Art::Keine;
    std::int32_t paar = 0;
    // The pass (in "rekursiv" the call) the question belongs to, counted from 1.
    std::int32_t durchlauf = 0;

    bool operator==(const Frage&) const = default;
};

struct Antwort {
    Frage frage;
    bool ja = false;
    // What bubble sort does: exchanges the pair, or runs one more pass.
    bool richtigeAntwort = false;
    bool richtig() const { return ja == richtigeAntwort; }

    bool operator==(const Antwort&) const = default;
};

// The answers of one pass, for the protocol's column.
struct Antworten {
    std::int32_t richtig = 0;
    std::int32_t gegeben = 0;

    bool operator==(const Antworten&) const = default;
};

class Vorhersage {
public:
    Vorhersage(std::vector<std::string> schluessel, Modus modus);

    // The question open now.
    Frage frage() const { return frage_; }
    // The learner's answer to the open question; the sort goes on to the next. At the end
    // nothing is asked: the answer is not counted, and its question is Keine.
    Antwort antworten(bool ja);
    // Takes the last answer back, with the steps of the sort since its question. False at the
    // start.
    bool zurueck();

    const Bubblesort& modell() const { return modell_; }
    bool beendet() const { return frage_.art == Frage::Art::Keine; }
    std::int32_t richtig() const;
    std::int32_t gegeben() const { return static_cast<std::int32_t>(antworten_.size()); }
    // The answers given in pass `durchlauf` (counted from 1).
    Antworten imDurchlauf(std::int32_t durchlauf) const;
    const std::vector<Antwort>& antworten() const { return antworten_; }

private:
    // The sort on to its next question, or to its end.
    void bisZurFrage();

    Modus modus_;
    Bubblesort modell_;
    Frage frage_;
    std::vector<Antwort> antworten_;
    // The state at each question answered, for the way back.
    std::vector<Zustand> vorher_;
};

} // namespace bubblesort
