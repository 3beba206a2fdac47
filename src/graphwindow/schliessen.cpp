// The way back from the graph window to the sorting window.
#include "frmgrafisch.h"

// The window stays loaded and keeps its values, bars and button states.
void frmGrafisch::cmdOk_Click() {
    hide();
    sortierfenster_.show();
}

// The window system may still ask to close the window, though it has no close box: that is
// "&Ok" while "&Ok" can be pressed, and nothing while a sort runs, so that no sort is left
// half done and the program never lives on with every window hidden.
void frmGrafisch::Form_QueryUnload() {
    if (cmdOk.enabled())
        cmdOk.setValue(true);
}
