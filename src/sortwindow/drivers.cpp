// The sort drivers: one press of "&Sortieren" plays the model of the sort in the chosen mode to
// its end.
#include "catalog/catalog.h"
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"
#include "ui/text.h"

#include <cstdint>
#include <string>

using namespace modZahlenreigen;

// The row and the mode are kept as the sort begins: a step back draws it again from them.
void frmZahlenreigen::cmdSort_Click() {
    lauf_.beginnen(ZeileDerZellen(), ModusDerKnoepfe());
    vorgefunden_ = {lblSortiert.left(), lblSortiert.width(), lblSortiert.accessibleDescription(),
                    lblTausch.caption(), menDatenSortmodusRekursiv.checked()};
    zeilenDesSorts_.clear();
    SortierenVomStart();
}

void frmZahlenreigen::SortierenVomStart() {
    // However the sort is left, at its end or by the end of the program, time runs again and
    // the window draws.
    struct Aufraeumen {
        frmZahlenreigen& fenster;
        ~Aufraeumen() { fenster.RueckwegBeenden(); }
    } aufraeumen{*this};
    VomStartAn();
    lauf_.laufen(true);
    EinzelschrittFreigeben();
    optNormal.setEnabled(false);
    optOptimiert.setEnabled(false);
    chkRekursiv.setEnabled(false);
    if (lauf_.sortierung().modell.modus() == bubblesort::Modus::Optimiert)
        SortierenOptimiert();
    else
        SortierenNormal();
    optNormal.setEnabled(true);
    optOptimiert.setEnabled(true);
    chkRekursiv.setEnabled(true);
    lauf_.laufen(false);
    // The last exchange may not have been shown yet: no yield came after it.
    ZaehlerZeigen();
    EinzelschrittFreigeben();
    SortEndet();
}

void frmZahlenreigen::VomStartAn() {
    lauf_.vomStart();
    SortBeginnt();
    // The first time the sort finds its row so already.
    if (lauf_.aufDemRueckweg()) {
        RueckwegBeginnen();
        StartbildZeigen();
    }
}

std::vector<std::string> frmZahlenreigen::ZeileDerZellen() const {
    std::vector<std::string> zeile;
    for (std::int32_t i = 1, anzahl = einstellungen.Anzahl; i <= anzahl; ++i)
        zeile.push_back(lblEl(i).caption());
    return zeile;
}

bubblesort::Modus frmZahlenreigen::ModusDerKnoepfe() const {
    if (!optNormal.value())
        return bubblesort::Modus::Optimiert;
    return Rekursiv ? bubblesort::Modus::Rekursiv : bubblesort::Modus::Normal;
}

// Nothing but these disabled controls keeps a second sort or new data out of a running sort.
void frmZahlenreigen::Sperren() {
    cmdNeu.setEnabled(false);
    cmdSort.setEnabled(false);
    menDatenNeu.setEnabled(false);
    menDatenSortieren.setEnabled(false);
    menDatenSortmodus.setEnabled(false);
}

// The sorted row cannot be sorted again until new data are confirmed: "&Sortieren" stays
// locked.
void frmZahlenreigen::Freigeben() {
    cmdNeu.setEnabled(true);
    menDatenNeu.setEnabled(true);
    menDatenSortmodus.setEnabled(true);
}

void frmZahlenreigen::SortierenNormal() {
    Sperren();
    if (Rekursiv)
        SortierenRekursiv(einstellungen.Anzahl - 1);
    else
        Spielen(bubblesort::Modus::Normal, einstellungen.Anzahl - 1);
    EndeMarkieren(true);
    Freigeben();
}

void frmZahlenreigen::SortierenRekursiv(std::int32_t k) {
    Spielen(bubblesort::Modus::Rekursiv, k);
}

// Stops after the first pass that exchanges nothing, which may be one with k = 0.
void frmZahlenreigen::SortierenOptimiert() {
    Sperren();
    Spielen(bubblesort::Modus::Optimiert, einstellungen.Anzahl - 1);
    EndeMarkieren(false);
    lblTausch.setCaption("");
    Freigeben();
}

// The optimised driver leaves the banner alone: its passes have shown it already.
void frmZahlenreigen::EndeMarkieren(bool bannerZeigen) {
    SortiertMarkieren(1, bannerZeigen);
    lblInfo.setCaption(catalog::tr("Sortieren beendet"));
    // The one line said late: where a menu, the manual or the graph window had the learner as
    // the sort ended, it is said once the learner is back, unless something new has begun.
    if (!lauf_.aufDemRueckweg())
        lblInfo.announceUntilHeard(catalog::tr("Sortieren beendet"));
}
