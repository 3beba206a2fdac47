/*
 * Checks a learner's sorting moves against a Bubblesort model that, between calls, rests where a
 * move is due or the sort is over. ziehen judges a move by the model's state before anything
 * changes; a right one goes to ausfuehren, which saves the state, steps the model and runs it on
 * to the next resting point. zeigen sends the right move down the same path, and zurueck restores
 * the saved states, newest first.
 */
#include "handsortierung.h"

#include <cstddef>
#include <utility>

namespace bubblesort {

namespace {
using Phase = Zustand::Phase;

// Where the learner has a move to make: at a pair, or in "optimiert" at the end of a pass.
bool verlangtZug(const Bubblesort& modell) {
    const Phase phase = modell.zustand().phase;
    // Beendet must count as a stop although no move is due there: further steps leave that phase
    // unchanged, so the loop in bisZumNaechstenZug would never end.
    return phase == Phase::Vergleich || phase == Phase::Beendet ||
           (phase == Phase::DurchlaufEndet && modell.modus() == Modus::Optimiert);
}
} // namespace

Handsortierung::Handsortierung(std::vector<std::string> schluessel, Modus modus)
    : schluessel_(schluessel), modell_(std::move(schluessel), modus) {
    bisZumNaechstenZug();
}

void Handsortierung::bisZumNaechstenZug() {
    while (!verlangtZug(modell_))
        modell_.naechsterSchritt();
}

bool Handsortierung::liegtFalsch(std::int32_t paar) const {
    if (paar < 1 || paar >= modell_.anzahl())
        return false;
    // elementAn gives -1 outside the row, which would turn into a huge index here; the check above
    // keeps both positions within 1 to n.
    const auto links = static_cast<std::size_t>(modell_.elementAn(paar));
    const auto rechts = static_cast<std::size_t>(modell_.elementAn(paar + 1));
    // As the model compares: only a strictly greater left key is out of order.
    return schluessel_[links] > schluessel_[rechts];
}

std::int32_t Handsortierung::fehlstandAb(std::int32_t ab) const {
    // The bound is included, since a pass compares the pairs 1 to grenze: from 2 with grenze 3,
    // pairs 2 and 3 are looked at.
    for (std::int32_t paar = ab; paar <= modell_.zustand().grenze; ++paar)
        if (liegtFalsch(paar))
            return paar;
    return 0;
}

bool Handsortierung::amDurchlaufende() const {
    return modell_.zustand().phase == Phase::DurchlaufEndet;
}

std::int32_t Handsortierung::markierung() const {
    return modell_.zustand().phase == Phase::Vergleich ? modell_.zustand().i : 0;
}

Zug Handsortierung::richtigerZug() const {
    switch (modell_.zustand().phase) {
    case Phase::Vergleich:
        return liegtFalsch(modell_.zustand().i) ? Zug::Tauschen : Zug::Weiter;
    case Phase::DurchlaufEndet:
        return modell_.zustand().getauscht ? Zug::NochEinDurchlauf : Zug::Fertig;
    default:
        return Zug::Fertig;
    }
}

void Handsortierung::ausfuehren(Zug zug) {
    // One state is saved per move, not per step: a Tauschen takes the comparison and the exchange,
    // and a single zurueck undoes both.
    vorher_.push_back(modell_.zustand());
    // The comparison, then the exchange it asks for; at the end of a pass its end.
    const Schritt schritt = modell_.naechsterSchritt();
    if (zug == Zug::Tauschen && schritt.art == Schritt::Art::Vergleich && schritt.tauschen)
        modell_.naechsterSchritt();
    bisZumNaechstenZug();
}

Urteil Handsortierung::ziehen(Zug zug, std::int32_t paar) {
    using Art = Urteil::Art;
    Urteil urteil;
    urteil.richtig = richtigerZug();
    urteil.paar = markierung();
    if (sortiert()) {
        urteil.art = Art::SchonSortiert;
        return urteil;
    }
    if (zug == Zug::TauschenAnderesPaar) {
        if (paar < 1 || paar >= modell_.anzahl()) {
            urteil.art = Art::KeinPaar;
            return urteil;
        }
        // The pair at the marker moved by hand is the exchange at the marker.
        if (paar == urteil.paar)
            zug = Zug::Tauschen;
    }

    if (amDurchlaufende()) {
        if (zug == Zug::NochEinDurchlauf || zug == Zug::Fertig)
            urteil.art = zug == urteil.richtig ? Art::Richtig
                         : zug == Zug::Fertig  ? Art::DurchlaufZuWenig
                                               : Art::DurchlaufZuViel;
        else
            urteil.art = Art::DurchlaufIstZuEnde;
    } else {
        switch (zug) {
        case Zug::Tauschen:
            urteil.art = urteil.richtig == Zug::Tauschen ? Art::Richtig : Art::UnnoetigerTausch;
            break;
        case Zug::Weiter:
            urteil.art = urteil.richtig == Zug::Weiter ? Art::Richtig : Art::FehlstandUebergangen;
            break;
        case Zug::NochEinDurchlauf:
        case Zug::Fertig:
            // With the keys 1, 2, 4, 3 and the marker at pair 1 of the first pass, Fertig finds
            // pair 3 out of order; with 1, 2, 3, 4 it finds 0 and the pass merely ended too early.
            urteil.fehlstand = fehlstandAb(urteil.paar);
            urteil.art =
                urteil.fehlstand != 0 ? Art::DurchlaufEndeBeiFehlstand : Art::DurchlaufZuFrueh;
            break;
        case Zug::TauschenAnderesPaar:
            urteil.art = Art::AnderesPaar;
            urteil.fehlstand = paar;
            break;
        }
    }

    if (urteil.art == Art::Richtig) {
        ausfuehren(zug);
        urteil.sortiert = sortiert();
    } else
        ++fehler_;
    return urteil;
}

Urteil Handsortierung::zeigen() {
    Urteil urteil;
    urteil.richtig = richtigerZug();
    urteil.paar = markierung();
    if (sortiert()) {
        urteil.art = Urteil::Art::SchonSortiert;
        return urteil;
    }
    // The verdict's art keeps its default Richtig, and richtig and paar were read before this call
    // because it moves the marker.
    ausfuehren(urteil.richtig);
    urteil.sortiert = sortiert();
    ++hilfen_;
    return urteil;
}

bool Handsortierung::zurueck() {
    if (vorher_.empty())
        return false;
    // Each saved state was a resting point, so the model need not be run on after it is restored.
    modell_.zustandSetzen(vorher_.back());
    vorher_.pop_back();
    return true;
}

} // namespace bubblesort
