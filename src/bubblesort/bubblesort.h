#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Bubble sort as a model: over the sort keys of a row, in one of the three modes, it says what
// comes next and keeps the counts. It knows nothing of windows or time; the animation plays its
// steps, and a learner's move is checked against them.
namespace bubblesort {

enum class Modus { Normal, Optimiert, Rekursiv };

// One step of the sort. Positions count from 1, as the cells do.
struct Schritt {
    enum class Art {
        // A pass over the positions 1 to `grenze` + 1 begins.
        DurchlaufBeginnt,
        // Positions `i` and `i` + 1 are compared; `tauschen`: the left key is the greater, so
        // a Tausch of the same pair follows.
        Vergleich,
        // Positions `i` and `i` + 1 are exchanged.
        Tausch,
        // The pass with bound `grenze` ends: from position `grenze` + 1 on the row is in its
        // final order. `tauschen`: the pass exchanged at least one pair.
        DurchlaufEndet,
        // The recursion: a call for the first `grenze` + 1 positions begins at depth `tiefe`.
        // A call with `grenze` below 1 is the innermost: it compares nothing and returns.
        Aufruf,
        // The call at depth `tiefe` returns.
        Rueckkehr,
        // The row is sorted; every step asked for after it is the end again.
        Ende
    };
    Art art = Art::Ende;
    std::int32_t i = 0;
    std::int32_t grenze = 0;
    // The depth of the call the step belongs to, 1 in the first; 0 outside the recursion.
    std::int32_t tiefe = 0;
    bool tauschen = false;

    bool operator==(const Schritt&) const = default;
};

// Where the sort stands: a small value, copied to keep a pause point and set again to go
// back to it.
struct Zustand {
    // reihe[p - 1]: the element of the start row (counted from 0) that stands at position p.
    std::vector<std::int32_t> reihe;
    // The step that comes next, as far as it is known before the keys are compared.
    enum class Phase {
        Aufruf,
        DurchlaufBeginnt,
        Vergleich,
        Tausch,
        DurchlaufEndet,
        Rueckkehr,
        Ende,
        Beendet
    } phase = Phase::Beendet;
    std::int32_t grenze = 0;
    // The left position of the next comparison or exchange.
    std::int32_t i = 1;
    // The pass that runs has exchanged a pair.
    bool getauscht = false;
    std::int32_t tiefe = 0;
    std::int64_t vergleiche = 0;
    std::int64_t vertauschungen = 0;
    // The passes that have ended.
    std::int32_t durchlaeufe = 0;

    bool operator==(const Zustand&) const = default;
};

class Bubblesort {
public:
    // The sort of the whole row: its first pass has the bound n - 1.
    Bubblesort(std::vector<std::string> schluessel, Modus modus);
    // The sort that begins with the pass of bound `ersteGrenze`: in Normal the passes from it
    // down to 1, in Rekursiv the calls from it down to the innermost, in Optimiert the passes
    // from it on until one exchanges nothing. A bound beyond the row is taken as n - 1.
    Bubblesort(std::vector<std::string> schluessel, Modus modus, std::int32_t ersteGrenze);

    // The next step, and the sort stands after it.
    Schritt naechsterSchritt();
    // The step that comes next, without taking it.
    Schritt vorschau() const;

    const Zustand& zustand() const { return zustand_; }
    // Back (or on) to a state this sort was in.
    void zustandSetzen(const Zustand& zustand) { zustand_ = zustand; }

    Modus modus() const { return modus_; }
    std::int32_t anzahl() const { return static_cast<std::int32_t>(schluessel_.size()); }
    // The element of the start row that stands at position p now, counted from 0.
    std::int32_t elementAn(std::int32_t p) const;
    bool beendet() const { return zustand_.phase == Zustand::Phase::Beendet; }
    std::int64_t vergleiche() const { return zustand_.vergleiche; }
    std::int64_t vertauschungen() const { return zustand_.vertauschungen; }

private:
    std::vector<std::string> schluessel_;
    Modus modus_;
    Zustand zustand_;
};

} // namespace bubblesort
