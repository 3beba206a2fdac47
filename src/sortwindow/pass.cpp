// One pass of bubble sort over the row, every step animated and explained; the exchange of
// two neighbouring cells.
#include "farben.h"
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"
#include "ui/number.h"
#include "ui/text.h"

#include <cstdint>
#include <string>

using namespace modZahlenreigen;

namespace {

// The unit is read at every wait, so a speed chosen meanwhile applies from the next one on.
void WarteEinheiten(std::int32_t einheiten) {
    Warten(einheiten * Verzoegerung);
}

void Yield() {
    EreignisseZulassen();
}

} // namespace

void frmZahlenreigen::Durchlauf(std::int32_t k, bool& getauscht) {
    for (std::int32_t i = 1; i <= k; ++i) {
        ++vergleiche_;
        lblInfo.setCaption("Vergleiche " + lblEl(i).caption() + " mit " + lblEl(i + 1).caption());
        lblVergleich.setLeft(lblEl(i).left());
        lblVergleich.setTop(lblEl(i).top());
        // Behind cell i, so that the marker seems to come out of it.
        lblVergleich.zOrder(1);
        lblVergleich.setCaption(lblEl(i).caption() + " ?");
        lblVergleich.setVisible(true);
        ZaehlerZeigen();
        WarteEinheiten(2);
        NachUnten(lblVergleich);
        WarteEinheiten(2);
        NachRechts(lblVergleich);
        WarteEinheiten(2);

        // A halt here shows the marker under cell i + 1, before anything is compared.
        Yield();
        Anhalten();

        // As plain texts: only the marker and the colours follow this comparison.
        if (lblEl(i).caption() <= lblEl(i + 1).caption()) {
            WarteEinheiten(2);
            NachLinks(lblVergleich);
            const std::string& frage = lblVergleich.caption();
            lblVergleich.setCaption(frage.substr(0, frage.size() - 2) + " !");
            lblEl(i).setBackColor(kWeiss);
            lblEl(i + 1).setBackColor(kHellblau);
            WarteEinheiten(2);
            Yield();
        }

        if (Sortierschluessel(lblEl(i).caption()) > Sortierschluessel(lblEl(i + 1).caption())) {
            lblInfo.setCaption(lblInfo.caption() + ui::kLineBreak + lblEl(i).caption() +
                               " liegt hinter " + lblEl(i + 1).caption() + ui::kLineBreak +
                               "also: Tausch!");
            // Heard once the decision stands: the whole comparison in one short line.
            lblInfo.announce(lblEl(i).caption() + " hinter " + lblEl(i + 1).caption() + ", Tausch");
        } else {
            lblInfo.setCaption(lblInfo.caption() + ui::kLineBreak + lblEl(i).caption() +
                               " liegt vor " + lblEl(i + 1).caption() + ui::kLineBreak +
                               "Tausch nicht notwendig");
            lblInfo.announce(lblEl(i).caption() + " vor " + lblEl(i + 1).caption() +
                             ", kein Tausch");
            Yield();
            WarteEinheiten(30);
        }

        // A halt here leaves the explanation standing.
        Anhalten();
        Yield();

        WarteEinheiten(10);
        lblVergleich.setVisible(false);
        WarteEinheiten(2);

        if (Sortierschluessel(lblEl(i).caption()) > Sortierschluessel(lblEl(i + 1).caption())) {
            Tausch(i, i + 1);
            ++vertauschungen_;
            getauscht = true;
            lblTausch.setCaption(std::string(ui::kLineBreak) + "getauscht");
            lblEl(i + 1).setBackColor(kHellblau);
            lblEl(i).setBackColor(kWeiss);
            // A halt here comes only once the exchange is complete.
            Anhalten();
        }
    }

    // The tail from k + 1 on is in its final order.
    SortiertMarkieren(k + 1, true);
    DurchlaufProtokollieren(k);
}

void frmZahlenreigen::SortiertMarkieren(std::int32_t ab, bool bannerZeigen) {
    const std::int32_t letzte = Anzahl;
    for (std::int32_t j = ab; j <= letzte; ++j)
        lblEl(j).setBackColor(kHellblau);
    lblSortiert.setLeft(lblEl(ab).left());
    if (bannerZeigen)
        lblSortiert.setVisible(true);
    lblSortiert.setWidth(lblEl(Anzahl).width() + lblEl(Anzahl).left() - lblSortiert.left());
    SortiertAnsagen(ab);
}

void frmZahlenreigen::SortiertAnsagen(std::int32_t ab) {
    const std::int32_t letzte = Anzahl;
    for (std::int32_t j = ab; j <= letzte; ++j)
        lblEl(j).setAccessibleDescription("sortiert");
    lblSortiert.setAccessibleDescription(ab >= letzte ? "Zelle " + std::to_string(letzte)
                                                      : "Zelle " + std::to_string(ab) + " bis " +
                                                            std::to_string(letzte));
}

void frmZahlenreigen::Tausch(std::int32_t i, std::int32_t j) {
    Drehtausch(lblEl(i), lblEl(j));
    TauschKorrektur(i, j);
}

// After the turn each cell stands at the other's place: the texts stay where they travelled
// to, the cells go back.
void frmZahlenreigen::TauschKorrektur(std::int32_t l, std::int32_t r) {
    const std::string beschriftung = lblEl(l).caption();
    lblEl(l).setCaption(lblEl(r).caption());
    lblEl(r).setCaption(beschriftung);
    const std::int32_t links = ui::toInt32(lblEl(l).left());
    lblEl(l).setLeft(lblEl(r).left());
    lblEl(r).setLeft(static_cast<float>(links));
}
