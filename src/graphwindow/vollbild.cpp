// The bars alone on the screen for a projector: as large as the screen allows, centred, and
// back at the size and place they had.
#include "frmgrafisch.h"
#include "ui/platform.h"

void frmGrafisch::GroesseZeigen(int prozent) {
    groesse_ = prozent;
    if (!fullScreen())
        setViewPercent(prozent);
}

void frmGrafisch::menBalkenVollbild_Click() {
    VollbildSetzen(!fullScreen());
}

void frmGrafisch::VollbildSetzen(bool vollbild) {
    showFullScreen(vollbild, {kInnenbreite, kInnenhoehe, false}, groesse_);
    menBalkenVollbild.setChecked(vollbild);
}
