// The sort drivers: one press of "&Sortieren" becomes a series of passes with a falling bound.
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"
#include "ui/text.h"

#include <cstdint>
#include <string>

using namespace modZahlenreigen;

// The row and the mode are kept as the sort begins: a step back runs it again from them.
void frmZahlenreigen::cmdSort_Click() {
    startreihe_ = Startreihe::merken(*this);
    zeilenDesSorts_.clear();
    SortierenMitSchrittZurueck(0);
}

// A step back begins the sort again here, so whatever a sort begins with belongs here too.
void frmZahlenreigen::SortierenVomStart() {
    haltepunkt_ = 0;
    vergleiche_ = 0;
    vertauschungen_ = 0;
    SortBeginnt();
    sortLaeuft_ = true;
    EinzelschrittFreigeben();
    optNormal.setEnabled(false);
    optOptimiert.setEnabled(false);
    chkRekursiv.setEnabled(false);
    if (optNormal.value())
        SortierenNormal();
    else
        SortierenOptimiert();
    optNormal.setEnabled(true);
    optOptimiert.setEnabled(true);
    chkRekursiv.setEnabled(true);
    sortLaeuft_ = false;
    // The last exchange may not have been shown yet: no yield came after it.
    ZaehlerZeigen();
    EinzelschrittFreigeben();
    SortEndet();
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
    if (Rekursiv) {
        SortierenRekursiv(Anzahl - 1);
    } else {
        bool getauscht = false;
        const std::int32_t erste = Anzahl - 1;
        for (std::int32_t k = erste; k >= 1; --k)
            Durchlauf(k, getauscht);
    }
    EndeMarkieren(true);
    lblInfo.setCaption("Sortieren beendet");
    lblInfo.announce("Sortieren beendet");
    Freigeben();
}

void frmZahlenreigen::SortierenRekursiv(std::int32_t k) {
    struct Tiefer {
        std::int32_t& tiefe;
        ~Tiefer() { --tiefe; }
    } tiefer{++rekursionstiefe_};
    if (k >= 1) {
        bool getauscht = false;
        Durchlauf(k, getauscht);
        SortierenRekursiv(k - 1);
    } else {
        AufrufProtokollieren(k);
    }
}

// Stops after the first pass that exchanges nothing, which may be one with k = 0.
void frmZahlenreigen::SortierenOptimiert() {
    Sperren();
    std::int32_t k = Anzahl - 1;
    bool getauscht = false;
    do {
        getauscht = false;
        lblTausch.setCaption(std::string("Noch nicht") + ui::kLineBreak + "getauscht");
        Durchlauf(k, getauscht);
        k = k - 1;
    } while (getauscht);
    EndeMarkieren(false);
    lblInfo.setCaption("Sortieren beendet");
    lblInfo.announce("Sortieren beendet");
    lblTausch.setCaption("");
    Freigeben();
}

// The optimised driver leaves the banner alone: its passes have shown it already.
void frmZahlenreigen::EndeMarkieren(bool bannerZeigen) {
    SortiertMarkieren(1, bannerZeigen);
}
