// The two value sets: a new random set, and the saved one brought back.
#include "frmgrafisch.h"
#include "ui/platform.h"

#include <cmath>
#include <cstdint>

void frmGrafisch::NeueWerte() {
    ui::Platform& plattform = ui::platform();
    plattform.reseedRandomFromClock();
    for (std::int32_t i = 1; i <= kBalken; ++i) {
        // The set on display is saved as it stands, sorted or not.
        if (!ErsterStart)
            AltWert[i] = Wert[i];
        const double zufall = std::floor(plattform.nextRandom() * (MaxWert - MinWert) + MinWert);
        // A generator that strays to 1 must not make a value out of range.
        Wert[i] = zufall < MinWert       ? MinWert
                  : zufall > MaxWert - 1 ? MaxWert - 1
                                         : static_cast<std::int32_t>(zufall);
        ZeichneBalken(i, Wert[i]);
        // The very first set is the saved one too, so every variant can be run on it.
        if (ErsterStart)
            AltWert[i] = Wert[i];
    }
    ErsterStart = false;
}

void frmGrafisch::cmdNeu_Click() {
    NeueWerte();
    cmdSort.setEnabled(true);
    cmdAlt1.setEnabled(true);
    cmdAlt2.setEnabled(true);
}

void frmGrafisch::cmdAlteWerte_Click() {
    for (std::int32_t i = 1; i <= kBalken; ++i) {
        Wert[i] = AltWert[i];
        ZeichneBalken(i, Wert[i]);
    }
    cmdSort.setEnabled(true);
    cmdAlt1.setEnabled(true);
    cmdAlt2.setEnabled(true);
}
