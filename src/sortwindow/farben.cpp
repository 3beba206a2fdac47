// "Kräftige Farben": the palette both windows show, chosen at any time, also in the middle of a
// sort, and remembered for the next start. A cell's state is its colour, so each cell takes the
// new colour of the state it is in: the sorted tail stays marked.
#include "farben.h"

#include "frmzahlenreigen.h"
#include "graphwindow/frmgrafisch.h"
#include "ui/platform.h"

namespace {

// Where the choice is kept from one run to the next; anything but this value is the classic
// palette.
constexpr const char* kFarbenMerken = "Ansicht/Farben";
constexpr const char* kKraeftigGemerkt = "kraeftig";
constexpr const char* kKlassischGemerkt = "klassisch";

} // namespace

const Farben& frmZahlenreigen::Palette() const {
    return kraeftigeFarben_ ? kKraeftig : kKlassisch;
}

void frmZahlenreigen::FarbenWiederherstellen() {
    kraeftigeFarben_ = ui::platform().rememberedSetting(kFarbenMerken) == kKraeftigGemerkt;
    menAnsichtKraeftigeFarben.setChecked(kraeftigeFarben_);
    if (kraeftigeFarben_)
        FarbenZeigen(kKlassisch);
}

void frmZahlenreigen::menAnsichtKraeftigeFarben_Click() {
    const Farben& vorher = Palette();
    kraeftigeFarben_ = !kraeftigeFarben_;
    menAnsichtKraeftigeFarben.setChecked(kraeftigeFarben_);
    ui::platform().rememberSetting(kFarbenMerken,
                                   kraeftigeFarben_ ? kKraeftigGemerkt : kKlassischGemerkt);
    FarbenZeigen(vorher);
}

void frmZahlenreigen::FarbenZeigen(const Farben& vorher) {
    const Farben& farben = Palette();
    // Every cell made so far, also those beyond the row: a new row copies cell 1.
    for (int i = 1; lblEl.exists(i); ++i) {
        ui::Label& zelle = lblEl(i);
        if (zelle.backColor() == vorher.zelleMarkiert)
            zelle.setBackColor(farben.zelleMarkiert);
        else if (zelle.backColor() == vorher.zelle)
            zelle.setBackColor(farben.zelle);
        zelle.setForeColor(farben.zellenschrift);
    }
    for (ui::Label* tafel : {&lblInfo, &lblTausch}) {
        tafel->setBackColor(farben.tafel);
        tafel->setForeColor(farben.tafelschrift);
    }
    lblSortiert.setBackColor(farben.banner);
    lblSortiert.setForeColor(farben.bannerschrift);
    lblVergleich.setBackColor(farben.marker);
    lblVergleich.setForeColor(farben.markerschrift);
    lblId(0).setForeColor(farben.widmungsschatten);
    lblId(1).setBackStyle(farben.widmungsstil);
    lblId(1).setBackColor(farben.widmungsgrund);
    lblId(1).setForeColor(farben.widmung);
    lblZaehler.setBackStyle(farben.zaehlerstil);
    lblZaehler.setBackColor(farben.zaehlergrund);
    lblZaehler.setForeColor(farben.zaehlerschrift);
    if (Grafikfenster)
        Grafikfenster->FarbenZeigen(kraeftigeFarben_);
}
