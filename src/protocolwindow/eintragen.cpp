// A line written into the protocol.
#include "frmprotokoll.h"

#include <string>

namespace {

std::string Zahl(const std::optional<std::int64_t>& wert) {
    return wert ? std::to_string(*wert) : std::string();
}

} // namespace

void frmProtokoll::Eintragen(Protokollzeile zeile) {
    grdProtokoll.addRow({std::move(zeile.Vorgang), std::move(zeile.Werte), Zahl(zeile.Vergleiche),
                         Zahl(zeile.Vertauschungen)});
    KnoepfeFreigeben();
}

void frmProtokoll::Austragen(std::vector<std::size_t> zeilen) {
    grdProtokoll.removeRows(std::move(zeilen));
    KnoepfeFreigeben();
}

void frmProtokoll::KnoepfeFreigeben() {
    const bool frei = !grdProtokoll.rows().empty();
    if (cmdKopieren.enabled() == frei)
        return;
    cmdKopieren.setEnabled(frei);
    cmdSpeichern.setEnabled(frei);
    cmdDrucken.setEnabled(frei);
}
