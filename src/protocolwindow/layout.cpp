// The protocol window as it stands before it is first shown: the table, the three buttons
// below it, the focus order and the reactions.
#include "catalog/catalog.h"
#include "frmprotokoll.h"
#include "ui/platform.h"

#include <algorithm>

namespace {

constexpr float kRand = 60;
// From the button row's top to the window's lower edge, and from the table to the buttons.
constexpr float kKnopfzeileUnten = 510;
constexpr float kKnopfabstand = 90;
constexpr float kKnopfbreite = 1335;
constexpr float kKnopfhoehe = 375;
constexpr double kTabellenschrift = 9.75;

} // namespace

using catalog::tr;

frmProtokoll::frmProtokoll(const ui::Form& nachbar) : ui::Form("frmProtokoll") {
    setPlacedBeside(&nachbar);
    layOutControls();
    setFocusOrder({&grdProtokoll, &cmdKopieren, &cmdSpeichern, &cmdDrucken});
    wireReactions();
}

void frmProtokoll::layOutControls() {
    setCaption(tr(kTitel));
    setClientSize(kInnenbreite, kInnenhoehe);
    setMinButton(false);
    setMaxButton(false);

    grdProtokoll.setAccessibleName(tr(kTitel));
    grdProtokoll.place(kRand, kRand, kInnenbreite - 2 * kRand,
                       kInnenhoehe - kKnopfzeileUnten - kKnopfabstand - kRand);
    grdProtokoll.setFont(ui::sansSerif(kTabellenschrift));
    // The column headers: what happened, the values after it, and what it cost.
    grdProtokoll.setColumns({{tr("Vorgang"), ui::Alignment::Left},
                             {tr("Werte"), ui::Alignment::Left},
                             {tr("Vergleiche"), ui::Alignment::Right},
                             {tr("Vertauschungen"), ui::Alignment::Right}});

    cmdKopieren.setCaption(tr("&Kopieren"));
    const float knopfzeile = kInnenhoehe - kKnopfzeileUnten;
    cmdKopieren.place(60, knopfzeile, kKnopfbreite, kKnopfhoehe);
    cmdSpeichern.setCaption(tr("&Speichern\u2026"));
    cmdSpeichern.place(1455, knopfzeile, kKnopfbreite, kKnopfhoehe);
    cmdDrucken.setCaption(tr("&Drucken\u2026"));
    cmdDrucken.place(2850, knopfzeile, kKnopfbreite, kKnopfhoehe);
    KnoepfeFreigeben();
}

void frmProtokoll::wireReactions() {
    // Closing puts the protocol away; it keeps its lines for the next showing.
    onCloseBox([this] { hide(); });
    onHelpKey([this] { Form_Hilfetaste(); });
    cmdKopieren.onClick([this] { cmdKopieren_Click(); });
    cmdSpeichern.onClick([this] { cmdSpeichern_Click(); });
    cmdDrucken.onClick([this] { cmdDrucken_Click(); });
}

void frmProtokoll::Oeffnen(const ui::Form& von) {
    if (visible()) {
        bringToFront();
        return;
    }
    setPlacedBeside(&von);
    Einpassen();
    show();
}

void frmProtokoll::Einpassen() {
    const ui::Platform& plattform = ui::platform();
    const int prozent = viewPercent();
    // Beside the window it belongs to rather than over it, as long as it stays of use.
    const ui::WindowMeasure voll{kInnenbreite, kInnenhoehe, false};
    const ui::WindowMeasure daneben =
        placedBeside() ? plattform.roomBeside(*placedBeside(), voll,
                                              {kKleinsteBreite, kKleinsteHoehe, false}, prozent)
                       : voll;
    // In whole pixels of the screen, from the size the window is made at down.
    auto groesste = [&](float gewuenscht, float kleinste, float proPixel, auto passt) {
        float laenge = gewuenscht;
        while (laenge > kleinste && !passt(laenge))
            laenge = std::max(kleinste, laenge - proPixel);
        return laenge;
    };
    const float breite =
        groesste(kInnenbreite, kKleinsteBreite, plattform.twipsPerPixelX(), [&](float b) {
            return b <= daneben.clientWidth &&
                   plattform.fitsOnScreen({b, kKleinsteHoehe, false}, prozent);
        });
    const float hoehe =
        groesste(kInnenhoehe, kKleinsteHoehe, plattform.twipsPerPixelY(), [&](float h) {
            return h <= daneben.clientHeight && plattform.fitsOnScreen({breite, h, false}, prozent);
        });
    if (breite == clientWidth() && hoehe == clientHeight())
        return;
    setClientSize(breite, hoehe);
    grdProtokoll.place(kRand, kRand, breite - 2 * kRand,
                       hoehe - kKnopfzeileUnten - kKnopfabstand - kRand);
    for (ui::CommandButton* knopf : {&cmdKopieren, &cmdSpeichern, &cmdDrucken})
        knopf->setTop(hoehe - kKnopfzeileUnten);
}
