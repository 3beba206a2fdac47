/*
 * Turns the steps of a Bubblesort model into yes-or-no questions and records the answers.
 * bisZurFrage runs the model to the next decision and sets frage_; antworten compares the reply
 * with the step the model then takes, which the reply never influences. vorher_ and antworten_
 * grow and shrink together, one entry per answered question.
 */
#include "vorhersage.h"

#include <utility>

namespace bubblesort {

namespace {
using Phase = Zustand::Phase;
}

Vorhersage::Vorhersage(std::vector<std::string> schluessel, Modus modus)
    : modus_(modus), modell_(std::move(schluessel), modus) {
    bisZurFrage();
}

void Vorhersage::bisZurFrage() {
    for (;;) {
        const Zustand& z = modell_.zustand();
        if (z.phase == Phase::Vergleich) {
            // durchlaeufe counts passes that have ended, so the running one is one more.
            frage_ = {Frage::Art::Tauschen, z.i, z.durchlaeufe + 1};
            return;
        }
        if (z.phase == Phase::DurchlaufEndet && modus_ == Modus::Optimiert) {
            frage_ = {Frage::Art::NochEinDurchlauf, 0, z.durchlaeufe + 1};
            return;
        }
        if (z.phase == Phase::Beendet) {
            frage_ = {};
            return;
        }
        modell_.naechsterSchritt();
    }
}

Antwort Vorhersage::antworten(bool ja) {
    Antwort antwort;
    antwort.frage = frage_;
    antwort.ja = ja;
    if (beendet())
        return antwort;
    vorher_.push_back(modell_.zustand());
    // The step asked about says what bubble sort does; the exchange it asks for follows.
    const Schritt schritt = modell_.naechsterSchritt();
    // At the end of a pass the step itself carries no verdict on another pass; the phase it leaves
    // behind does: DurchlaufBeginnt for yes, Ende for no.
    antwort.richtigeAntwort = schritt.art == Schritt::Art::Vergleich
                                  ? schritt.tauschen
                                  : modell_.zustand().phase == Phase::DurchlaufBeginnt;
    antworten_.push_back(antwort);
    bisZurFrage();
    return antwort;
}

bool Vorhersage::zurueck() {
    if (vorher_.empty())
        return false;
    modell_.zustandSetzen(vorher_.back());
    vorher_.pop_back();
    antworten_.pop_back();
    // The restored state already stands at a question, so this takes no step and just rebuilds
    // frage_.
    bisZurFrage();
    return true;
}

std::int32_t Vorhersage::richtig() const {
    std::int32_t n = 0;
    for (const Antwort& a : antworten_)
        n += a.richtig() ? 1 : 0;
    return n;
}

Antworten Vorhersage::imDurchlauf(std::int32_t durchlauf) const {
    Antworten ergebnis;
    for (const Antwort& a : antworten_) {
        if (a.frage.durchlauf != durchlauf)
            continue;
        ++ergebnis.gegeben;
        ergebnis.richtig += a.richtig() ? 1 : 0;
    }
    return ergebnis;
}

} // namespace bubblesort
