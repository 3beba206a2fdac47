// The sets a lesson is built on, and the set of the last run once more, so that the three
// variants can be run on one set side by side. With one pair out of place the original still
// compares 4950 pairs, the alternatives only about a hundred and two hundred.
#include "frmgrafisch.h"

#include <algorithm>
#include <cstdint>
#include <utility>

frmGrafisch::Werte frmGrafisch::BeispielWerte(Beispiel beispiel) {
    // Ascending from 500 in steps of 55: every bar a little taller than the one before.
    Werte werte{};
    for (std::int32_t i = 1; i <= kBalken; ++i)
        werte[i] = 500 + 55 * (i - 1);
    const auto erster = werte.begin() + 1;
    switch (beispiel) {
    case Beispiel::Aufsteigend:
        break;
    case Beispiel::Absteigend:
        std::reverse(erster, werte.end());
        break;
    case Beispiel::ErsteZweiVertauscht:
        std::swap(werte[1], werte[2]);
        break;
    case Beispiel::KleinsterRechts:
        std::rotate(erster, erster + 1, werte.end());
        break;
    case Beispiel::GroessterLinks:
        std::rotate(erster, werte.end() - 1, werte.end());
        break;
    }
    return werte;
}

// As "&Neue Werte": the set on display is saved for "&Alte Werte", the prepared one shown.
void frmGrafisch::menBalkenBeispiel_Click(Beispiel beispiel) {
    ZaehlerLoeschen();
    const Werte werte = BeispielWerte(beispiel);
    for (std::int32_t i = 1; i <= kBalken; ++i) {
        AltWert[i] = Wert[i];
        Wert[i] = werte[i];
        ZeichneBalken(i, Wert[i]);
    }
    BalkenBeschreiben();
    cmdSort.setEnabled(true);
    cmdAlt1.setEnabled(true);
    cmdAlt2.setEnabled(true);
}

// As "&Alte Werte", with the set the last run began with; the saved set stays.
void frmGrafisch::menBalkenNochEinmal_Click() {
    ZaehlerLoeschen();
    for (std::int32_t i = 1; i <= kBalken; ++i) {
        Wert[i] = LaufWert[i];
        ZeichneBalken(i, Wert[i]);
    }
    BalkenBeschreiben();
    cmdSort.setEnabled(true);
    cmdAlt1.setEnabled(true);
    cmdAlt2.setEnabled(true);
}

void frmGrafisch::LaufBeginnt() {
    LaufWert = Wert;
    laufBeschreibung_ = Beschreibung();
    menBalken.setEnabled(false);
}

void frmGrafisch::LaufEndet() {
    if (protokoll_)
        protokoll_->Eintragen({verfahren_, laufBeschreibung_, vergleiche_, vertauschungen_});
    menBalkenNochEinmal.setEnabled(true);
    menBalken.setEnabled(true);
}
