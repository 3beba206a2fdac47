// The step back, "Schritt &zurück": the window goes back to the pause point before the one the
// sort is halted at. The model of the sort is fixed by the row it began with and its mode, so
// the sort is drawn again from its start row, without time and with the window's drawing
// held, up to that pause point; there it halts as it halted the first time, and the window
// shows at once what it showed then.
#include "farben.h"
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

#include <cstdint>

using namespace modZahlenreigen;

void frmZahlenreigen::menDatenSchrittZurueck_Click() {
    if (lauf_.laeuft()) {
        lauf_.schrittZurueck();
        SchrittZurueckFreigeben();
    } else if (ReiheWieSortiert()) {
        // Back into the sort that has ended, halted at its last pause point.
        if (!Pause)
            cmdPause.setValue(true);
        lauf_.zumLetztenHaltepunkt();
        RueckwegBeginnen();
        ModusZeigen(lauf_.sortierung().modell.modus());
        SortierenVomStart();
    }
}

void frmZahlenreigen::RueckwegBeginnen() {
    // Held already when the way back has to begin once more.
    if (!rueckweg_)
        rueckweg_.emplace(*this);
}

void frmZahlenreigen::RueckwegBeenden() {
    rueckweg_.reset();
}

void frmZahlenreigen::StartbildZeigen() {
    const Sortierung& sortierung = lauf_.sortierung();
    ZellenAufIhrePlaetze();
    for (std::int32_t i = 1, anzahl = einstellungen.Anzahl; i <= anzahl; ++i) {
        ui::Label& zelle = lblEl(i);
        zelle.setCaption(sortierung.startreihe()[static_cast<std::size_t>(i - 1)]);
        zelle.setBackColor(Palette().zelle);
        zelle.setAccessibleDescription("");
    }
    lblVergleich.setVisible(false);
    lblSortiert.setVisible(false);
    // No step sets these before the first pass ends: they stand as the sort found them.
    lblSortiert.setLeft(vorgefunden_.bannerLinks);
    lblSortiert.setWidth(vorgefunden_.bannerBreite);
    lblSortiert.setAccessibleDescription(vorgefunden_.bannerBeschreibung);
    lblTausch.setCaption(vorgefunden_.tausch);
}

void frmZahlenreigen::ModusZeigen(bubblesort::Modus modus) {
    if (ModusDerKnoepfe() == modus)
        return;
    if (modus == bubblesort::Modus::Optimiert) {
        optOptimiert.setValue(true);
        menDatenSortmodusRekursiv.setChecked(false);
        return;
    }
    optNormal.setValue(true);
    menDatenSortmodusRekursiv.setEnabled(true);
    menDatenSortmodusRekursiv.setChecked(vorgefunden_.rekursivMarke);
    chkRekursiv.setValue(modus == bubblesort::Modus::Rekursiv ? ui::CheckBox::Checked
                                                              : ui::CheckBox::Unchecked);
}

void frmZahlenreigen::SchrittZurueckFreigeben() {
    const bool frei = lauf_.laeuft() ? lauf_.zurueckMoeglich() : ReiheWieSortiert();
    if (menDatenSchrittZurueck.enabled() != frei)
        menDatenSchrittZurueck.setEnabled(frei);
}

// Until new data are chosen or confirmed.
bool frmZahlenreigen::ReiheWieSortiert() const {
    return lauf_.vorhanden() && lauf_.haltepunkt() > 0 && !cmdSort.enabled() &&
           !fraEingabe.visible();
}
