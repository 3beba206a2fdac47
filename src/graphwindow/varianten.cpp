// The three ways of sorting the bars. Each exchange removes exactly one pair out of order,
// so all three make the same number of exchanges on the same set, in different orders.
#include "catalog/catalog.h"
#include "frmgrafisch.h"
#include "module/modzahlenreigen.h"
#include "ui/accessible.h"

#include <cstdint>
#include <string>

void frmGrafisch::SortierenBeginnen(const ui::CommandButton& knopf) {
    // "Alternative &1" reads "Alternative 1", as the learner reads the button.
    verfahren_ = ui::spokenCaption(knopf.caption());
    cmdNeu.setEnabled(false);
    cmdOk.setEnabled(false);
    cmdAlteWerte.setEnabled(false);
    cmdSort.setEnabled(false);
    cmdAlt1.setEnabled(false);
    cmdAlt2.setEnabled(false);
    vergleiche_ = 0;
    vertauschungen_ = 0;
    LaufBeginnt();
}

// The sorted set stays unsortable until a set is made or brought back.
void frmGrafisch::SortierenBeenden() {
    BalkenBeschreiben();
    ZaehlerZeigen();
    // A listener hears the run's end with its counts; the bars move too fast for more.
    // %1$s the variant ("Alternative 1"), %2$s its counts ("7 Vergleiche, 3 Vertauschungen").
    picAnzeige.announce(
        catalog::tr("%1$s beendet, %2$s",
                    {verfahren_, modZahlenreigen::Zaehlerstand(vergleiche_, vertauschungen_)}));
    cmdNeu.setEnabled(true);
    cmdOk.setEnabled(true);
    cmdAlteWerte.setEnabled(true);
    LaufEndet();
}

bool frmGrafisch::Groesser(std::int32_t a, std::int32_t b) {
    ++vergleiche_;
    return Wert[a] > Wert[b];
}

// The alternatives compare up to a hundred thousand pairs between two exchanges without a
// yield: the caption follows only at the exchanges, where the window is painted anyway.
void frmGrafisch::Tauschen(std::int32_t a, std::int32_t b) {
    ++vertauschungen_;
    ZaehlerZeigen();
    TauschLinien(a, b);
}

void frmGrafisch::ZaehlerZeigen() {
    modZahlenreigen::ZaehlerImTitel(*this, catalog::tr(kTitel), verfahren_, vergleiche_,
                                    vertauschungen_);
    // The counts line as the caption, without the window's title: %1$s the variant that runs
    // ("Alternative 1"), %2$s the counts.
    modZahlenreigen::ZaehlerzeileSetzen(
        lblZaehler,
        catalog::tr("%1$s: %2$s",
                    {verfahren_, modZahlenreigen::Zaehlerstand(vergleiche_, vertauschungen_)}));
}

void frmGrafisch::ZaehlerLoeschen() {
    modZahlenreigen::ZaehlerAusDemTitel(*this, catalog::tr(kTitel));
    modZahlenreigen::ZaehlerzeileSetzen(lblZaehler, "");
}

// The plain bubble sort: 99 passes of shrinking length, always to the end.
void frmGrafisch::cmdSort_Click() {
    SortierenBeginnen(cmdSort);
    for (std::int32_t i = kBalken - 1; i >= 1; --i)
        for (std::int32_t j = 1; j <= i; ++j)
            if (Groesser(j, j + 1))
                Tauschen(j, j + 1);
    SortierenBeenden();
}

// Scans from the left and starts again at the left end after every exchange.
void frmGrafisch::cmdAlt1_Click() {
    SortierenBeginnen(cmdAlt1);
    std::int32_t i = 1;
    do {
        if (Groesser(i, i + 1)) {
            Tauschen(i, i + 1);
            i = 0;
        }
        i = i + 1;
    } while (i < kBalken);
    SortierenBeenden();
}

// Scans from the right and starts again at the right end after every exchange.
void frmGrafisch::cmdAlt2_Click() {
    SortierenBeginnen(cmdAlt2);
    std::int32_t i = kBalken;
    do {
        if (Groesser(i - 1, i)) {
            Tauschen(i, i - 1);
            i = kBalken + 1;
        }
        i = i - 1;
    } while (i > 1);
    SortierenBeenden();
}
