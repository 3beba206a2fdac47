#pragma once

#include "bubblesort/bubblesort.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A row sorted by hand: the learner's marker stands at a pair of neighbours, and every move is
// checked against what bubble sort does next in the chosen mode. A right move is carried out,
// a wrong one is not; the verdict says what bubble sort does here.
//
// Where a pass ends: in "normal" and "rekursiv" the number of passes (or calls) is fixed, so a
// pass ends by itself after its last pair and the marker stands at the first pair of the next
// one, a pair shorter; the calls and returns of the recursion compare nothing and need no move.
// In "optimiert" the marker stops at the end of each pass, and the learner decides: "Noch ein
// Durchlauf" or "Fertig". Ending a pass before its last pair is a mistake in every mode.
namespace bubblesort {

enum class Zug {
    // Exchange the pair at the marker.
    Tauschen,
    // On to the next pair without an exchange.
    Weiter,
    // End the pass and begin the next.
    NochEinDurchlauf,
    // End the pass and with it the sort.
    Fertig,
    // The learner moved a cell that is not at the marker; `paar` names its pair.
    TauschenAnderesPaar
};

struct Urteil {
    enum class Art {
        Richtig,
        // An exchange of a pair in order.
        UnnoetigerTausch,
        // A pair out of order passed over with "Weiter".
        FehlstandUebergangen,
        // An exchange of a pair that is not the one bubble sort compares now.
        AnderesPaar,
        // The pass ended before its last pair; the pairs left are in order.
        DurchlaufZuFrueh,
        // The pass ended before its last pair while one of the pairs left is out of order.
        DurchlaufEndeBeiFehlstand,
        // "optimiert": one more pass after a pass without exchange.
        DurchlaufZuViel,
        // "optimiert": the end after a pass that exchanged.
        DurchlaufZuWenig,
        // "optimiert": an exchange or "Weiter" after the last pair of the pass.
        DurchlaufIstZuEnde,
        // A move after the end: the row is sorted, nothing happens and nothing is counted.
        SchonSortiert,
        // A cell moved onto a place with no pair: nothing happens and nothing is counted.
        KeinPaar
    };
    Art art = Art::Richtig;
    // What bubble sort does here: the right move.
    Zug richtig = Zug::Weiter;
    // The pair at the marker (positions `paar`, `paar` + 1), 0 at the end of a pass.
    std::int32_t paar = 0;
    // The pair out of order that a wrong move passed over, or the pair the learner moved.
    std::int32_t fehlstand = 0;
    // The move was bubble sort's last: the row is sorted, the end reached.
    bool sortiert = false;

    bool fehler() const {
        return art != Art::Richtig && art != Art::SchonSortiert && art != Art::KeinPaar;
    }
    bool operator==(const Urteil&) const = default;
};

class Handsortierung {
public:
    Handsortierung(std::vector<std::string> schluessel, Modus modus);

    // The learner's move; `paar` only for TauschenAnderesPaar.
    Urteil ziehen(Zug zug, std::int32_t paar = 0);
    // "Zeig mir den nächsten Schritt": bubble sort's next move carried out for the learner. It
    // is help, not a mistake, and counted as such. Returns the move, or nothing done at the end.
    Urteil zeigen();
    // Takes the last move carried out back: the row, the counts of comparisons and exchanges
    // and the marker as before it. Mistakes and help stay counted: they were made. False at
    // the start.
    bool zurueck();

    // The right move here; at the end Fertig.
    Zug richtigerZug() const;
    // The pair the marker stands at, 0 at the end of a pass in "optimiert" and at the end.
    std::int32_t markierung() const;
    // "optimiert": the marker stands after the last pair, the question of one more pass is open.
    bool amDurchlaufende() const;
    // The row is sorted and bubble sort's end reached.
    bool sortiert() const { return modell_.beendet(); }

    const Bubblesort& modell() const { return modell_; }
    std::int64_t vergleiche() const { return modell_.vergleiche(); }
    std::int64_t vertauschungen() const { return modell_.vertauschungen(); }
    std::int64_t fehler() const { return fehler_; }
    std::int64_t hilfen() const { return hilfen_; }
    // The number of moves that can be taken back.
    std::size_t zuege() const { return vorher_.size(); }

private:
    // The steps that need no move of the learner.
    void bisZumNaechstenZug();
    // The move carried out, with the state before it kept for the way back.
    void ausfuehren(Zug zug);
    // The first pair out of order from `ab` to the bound of the pass, 0 if none.
    std::int32_t fehlstandAb(std::int32_t ab) const;
    bool liegtFalsch(std::int32_t paar) const;

    std::vector<std::string> schluessel_;
    Bubblesort modell_;
    std::vector<Zustand> vorher_;
    std::int64_t fehler_ = 0;
    std::int64_t hilfen_ = 0;
};

} // namespace bubblesort
