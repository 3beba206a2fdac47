// The counts of a sort in the window's caption: the pairs the passes have looked at and the
// turns they have made.
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

void frmZahlenreigen::ZaehlerZeigen() {
    const Sortierung* sortierung = imSpiel_            ? imSpiel_
                                   : lauf_.vorhanden() ? &lauf_.sortierung()
                                                       : nullptr;
    if (!sortierung)
        return;
    modZahlenreigen::ZaehlerImTitel(*this, catalog::tr(kTitel), "", sortierung->modell.vergleiche(),
                                    sortierung->modell.vertauschungen());
}

void frmZahlenreigen::ZaehlerLoeschen() {
    modZahlenreigen::ZaehlerAusDemTitel(*this, catalog::tr(kTitel));
}
