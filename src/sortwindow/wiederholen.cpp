// "&Wiederholen": the row as it stood when the last sort began, ready to be sorted again in
// whatever mode and speed is chosen now. "&Neue Daten" and the prepared rows lock it until
// the next sort, which has a row of its own.
#include "catalog/catalog.h"
#include "farben.h"
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

#include <string>

using namespace modZahlenreigen;

void frmZahlenreigen::menDatenWiederholen_Click() {
    if (lauf_.laeuft() || !lauf_.vorhanden() ||
        lauf_.sortierung().startreihe().size() != static_cast<std::size_t>(einstellungen.Anzahl))
        return;
    ZellenAufIhrePlaetze();
    for (std::int32_t i = 1, anzahl = einstellungen.Anzahl; i <= anzahl; ++i) {
        lblEl(i).setCaption(lauf_.sortierung().startreihe()[static_cast<std::size_t>(i - 1)]);
        lblEl(i).setBackColor(Palette().zelle);
        lblEl(i).setAccessibleDescription("");
    }
    lblSortiert.setVisible(false);
    lblVergleich.setVisible(false);
    lblInfo.setCaption("");
    ZaehlerLoeschen();
    cmdSort.setEnabled(true);
    menDatenSortieren.setEnabled(true);
    EinzelschrittFreigeben();
    // The cells are back but say nothing as they come. %1$s the row, its values one blank
    // apart.
    std::string reihe;
    for (const std::string& wert : lauf_.sortierung().startreihe())
        reihe += (reihe.empty() ? "" : " ") + (wert.empty() ? catalog::tr("(leer)") : wert);
    lblInfo.announce(catalog::tr("Reihe wie zu Beginn: %1$s", {reihe}));
}

// An exchange may leave a cell a twip left of its place; sort after sort of one row would add
// these up. The row is set up as a build sets it up.
void frmZahlenreigen::ZellenAufIhrePlaetze() {
    lblEl(1).setLeft(static_cast<float>(einstellungen.AbstandX));
    txtEl(1).setLeft(lblEl(1).left());
    for (std::int32_t i = 2, anzahl = einstellungen.Anzahl; i <= anzahl; ++i) {
        lblEl(i).setLeft(lblEl(i - 1).left() + static_cast<float>(einstellungen.SchrittX));
        txtEl(i).setLeft(lblEl(i).left());
    }
}

void frmZahlenreigen::WiederholenSperren() {
    if (menDatenWiederholen.enabled())
        menDatenWiederholen.setEnabled(false);
}
