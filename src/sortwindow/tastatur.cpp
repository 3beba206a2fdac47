// The keyboard when a sort starts.
#include "frmzahlenreigen.h"

// The sort locks the mode controls, "&Neue Daten" and "&Sortieren". Left to itself the
// keyboard would move on from a locked control to the next in the focus order, which after
// the mode options is "&Ende": Space would then end the program in the middle of the lesson.
void frmZahlenreigen::TastaturAufWarten() {
    const ui::Control* aktiv = activeControl();
    if (aktiv == &optNormal || aktiv == &optOptimiert || aktiv == &chkRekursiv ||
        aktiv == &cmdNeu || aktiv == &cmdSort)
        cmdPause.setFocus();
}
