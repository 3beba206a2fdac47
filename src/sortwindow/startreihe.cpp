// The row and the mode a sort began with, kept so that a step back can run the sort again.
#include "startreihe.h"

#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

#include <cstddef>
#include <cstdint>

using namespace modZahlenreigen;

Startreihe Startreihe::merken(const frmZahlenreigen& f) {
    Startreihe start;
    for (std::int32_t i = 1, anzahl = Anzahl; i <= anzahl; ++i) {
        const ui::Label& zelle = f.lblEl(i);
        start.zeile.push_back(zelle.caption());
        start.zellen.push_back(
            {zelle.backColor(), zelle.left(), zelle.top(), zelle.accessibleDescription()});
    }
    start.modus = {f.optNormal.value(),
                   f.chkRekursiv.value(),
                   f.Rekursiv,
                   f.chkRekursiv.visible(),
                   f.lblTausch.visible(),
                   f.menDatenSortmodusNormal.checked(),
                   f.menDatenSortmodusOptimiert.checked(),
                   f.menDatenSortmodusRekursiv.checked(),
                   f.menDatenSortmodusRekursiv.enabled()};
    start.info = f.lblInfo.caption();
    start.tausch = f.lblTausch.caption();
    start.titel = f.caption();
    start.vergleich = {f.lblVergleich.left(), f.lblVergleich.top(), f.lblVergleich.caption(),
                       f.lblVergleich.visible()};
    start.banner = {f.lblSortiert.left(), f.lblSortiert.width(), f.lblSortiert.visible(),
                    f.lblSortiert.accessibleDescription()};
    return start;
}

void Startreihe::zurueckholen(frmZahlenreigen& f) const {
    // The mode first: its reactions chain into one another and into the panels, and what they
    // leave is then set as it stood. While a sort runs the mode cannot change, and these
    // writes change nothing.
    if (modus.normal)
        f.optNormal.setValue(true);
    else
        f.optOptimiert.setValue(true);
    f.chkRekursiv.setValue(modus.kasten);
    f.Rekursiv = modus.rekursiv;
    f.chkRekursiv.setVisible(modus.kastenSichtbar);
    f.lblTausch.setVisible(modus.tauschSichtbar);
    f.menDatenSortmodusNormal.setChecked(modus.markeNormal);
    f.menDatenSortmodusOptimiert.setChecked(modus.markeOptimiert);
    f.menDatenSortmodusRekursiv.setChecked(modus.markeRekursiv);
    f.menDatenSortmodusRekursiv.setEnabled(modus.rekursivWaehlbar);

    for (std::size_t n = 0; n < zeile.size(); ++n) {
        ui::Label& zelle = f.lblEl(static_cast<int>(n + 1));
        zelle.setCaption(zeile[n]);
        zelle.setBackColor(zellen[n].farbe);
        zelle.setLeft(zellen[n].links);
        zelle.setTop(zellen[n].oben);
        zelle.setAccessibleDescription(zellen[n].beschreibung);
    }
    f.lblInfo.setCaption(info);
    f.lblTausch.setCaption(tausch);
    f.setCaption(titel);
    f.lblVergleich.setLeft(vergleich.links);
    f.lblVergleich.setTop(vergleich.oben);
    f.lblVergleich.setCaption(vergleich.beschriftung);
    f.lblVergleich.setVisible(vergleich.sichtbar);
    f.lblSortiert.setLeft(banner.links);
    f.lblSortiert.setWidth(banner.breite);
    f.lblSortiert.setVisible(banner.sichtbar);
    f.lblSortiert.setAccessibleDescription(banner.beschreibung);
}
