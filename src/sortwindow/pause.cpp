// The pause button, whose caption names what the next press will do; the halt at a pause
// point; and the single step, which lets a halted pass go on to its next pause point.
#include "frmzahlenreigen.h"
#include "ui/platform.h"

void frmZahlenreigen::cmdPause_Click() {
    Pause = !Pause;
    if (Pause)
        cmdPause.setCaption("&Weiter");
    else
        cmdPause.setCaption("&Warten");
    // Heard whatever has the keyboard: a screen reader is told only that a name changed.
    cmdPause.announce(Pause ? "Weiter" : "Warten");
}

// Only an event clears Pause or asks for a step, so a halted animation waits for one without
// using the processor.
void frmZahlenreigen::Anhalten() {
    if (HaltepunktUebergehen())
        return;
    if (!Pause)
        return;
    ZaehlerZeigen();
    angehalten_ = true;
    SchrittZurueckFreigeben();
    while (Pause && !schritt_ && zurueck_ == 0)
        ui::platform().waitForEvents();
    angehalten_ = false;
    schritt_ = false;
    ZurueckWennVerlangt();
    SchrittZurueckFreigeben();
}

void frmZahlenreigen::menDatenEinzelschritt_Click() {
    if (sortLaeuft_) {
        if (!Pause)
            cmdPause.setValue(true);
        else if (angehalten_ && !SchrittZurueckAufgehoben())
            schritt_ = true;
        // Otherwise the sort is on its way to its next pause point and halts there anyway.
    } else if (cmdSort.enabled()) {
        if (!Pause)
            cmdPause.setValue(true);
        cmdSort.setValue(true);
    }
}

void frmZahlenreigen::EinzelschrittFreigeben() {
    const bool frei = sortLaeuft_ || cmdSort.enabled();
    if (menDatenEinzelschritt.enabled() != frei)
        menDatenEinzelschritt.setEnabled(frei);
    // A sort begins or ends, or new data come: the step back follows.
    SchrittZurueckFreigeben();
}
