// What a sort of the row writes into the protocol: its start row and mode, a line at the end
// of each pass with the row it left and what the pass cost, and the totals. In the recursive
// mode a line names each call by its depth, indented, and the n cells it sorts; the optimised
// mode names the pass without an exchange that ended the sort.
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

#include <string>

using namespace modZahlenreigen;

std::string frmZahlenreigen::ZeileAlsText() const {
    std::string zeile;
    for (std::int32_t i = 1, anzahl = Anzahl; i <= anzahl; ++i) {
        const std::string& wert = lblEl(i).caption();
        if (i > 1)
            zeile += ' ';
        zeile += wert.empty() ? std::string("(leer)") : wert;
    }
    return zeile;
}

Protokollzeile frmZahlenreigen::ZeileSeitDerLetzten(std::string vorgang) {
    Protokollzeile zeile{std::move(vorgang), ZeileAlsText(),
                         vergleiche_ - protokollierteVergleiche_,
                         vertauschungen_ - protokollierteVertauschungen_};
    protokollierteVergleiche_ = vergleiche_;
    protokollierteVertauschungen_ = vertauschungen_;
    return zeile;
}

void frmZahlenreigen::DurchlaufProtokollieren(std::int32_t k) {
    ++durchlaeufe_;
    // A pass of the recursion is its call's.
    if (rekursionstiefe_ > 0) {
        AufrufProtokollieren(k);
        return;
    }
    std::string vorgang = "Durchlauf " + std::to_string(durchlaeufe_);
    // The optimised driver stops after the first pass that exchanged nothing.
    if (modus_ == Modus::Optimiert && vertauschungen_ == protokollierteVertauschungen_)
        vorgang += ", ohne Tausch: Ende";
    Protokollieren(ZeileSeitDerLetzten(std::move(vorgang)));
}

void frmZahlenreigen::AufrufProtokollieren(std::int32_t k) {
    const std::string einzug(static_cast<std::size_t>(2 * (rekursionstiefe_ - 1)), ' ');
    Protokollieren(ZeileSeitDerLetzten(einzug + "Aufruf in Tiefe " +
                                       std::to_string(rekursionstiefe_) +
                                       ", n = " + std::to_string(k + 1)));
}

// A sort run again from its start for a step back writes its lines anew: those it wrote
// before go first.
void frmZahlenreigen::Protokollieren(Protokollzeile zeile) {
    zeilenDesSorts_.push_back(Protokollfenster.Zeilenzahl());
    Protokollfenster.Eintragen(std::move(zeile));
}

void frmZahlenreigen::SortBeginnt() {
    Protokollfenster.Austragen(std::move(zeilenDesSorts_));
    zeilenDesSorts_.clear();
    TastaturAufWarten();
    WiederholenSperren();
    menDatenBeispiele.setEnabled(false);

    modus_ = !optNormal.value() ? Modus::Optimiert : Rekursiv ? Modus::Rekursiv : Modus::Normal;
    durchlaeufe_ = 0;
    rekursionstiefe_ = 0;
    protokollierteVergleiche_ = vergleiche_;
    protokollierteVertauschungen_ = vertauschungen_;
    const char* name = modus_ == Modus::Optimiert  ? "Start, optimiert"
                       : modus_ == Modus::Rekursiv ? "Start, normal rekursiv"
                                                   : "Start, normal";
    Protokollieren({name, ZeileAlsText(), std::nullopt, std::nullopt});
}

void frmZahlenreigen::SortEndet() {
    Protokollieren(
        {"Summe", ZeileAlsText(), std::int64_t{vergleiche_}, std::int64_t{vertauschungen_}});
    menDatenWiederholen.setEnabled(true);
    menDatenBeispiele.setEnabled(true);
}

void frmZahlenreigen::menDatenProtokoll_Click() {
    Protokollfenster.show();
}
