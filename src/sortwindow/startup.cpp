// Start-up: the layout metrics, the defaults chosen by selecting options in code, the first
// row; and the two speeds.
#include "catalog/catalog.h"
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"
#include "ui/number.h"
#include "ui/platform.h"

#include <cmath>

using namespace modZahlenreigen;

namespace {

// The banner is one line high: it shows as much of its text as its width allows, the word
// and then this.
const std::string kSortiertBannerZeichen =
    std::string(" + + + + + + + + + + + + + + + + + + + + + +") +
    " + + + + + + + + + + + + + + + + + + + + + + + + + + + + + + + + + + +" +
    "+ + + + + + + + + + + + + + + + + + + + + + + + + + + + + + + + ++ + +" +
    " + + + + + + + + + + +";

} // namespace

void frmZahlenreigen::Form_Load() {
    ui::Platform& plattform = ui::platform();
    // The manual in the chosen language where there is one, else the German one.
    plattform.setHelpFile(
        catalog::fileInLanguage(plattform.programFolder(), "Zahlenreigen", "hlp"));
    einstellungen.AbstandX = ui::toInt32(plattform.twipsPerPixelX() * 2.0);
    einstellungen.SchrittX = ui::toInt32(lblEl(1).width() + einstellungen.AbstandX);
    einstellungen.AbstandY = ui::toInt32(plattform.twipsPerPixelY() * 2.0);
    einstellungen.SchrittY = ui::toInt32(lblEl(1).height() + einstellungen.AbstandY);
    einstellungen.Pi = 4.0 * std::atan(1.0);

    GroesseWiederherstellen();
    ZuhoerenWiederherstellen();
    show();
    setLeft(10);
    lblVergleich.setVisible(false);
    lblEl(1).setLeft(static_cast<float>(einstellungen.AbstandX));
    txtEl(1).setLeft(lblEl(1).left());
    txtEl(1).setTop(lblEl(1).top());
    txtEl(1).setVisible(false);
    lblSortiert.setCaption(catalog::tr("Sortiert") + kSortiertBannerZeichen);
    einstellungen.Anzahl = 0;

    optkurz.setValue(true);
    cmdNeu.setEnabled(true);
    optZufall.setValue(true);
    optNormal.setValue(true);
    cmdNeu.setValue(true);

    fraEingabe.setVisible(false);
    cmdSort.setEnabled(true);
    menDatenSortieren.setEnabled(true);
    menDatenArbeitsblatt.setEnabled(true);
    EinzelschrittFreigeben();
    Pause = false;
    chkRekursiv.setValue(ui::CheckBox::Unchecked);
    cmdPause.setCaption(catalog::tr("&Warten"));
}

void frmZahlenreigen::optkurz_Click() {
    einstellungen.Verzoegerung = 4;
    einstellungen.Winkelschritt = 3;
}

void frmZahlenreigen::optlangsam_Click() {
    einstellungen.Verzoegerung = 80;
    einstellungen.Winkelschritt = 1;
}
