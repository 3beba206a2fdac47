// The pass plays the model of the sort: each step it takes is drawn, moved and explained, and
// the comparison's decision is the model's, made once.
#include "catalog/catalog.h"
#include "farben.h"
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"
#include "ui/number.h"
#include "ui/text.h"

#include <algorithm>
#include <cstdint>
#include <string>

using namespace modZahlenreigen;
using bubblesort::Schritt;

// The unit is read at every wait, so a speed chosen meanwhile applies from the next one on.
void frmZahlenreigen::WarteEinheiten(std::int32_t einheiten) {
    Zeit().warten(einheiten * einstellungen.Verzoegerung);
}

void frmZahlenreigen::Yield() {
    Zeit().zulassen();
}

modZahlenreigen::Takt& frmZahlenreigen::Zeit() {
    return rueckweg_ ? static_cast<Takt&>(rueckweg_->takt) : Echtzeit();
}

void frmZahlenreigen::Durchlauf(std::int32_t k, bool& getauscht) {
    Sortierung einDurchlauf = Sortierung::EinDurchlauf(ZeileDerZellen(), k);
    Spielen(einDurchlauf);
    if (einDurchlauf.modell.vertauschungen() > 0)
        getauscht = true;
}

void frmZahlenreigen::Spielen(bubblesort::Modus modus, std::int32_t ersteGrenze) {
    // A sort that runs plays the model it began with, in the mode it was begun in.
    if (lauf_.laeuft()) {
        Spielen(lauf_.sortierung());
        return;
    }
    Sortierung sortierung(ZeileDerZellen(), modus, ersteGrenze);
    Spielen(sortierung);
}

void frmZahlenreigen::Spielen(Sortierung& sortierung) {
    struct ImSpiel {
        Sortierung*& platz;
        Sortierung* vorher;
        ~ImSpiel() { platz = vorher; }
    } imSpiel{imSpiel_, imSpiel_};
    imSpiel_ = &sortierung;
    // A pass or sort played alone counts in its protocol lines from its own start.
    if (!lauf_.laeuft()) {
        protokollierteVergleiche_ = 0;
        protokollierteVertauschungen_ = 0;
    }
    for (;;) {
        // A step back cut the last step short: the sort is drawn again from its start.
        if (lauf_.vonVornVerlangt())
            VomStartAn();
        if (sortierung.modell.beendet())
            return;
        const Schritt schritt = sortierung.modell.naechsterSchritt();
        SchrittSpielen(schritt);
        if (sortierung.einDurchlauf() && schritt.art == Schritt::Art::DurchlaufEndet)
            return;
    }
}

void frmZahlenreigen::SchrittSpielen(const Schritt& schritt) {
    switch (schritt.art) {
    case Schritt::Art::DurchlaufBeginnt:
        // The optimised sort shows whether its pass has exchanged anything yet.
        if (imSpiel_->optimiert())
            lblTausch.setCaption(catalog::tr("Noch nicht") + ui::kLineBreak +
                                 catalog::tr("getauscht"));
        break;
    case Schritt::Art::Vergleich:
        VergleichSpielen(schritt.i, schritt.tauschen);
        break;
    case Schritt::Art::Tausch:
        TauschSpielen(schritt.i);
        break;
    case Schritt::Art::DurchlaufEndet:
        DurchlaufEndetSpielen(schritt);
        break;
    case Schritt::Art::Aufruf:
        if (schritt.grenze < 1)
            AufrufProtokollieren(schritt);
        break;
    case Schritt::Art::Rueckkehr:
    case Schritt::Art::Ende:
        break;
    }
}

void frmZahlenreigen::VergleichSpielen(std::int32_t i, bool tauschen) {
    const std::string& links = imSpiel_->wert(i);
    const std::string& rechts = imSpiel_->wert(i + 1);
    const std::string frage = catalog::tr("Vergleiche %1$s mit %2$s", {links, rechts});

    lblInfo.setCaption(frage);
    lblVergleich.setLeft(lblEl(i).left());
    lblVergleich.setTop(lblEl(i).top());
    // Behind cell i, so that the marker seems to come out of it.
    lblVergleich.zOrder(1);
    lblVergleich.setCaption(catalog::tr("%1$s ?", {links}));
    lblVergleich.setVisible(true);
    ZaehlerZeigen();
    WarteEinheiten(2);
    NachUnten(lblVergleich, einstellungen, Zeit());
    WarteEinheiten(2);
    NachRechts(lblVergleich, einstellungen, Zeit());
    WarteEinheiten(2);

    // A halt here shows the marker under cell i + 1, before anything is compared.
    Yield();
    if (!Anhalten(frage))
        return;

    // The marker and the colours say the model's decision, as the panel does: the right one is
    // the larger or they are equal, so it is coloured and the marker returns.
    if (!tauschen) {
        WarteEinheiten(2);
        NachLinks(lblVergleich, einstellungen, Zeit());
        lblVergleich.setCaption(catalog::tr("%1$s !", {links}));
        lblEl(i).setBackColor(Palette().zelle);
        lblEl(i + 1).setBackColor(Palette().zelleMarkiert);
        WarteEinheiten(2);
        Yield();
    }

    if (tauschen)
        lblInfo.setCaption(lblInfo.caption() + ui::kLineBreak +
                           catalog::tr("%1$s liegt hinter %2$s", {links, rechts}) + ui::kLineBreak +
                           catalog::tr("also: Tausch!"));
    else
        lblInfo.setCaption(lblInfo.caption() + ui::kLineBreak +
                           catalog::tr("%1$s liegt vor %2$s", {links, rechts}) + ui::kLineBreak +
                           catalog::tr("Tausch nicht notwendig"));
    // Heard once the decision stands: the whole comparison in one short line.
    const std::string entscheidung = Entscheidung(links, rechts, tauschen);
    Ansagen(lblInfo, entscheidung);
    if (!tauschen) {
        Yield();
        WarteEinheiten(30);
    }

    // A halt here leaves the explanation standing; its line has just been said.
    if (!Anhalten(entscheidung, true))
        return;
    Yield();

    WarteEinheiten(10);
    lblVergleich.setVisible(false);
    WarteEinheiten(2);
}

