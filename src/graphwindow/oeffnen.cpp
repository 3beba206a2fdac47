// The way into the graph window from the sorting window, and the way back.
#include "frmgrafisch.h"
#include "sortwindow/frmzahlenreigen.h"

#include <memory>

// Never disabled: also in the middle of an animation, which goes on in the hidden window.
void frmZahlenreigen::cmdGrafisch_Click() {
    hide();
    if (!Grafikfenster) {
        Grafikfenster = std::make_unique<frmGrafisch>(*this);
        Grafikfenster->ProtokollFuehren(Protokollfenster);
    }
    Grafikfenster->show();
}

void frmZahlenreigen::mendatenGrafischSortieren_Click() {
    cmdGrafisch.setValue(true);
}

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
