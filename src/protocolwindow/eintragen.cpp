// A line written into the protocol, written anew in its place, or taken back.
#include "frmprotokoll.h"

#include <string>

namespace {

// A missing count gives an empty cell, while a count of zero gives "0".
std::string Zahl(const std::optional<std::int64_t>& wert) {
    return wert ? std::to_string(*wert) : std::string();
}

ui::Table::Row Zellen(Protokollzeile zeile) {
    return {std::move(zeile.Vorgang), std::move(zeile.Werte), Zahl(zeile.Vergleiche),
            Zahl(zeile.Vertauschungen)};
}

} // namespace

void frmProtokoll::Eintragen(Protokollzeile zeile) {
    grdProtokoll.addRow(Zellen(std::move(zeile)));
    KnoepfeFreigeben();
}

// Unlike Eintragen and Austragen, this leaves the buttons alone, since a row rewritten in its
// place cannot make the table empty or non-empty.
void frmProtokoll::Ersetzen(std::size_t zeile, Protokollzeile neu) {
    grdProtokoll.setRow(zeile, Zellen(std::move(neu)));
}

void frmProtokoll::Austragen(std::vector<std::size_t> zeilen) {
    grdProtokoll.removeRows(std::move(zeilen));
    KnoepfeFreigeben();
}

void frmProtokoll::KnoepfeFreigeben() {
    const bool frei = !grdProtokoll.rows().empty();
    // cmdKopieren stands for all three buttons: they must be switched together, or this early
    // return would leave the other two in the wrong state.
    if (cmdKopieren.enabled() == frei)
        return;
    cmdKopieren.setEnabled(frei);
    cmdSpeichern.setEnabled(frei);
    cmdDrucken.setEnabled(frei);
}
