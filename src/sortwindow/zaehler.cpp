// The counts of a sort in the window's caption and in its counts line: the pairs the passes
// have looked at and the turns they have made.
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

void frmZahlenreigen::ZaehlerZeigen() {
    // Nothing is counted before the first sort.
    if (!imSpiel_ && !lauf_.vorhanden())
        return;
    const bubblesort::Bubblesort& modell = ImBlick().modell;
    modZahlenreigen::ZaehlerImTitel(*this, catalog::tr(kTitel), "", modell.vergleiche(),
                                    modell.vertauschungen());
    modZahlenreigen::ZaehlerzeileSetzen(
        lblZaehler,
        modZahlenreigen::ZaehlerstandInZeilen(modell.vergleiche(), modell.vertauschungen()));
}

void frmZahlenreigen::ZaehlerLoeschen() {
    modZahlenreigen::ZaehlerAusDemTitel(*this, catalog::tr(kTitel));
    modZahlenreigen::ZaehlerzeileSetzen(lblZaehler, "");
}
