// The way into the graph window, which the sorting window makes on first use and owns.
#include "frmzahlenreigen.h"
#include "graphwindow/frmgrafisch.h"

#include <memory>

// Never disabled: also in the middle of an animation, which goes on in the hidden window.
void frmZahlenreigen::cmdGrafisch_Click() {
    hide();
    if (!Grafikfenster) {
        Grafikfenster = std::make_unique<frmGrafisch>(*this);
        Grafikfenster->GroesseZeigen(grafikGroesse_);
        Grafikfenster->ProtokollFuehren(Protokollfenster);
        Grafikfenster->FarbenZeigen(kraeftigeFarben_);
    }
    Grafikfenster->show();
}

void frmZahlenreigen::mendatenGrafischSortieren_Click() {
    cmdGrafisch.setValue(true);
}
