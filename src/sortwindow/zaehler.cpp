// The counts of a sort in the window's caption: the pairs the passes have looked at and the
// turns they have made.
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

void frmZahlenreigen::ZaehlerZeigen() {
    const bubblesort::Bubblesort& modell = imSpiel_ ? imSpiel_->modell : lauf_.sortierung().modell;
    modZahlenreigen::ZaehlerImTitel(*this, kTitel, "", modell.vergleiche(),
                                    modell.vertauschungen());
}

void frmZahlenreigen::ZaehlerLoeschen() {
    modZahlenreigen::ZaehlerAusDemTitel(*this, kTitel);
}
