// The step back, "Schritt &zurück": the window goes back to the pause point before the one the
// sort is halted at. The sort keeps its state in the locals of its loops and calls, so rather
// than bring those back, it runs again from the row it began with, in the same mode, without
// time and with the window's drawing held, up to that pause point; there it halts as it halted
// the first time, and the window shows at once what it showed then.
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

#include <algorithm>
#include <cstdint>

using namespace modZahlenreigen;

namespace {

// Unwinds the halted sort up to its start. It passes through the pass and the drivers alone:
// it is thrown at a pause point, after the event loop has returned, and caught where the sort
// began.
struct SchrittZurueckVerlangt {
    std::int32_t ziel;
};

} // namespace

void frmZahlenreigen::SortierenMitSchrittZurueck(std::int32_t ziel) {
    // However the sort is left, at its end or by the end of the program, time runs again and
    // the window draws.
    struct Aufraeumen {
        frmZahlenreigen& fenster;
        ~Aufraeumen() { fenster.NachspielenBeenden(); }
    } aufraeumen{*this};
    for (;;) {
        if (ziel > 0)
            NachspielenBeginnen(ziel);
        try {
            SortierenVomStart();
            return;
        } catch (const SchrittZurueckVerlangt& verlangt) {
            ziel = verlangt.ziel;
        }
    }
}

void frmZahlenreigen::NachspielenBeginnen(std::int32_t ziel) {
    // Held already when a replay has to begin once more.
    if (!zeichnungGehalten_)
        zeichnungGehalten_.emplace(*this);
    ziel_ = ziel;
    Nachspielen = true;
    startreihe_->zurueckholen(*this);
}

void frmZahlenreigen::NachspielenBeenden() {
    Nachspielen = false;
    ziel_ = 0;
    zeichnungGehalten_.reset();
}

bool frmZahlenreigen::HaltepunktUebergehen() {
    ++haltepunkt_;
    if (ziel_ == 0)
        return false;
    if (haltepunkt_ < ziel_)
        return true;
    // Asked meanwhile to go back further than this run has come: once more from the start.
    if (haltepunkt_ > ziel_)
        throw SchrittZurueckVerlangt{ziel_};
    // The window stands as it stood here the first time. What the halt here changes (the
    // counts, the step back) is drawn together with the rest, so each control changes once.
    ziel_ = 0;
    if (Pause)
        ZaehlerZeigen();
    angehalten_ = Pause;
    SchrittZurueckFreigeben();
    NachspielenBeenden();
    return false;
}

void frmZahlenreigen::ZurueckWennVerlangt() {
    if (zurueck_ == 0)
        return;
    const std::int32_t ziel = std::max(1, haltepunkt_ - zurueck_);
    zurueck_ = 0;
    throw SchrittZurueckVerlangt{ziel};
}

void frmZahlenreigen::menDatenSchrittZurueck_Click() {
    if (sortLaeuft_) {
        if (ziel_ > 1)
            // On its way back already: one pause point further.
            --ziel_;
        else if (angehalten_ && schritt_)
            // A step forward asked for at this halt, and back again: the sort stays.
            schritt_ = false;
        else if (angehalten_ && haltepunkt_ - zurueck_ > 1)
            ++zurueck_;
        // Otherwise the sort runs between two pause points, or stands at its first.
        SchrittZurueckFreigeben();
    } else if (ReiheWieSortiert()) {
        // Back into the sort that has ended, halted at its last pause point.
        if (!Pause)
            cmdPause.setValue(true);
        SortierenMitSchrittZurueck(haltepunkt_);
    }
}

bool frmZahlenreigen::SchrittZurueckAufgehoben() {
    if (zurueck_ == 0)
        return false;
    --zurueck_;
    SchrittZurueckFreigeben();
    return true;
}

void frmZahlenreigen::SchrittZurueckFreigeben() {
    bool frei;
    if (sortLaeuft_)
        frei = ziel_ > 0 ? ziel_ > 1 : angehalten_ && haltepunkt_ - zurueck_ > 1;
    else
        frei = ReiheWieSortiert();
    if (menDatenSchrittZurueck.enabled() != frei)
        menDatenSchrittZurueck.setEnabled(frei);
}

// Until new data are chosen or confirmed.
bool frmZahlenreigen::ReiheWieSortiert() const {
    return startreihe_ && haltepunkt_ > 0 && !cmdSort.enabled() && !fraEingabe.visible();
}
