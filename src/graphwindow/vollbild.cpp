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
    if (vollbild == fullScreen())
        return;
    // The window takes the screen before it grows, and shrinks before it gives it back, so
    // that it never stands larger than the screen where it stood.
    if (vollbild) {
        setFullScreen(true);
        setViewPercent(ui::platform().fullScreenPercent({kInnenbreite, kInnenhoehe, false}));
    } else {
        setViewPercent(groesse_);
        setFullScreen(false);
    }
    menBalkenVollbild.setChecked(vollbild);
}
