// The protocol window as it stands before it is first shown: the table, the three buttons
// below it, the focus order and the reactions.
#include "catalog/catalog.h"
#include "frmprotokoll.h"

namespace {

constexpr float kKnopfzeile = 4890;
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
    setClientSize(12900, 5400);
    setMinButton(false);
    setMaxButton(false);

    grdProtokoll.setAccessibleName(tr(kTitel));
    grdProtokoll.place(60, 60, 12780, 4740);
    grdProtokoll.setFont(ui::sansSerif(kTabellenschrift));
    // The column headers: what happened, the values after it, and what it cost.
    grdProtokoll.setColumns({{tr("Vorgang"), ui::Alignment::Left},
                             {tr("Werte"), ui::Alignment::Left},
                             {tr("Vergleiche"), ui::Alignment::Right},
                             {tr("Vertauschungen"), ui::Alignment::Right}});

    cmdKopieren.setCaption(tr("&Kopieren"));
    cmdKopieren.place(60, kKnopfzeile, kKnopfbreite, kKnopfhoehe);
    cmdSpeichern.setCaption(tr("&Speichern\u2026"));
    cmdSpeichern.place(1455, kKnopfzeile, kKnopfbreite, kKnopfhoehe);
    cmdDrucken.setCaption(tr("&Drucken\u2026"));
    cmdDrucken.place(2850, kKnopfzeile, kKnopfbreite, kKnopfhoehe);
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
