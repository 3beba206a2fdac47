// The two value sets: a new random set, and the saved one brought back.
#include "frmgrafisch.h"
#include "module/modzahlenreigen.h"
#include "ui/platform.h"

#include <cstdint>

void frmGrafisch::NeueWerte() {
    ui::platform().reseedRandomFromClock();
    for (std::int32_t i = 1; i <= kBalken; ++i) {
        // The set on display is saved as it stands, sorted or not.
        if (!ErsterStart)
            AltWert[i] = Wert[i];
        // MaxWert itself is never drawn.
        Wert[i] = modZahlenreigen::Zufallszahl(MinWert, MaxWert - 1);
        ZeichneBalken(i, Wert[i]);
        // The very first set is the saved one too, so every variant can be run on it.
        if (ErsterStart)
            AltWert[i] = Wert[i];
    }
    ErsterStart = false;
    BalkenBeschreiben();
}

void frmGrafisch::cmdNeu_Click() {
    ZaehlerLoeschen();
    NeueWerte();
    cmdSort.setEnabled(true);
    cmdAlt1.setEnabled(true);
    cmdAlt2.setEnabled(true);
}

void frmGrafisch::cmdAlteWerte_Click() {
    ZaehlerLoeschen();
    for (std::int32_t i = 1; i <= kBalken; ++i) {
        Wert[i] = AltWert[i];
        ZeichneBalken(i, Wert[i]);
    }
    BalkenBeschreiben();
    cmdSort.setEnabled(true);
    cmdAlt1.setEnabled(true);
    cmdAlt2.setEnabled(true);
}
