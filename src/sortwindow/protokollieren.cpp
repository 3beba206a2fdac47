// What a sort of the row writes into the protocol: its start row and mode, a line at the end
// of each pass with the row it left and what the pass cost, and the totals. In the recursive
// mode a line names each call by its depth, indented, and the n cells it sorts; the optimised
// mode names the pass without an exchange that ended the sort.
#include "catalog/catalog.h"
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

#include <cstddef>
#include <string>
#include <vector>

using namespace modZahlenreigen;

std::string frmZahlenreigen::ZeileAlsText() const {
    const std::string leer = catalog::tr("(leer)");
    return ImBlick().zeile(leer);
}

Protokollzeile frmZahlenreigen::ZeileSeitDerLetzten(std::string vorgang) {
    const bubblesort::Bubblesort& modell = ImBlick().modell;
    Protokollzeile zeile{std::move(vorgang), ZeileAlsText(),
                         modell.vergleiche() - protokollierteVergleiche_,
                         modell.vertauschungen() - protokollierteVertauschungen_};
    protokollierteVergleiche_ = modell.vergleiche();
    protokollierteVertauschungen_ = modell.vertauschungen();
    return zeile;
}

void frmZahlenreigen::DurchlaufProtokollieren(const bubblesort::Schritt& ende) {
    // A pass of the recursion is its call's.
    if (ende.tiefe > 0) {
        AufrufProtokollieren(ende);
        return;
    }
    const bubblesort::Bubblesort& modell = imSpiel_->modell;
    const std::string nummer = std::to_string(modell.zustand().durchlaeufe);
    // The optimised driver stops after the first pass that exchanged nothing.
    const bool letzter = imSpiel_->optimiert() && !ende.tauschen;
    Protokollieren(
        ZeileSeitDerLetzten(letzter ? catalog::tr("Durchlauf %1$s, ohne Tausch: Ende", {nummer})
                                    : catalog::tr("Durchlauf %1$s", {nummer})));
}

void frmZahlenreigen::AufrufProtokollieren(const bubblesort::Schritt& schritt) {
    const std::string einzug(static_cast<std::size_t>(2 * (schritt.tiefe - 1)), ' ');
    Protokollieren(ZeileSeitDerLetzten(
        einzug + catalog::tr("Aufruf in Tiefe %1$s, n = %2$s",
                             {std::to_string(schritt.tiefe), std::to_string(schritt.grenze + 1)})));
}

// A sort run again from its start for a step back writes its lines anew, each in the place it
// took the first time: a line another window wrote meanwhile stays after the lines before it.
void frmZahlenreigen::Protokollieren(Protokollzeile zeile) {
    if (geschriebeneZeilen_ < zeilenDesSorts_.size()) {
        Protokollfenster.Ersetzen(zeilenDesSorts_[geschriebeneZeilen_], std::move(zeile));
    } else {
        zeilenDesSorts_.push_back(Protokollfenster.Zeilenzahl());
        Protokollfenster.Eintragen(std::move(zeile));
    }
    ++geschriebeneZeilen_;
}

// Back at the pause point the step back went to: the lines the sort wrote after it are taken
// back, and the sort writes them again as it goes on.
void frmZahlenreigen::SpaetereZeilenAustragen() {
    if (geschriebeneZeilen_ >= zeilenDesSorts_.size())
        return;
    std::vector<std::size_t> spaetere(zeilenDesSorts_.begin() +
                                          static_cast<std::ptrdiff_t>(geschriebeneZeilen_),
                                      zeilenDesSorts_.end());
    zeilenDesSorts_.resize(geschriebeneZeilen_);
    Protokollfenster.Austragen(std::move(spaetere));
}

void frmZahlenreigen::SortBeginnt() {
    geschriebeneZeilen_ = 0;
    TastaturAufWarten();
    WiederholenSperren();
    menDatenArbeitsblatt.setEnabled(false);
    menDatenBeispiele.setEnabled(false);

    protokollierteVergleiche_ = 0;
    protokollierteVertauschungen_ = 0;
    const bubblesort::Modus modus = lauf_.sortierung().modell.modus();
    const std::string name = modus == bubblesort::Modus::Optimiert ? catalog::tr("Start, optimiert")
                             : modus == bubblesort::Modus::Rekursiv
                                 ? catalog::tr("Start, normal rekursiv")
                                 : catalog::tr("Start, normal");
    Protokollieren({name, ZeileAlsText(), std::nullopt, std::nullopt});
}

void frmZahlenreigen::SortEndet() {
    const bubblesort::Bubblesort& modell = lauf_.sortierung().modell;
    Protokollieren(
        {catalog::tr("Summe"), ZeileAlsText(), modell.vergleiche(), modell.vertauschungen()});
    menDatenWiederholen.setEnabled(true);
    menDatenBeispiele.setEnabled(true);
    menDatenArbeitsblatt.setEnabled(true);
}

void frmZahlenreigen::menDatenProtokoll_Click() {
    Protokollfenster.Oeffnen(*this);
}
