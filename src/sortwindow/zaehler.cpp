// The counts of a sort in the window's caption: the pairs the passes have looked at and the
// turns they have made.
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

void frmZahlenreigen::ZaehlerZeigen() {
    modZahlenreigen::ZaehlerImTitel(*this, kTitel, "", vergleiche_, vertauschungen_);
}

void frmZahlenreigen::ZaehlerLoeschen() {
    modZahlenreigen::ZaehlerAusDemTitel(*this, kTitel);
}
