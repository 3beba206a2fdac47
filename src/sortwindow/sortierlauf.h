#pragma once

#include "bubblesort/bubblesort.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The row a sort plays: the model over the sort keys of its start row, and the texts the
// cells show of it.
class Sortierung {
public:
    Sortierung(std::vector<std::string> startreihe, bubblesort::Modus modus,
               std::int32_t ersteGrenze);
    // One pass alone, of bound k: the optimised sort begins with exactly that pass, also of
    // bound 0, and only that pass is played of it.
    static Sortierung EinDurchlauf(std::vector<std::string> startreihe, std::int32_t k);

    bubblesort::Bubblesort modell;

    // Only one pass is played of it.
    bool einDurchlauf() const { return einDurchlauf_; }
    // The optimised sort played by its driver, whose passes tell whether they exchanged.
    bool optimiert() const {
        return modell.modus() == bubblesort::Modus::Optimiert && !einDurchlauf_;
    }

    // The text that stands at position p now.
    const std::string& wert(std::int32_t p) const;
    // The row as it stands now, an empty cell as such; `leer` names an empty one.
    std::string zeile(const std::string& leer) const;
    const std::vector<std::string>& startreihe() const { return startreihe_; }
    // Back to where it began.
    void vonVorn() { modell.zustandSetzen(start_); }

private:
    std::vector<std::string> startreihe_;
    bubblesort::Zustand start_;
    bool einDurchlauf_ = false;
};

// The run of a sort, from "&Sortieren" to its end and back into it: whether it runs and
// halts, what the learner asked for at a halt, and the way back to an earlier pause point. A
// sort is fixed by its start row and its mode, so the way back draws it again from its start,
// without time, up to that pause point.
class Sortierlauf {
public:
    // A sort of this row begins; it stays at hand after its end for "&Wiederholen" and the
    // step back.
    void beginnen(std::vector<std::string> startreihe, bubblesort::Modus modus);
    bool vorhanden() const { return sortierung_.has_value(); }
    Sortierung& sortierung() { return *sortierung_; }
    const Sortierung& sortierung() const { return *sortierung_; }

    bool laeuft() const { return laeuft_; }
    void laufen(bool laeuft) { laeuft_ = laeuft; }

    // The sort begins at its start row, the first time or again on the way back.
    void vomStart();
    // A step back has sent the sort to its start; cleared by vomStart.
    bool vonVornVerlangt() const { return vonVorn_; }

    // A pause point is reached: what the sort does there.
    enum class Haltepunkt {
        // The sort halts here if the learner paused it.
        Gewoehnlich,
        // On the way back: passed by.
        Uebergangen,
        // The end of the way back: the window stands as it stood here the first time.
        Angekommen,
        // Asked meanwhile to go back further than this way has come: once more from the start.
        Neubeginn
    };
    Haltepunkt erreichen();
    // The pause points the sort has come to, the one it stands at included.
    std::int32_t haltepunkt() const { return haltepunkt_; }
    // On the way back to an earlier pause point.
    bool aufDemRueckweg() const { return ziel_ > 0; }

    // The halt at a pause point: it lasts while the learner keeps the sort paused and asks for
    // neither a single step nor a step back.
    bool angehalten() const { return angehalten_; }
    void anhalten(bool angehalten) { angehalten_ = angehalten; }
    bool haelt(bool pause) const { return pause && !schritt_ && zurueck_ == 0; }
    // The halt is over; true where a step back was asked for, whose way now begins.
    bool haltEnde();

    // "&Einzelschritt" at the halt: takes back a step back asked for here, or lets the sort go
    // on to its next pause point.
    void einzelschritt();
    // "Schritt &zurück" while the sort runs.
    void schrittZurueck();
    // From the end of the sort back to its last pause point.
    void zumLetztenHaltepunkt();
    // While the sort runs: a step back can be asked for now.
    bool zurueckMoeglich() const;

private:
    std::optional<Sortierung> sortierung_;
    bool laeuft_ = false;
    bool angehalten_ = false;
    // A single step has let the halted pass go on; the next pause point halts it again.
    bool schritt_ = false;
    std::int32_t haltepunkt_ = 0;
    // On the way back: the pause point to halt at; 0 otherwise.
    std::int32_t ziel_ = 0;
    // Steps back asked for at the halted pause point, not yet taken.
    std::int32_t zurueck_ = 0;
    bool vonVorn_ = false;
};
