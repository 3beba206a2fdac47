// The colours of the window besides the bars, classic or strong for a projector; the sorting
// window chooses them for both windows at once.
#include "balkenfarben.h"
#include "frmgrafisch.h"

void frmGrafisch::FarbenZeigen(bool kraeftig) {
    const Balkenfarben& farben = kraeftig ? kBalkenKraeftig : kBalkenKlassisch;
    picAnzeige.setBackColor(farben.grund);
    lblZaehler.setBackStyle(farben.zaehlerstil);
    lblZaehler.setBackColor(farben.zaehlergrund);
    lblZaehler.setForeColor(farben.zaehlerschrift);
}
