// The menu entries that stand for push buttons: each presses its button in code, so that the
// button's reaction runs. "&Neu" and "&Sortieren" are locked together with their buttons.
#include "frmzahlenreigen.h"

void frmZahlenreigen::menProgrammBeenden_Click() {
    cmdEnde.setValue(true);
}

void frmZahlenreigen::menDatenNeu_Click() {
    cmdNeu.setValue(true);
}

void frmZahlenreigen::menDatenSortieren_Click() {
    cmdSort.setValue(true);
}