void frmZahlenreigen::Ansagen(ui::Component& wer, std::string zeile) {
    if (lauf_.aufDemRueckweg())
        return;
    // Halted, the learner sets the pace; after the end nothing waits to be shown.
    const std::int32_t zuhoeren =
        menAnsichtZuhoeren.checked() && imSpiel_ && !Pause ? Sprechdauer(zeile) : 0;
    wer.announce(std::move(zeile));
    // In slices of eight ticks, so that a key or a click is answered as at the speed's own
    // waits; "&Warten" or the pace turned off ends the wait.
    constexpr std::int32_t kScheibe = 125;
    for (std::int32_t rest = zuhoeren; rest > 0 && !Pause && menAnsichtZuhoeren.checked();
         rest -= kScheibe)
        Zeit().warten(std::min(rest, kScheibe));
}

std::string frmZahlenreigen::Entscheidung(const std::string& links, const std::string& rechts,
                                          bool tauschen) {
    return tauschen ? catalog::tr("%1$s hinter %2$s, Tausch", {links, rechts})
                    : catalog::tr("%1$s vor %2$s, kein Tausch", {links, rechts});
}

void frmZahlenreigen::TauschSpielen(std::int32_t i) {
    Tausch(i, i + 1);
    lblTausch.setCaption(ui::kLineBreak + catalog::tr("getauscht"));
    lblEl(i + 1).setBackColor(Palette().zelleMarkiert);
    lblEl(i).setBackColor(Palette().zelle);
    // A halt here comes only once the exchange is complete: the row shows it. %1$s is the
    // whole row as it stands now, its values separated by blanks.
    Anhalten(catalog::tr("getauscht: %1$s", {ReiheZumVorlesen()}));
}

void frmZahlenreigen::DurchlaufEndetSpielen(const Schritt& ende) {
    // The tail from k + 1 on is in its final order.
    SortiertMarkieren(ende.grenze + 1, true);
    DurchlaufProtokollieren(ende);
    // The banner has grown: said while the sort runs and between two single steps alike.
    Ansagen(lblInfo, DurchlaufFertig(ende));
}

std::string frmZahlenreigen::DurchlaufFertig(const Schritt& ende) const {
    const std::string nummer = std::to_string(imSpiel_->modell.zustand().durchlaeufe);
    // The optimised sort ends here; "Sortieren beendet" follows at once.
    if (imSpiel_->optimiert() && !ende.tauschen)
        // %1$s the number of the pass, which exchanged nothing.
        return catalog::tr("Durchlauf %1$s fertig, ohne Tausch", {nummer});
    // %1$s the number of the pass; %2$s the first cell of the sorted part, counted from 1.
    return catalog::tr("Durchlauf %1$s fertig, sortiert ab Zelle %2$s",
                       {nummer, std::to_string(ende.grenze + 1)});
}

void frmZahlenreigen::SortiertMarkieren(std::int32_t ab, bool bannerZeigen) {
    const std::int32_t letzte = einstellungen.Anzahl;
    for (std::int32_t j = ab; j <= letzte; ++j)
        lblEl(j).setBackColor(Palette().zelleMarkiert);
    lblSortiert.setLeft(lblEl(ab).left());
    if (bannerZeigen)
        lblSortiert.setVisible(true);
    lblSortiert.setWidth(lblEl(einstellungen.Anzahl).width() + lblEl(einstellungen.Anzahl).left() -
                         lblSortiert.left());
    SortiertAnsagen(ab);
}

void frmZahlenreigen::SortiertAnsagen(std::int32_t ab) {
    const std::int32_t letzte = einstellungen.Anzahl;
    for (std::int32_t j = ab; j <= letzte; ++j)
        lblEl(j).setAccessibleDescription(catalog::tr("sortiert"));
    lblSortiert.setAccessibleDescription(
        ab >= letzte
            ? catalog::tr("Zelle %1$s", {std::to_string(letzte)})
            : catalog::tr("Zelle %1$s bis %2$s", {std::to_string(ab), std::to_string(letzte)}));
}

void frmZahlenreigen::Tausch(std::int32_t i, std::int32_t j) {
    Drehtausch(lblEl(i), lblEl(j), einstellungen, Zeit());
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
