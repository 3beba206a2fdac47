// The pause button, whose caption names what the next press will do; the halt at a pause
// point; and the single step, which lets a halted pass go on to its next pause point.
#include "catalog/catalog.h"
#include "frmzahlenreigen.h"
#include "ui/platform.h"

void frmZahlenreigen::cmdPause_Click() {
    Pause = !Pause;
    if (Pause)
        cmdPause.setCaption(catalog::tr("&Weiter"));
    else
        cmdPause.setCaption(catalog::tr("&Warten"));
    // Heard whatever has the keyboard: a screen reader is told only that a name changed.
    cmdPause.announce(Pause ? catalog::tr("Weiter") : catalog::tr("Warten"));
}

// Only an event clears Pause or asks for a step, so a halted animation waits for one without
// using the processor.
bool frmZahlenreigen::Anhalten(const std::string& hierGezeigt, bool schonGesagt) {
    switch (lauf_.erreichen()) {
    case Sortierlauf::Haltepunkt::Uebergangen:
        return true;
    case Sortierlauf::Haltepunkt::Neubeginn:
        return false;
    case Sortierlauf::Haltepunkt::Angekommen:
        // The window stands as it stood here the first time. What the halt here changes (the
        // counts, the step back) is drawn together with the rest, so each control changes
        // once; then a listener hears what it shows, not a line from before. Nothing was
        // said on the way back.
        if (Pause)
            ZaehlerZeigen();
        SpaetereZeilenAustragen();
        lauf_.anhalten(Pause);
        SchrittZurueckFreigeben();
        RueckwegBeenden();
        schonGesagt = false;
        break;
    case Sortierlauf::Haltepunkt::Gewoehnlich:
        break;
    }
    if (!Pause)
        return true;
    ZaehlerZeigen();
    lauf_.anhalten(true);
    SchrittZurueckFreigeben();
    // Every halt is heard as the window shows it, the first time and after a step back.
    if (!schonGesagt)
        Ansagen(lblInfo, hierGezeigt);
    while (lauf_.haelt(Pause))
        ui::platform().waitForEvents();
    if (lauf_.haltEnde())
        return false;
    SchrittZurueckFreigeben();
    return true;
}

void frmZahlenreigen::menDatenEinzelschritt_Click() {
    if (lauf_.laeuft()) {
        if (!Pause) {
            cmdPause.setValue(true);
        } else if (lauf_.angehalten()) {
            lauf_.einzelschritt();
            SchrittZurueckFreigeben();
        }
        // Otherwise the sort is on its way to its next pause point and halts there anyway.
    } else if (cmdSort.enabled()) {
        if (!Pause)
            cmdPause.setValue(true);
        cmdSort.setValue(true);
    }
}

void frmZahlenreigen::EinzelschrittFreigeben() {
    const bool frei = lauf_.laeuft() || cmdSort.enabled();
    if (menDatenEinzelschritt.enabled() != frei)
        menDatenEinzelschritt.setEnabled(frei);
    // A sort begins or ends, or new data come: the step back follows.
    SchrittZurueckFreigeben();
}
