// The end of the program.
#include "frmzahlenreigen.h"
#include "ui/platform.h"

// Ends at once, also in the middle of an animation: nothing is asked, nothing is kept.
void frmZahlenreigen::cmdEnde_Click() {
    ui::platform().endProgram();
}
