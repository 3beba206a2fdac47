// The window as it stands before its load reaction: the picture box with its one design-time
// bar, the row of buttons below it, the focus order and the reactions.
#include "catalog/catalog.h"
#include "frmgrafisch.h"

namespace {

// Full red, with the red part in the lowest byte, as Rot returns it. It lasts only until the load
// reaction draws the first set and ZeichneBalken colours the bar by its value.
constexpr ui::Color kRot = 0x000000FF;

// The picture box ends at 6195, so the row starts 105 below it; with a height of 375 it ends at
// 6675, which leaves 60 before the counts line at 6735.
constexpr float kKnopfzeile = 6300;
constexpr float kKnopfhoehe = 375;
constexpr float kSchmal = 1155;
constexpr float kBreit = 1575;
// The counts line is written as large as the sorting window's panel.
constexpr double kZeilenschrift = 9.75;

} // namespace

using catalog::tr;

// The sorting window is held by reference and must outlive this one, since "&Ok" shows it again.
// The layout has to be complete before the load reaction runs, because Form_Load measures from the
// first bar.
frmGrafisch::frmGrafisch(ui::Form& sortierfenster)
    : ui::Form("frmGrafisch"), sortierfenster_(sortierfenster) {
    layOutControls();
    setFocusOrder({&cmdOk, &picAnzeige, &cmdNeu, &cmdSort, &cmdAlt2, &cmdAlt1, &cmdAlteWerte});
    wireReactions();
}

void frmGrafisch::layOutControls() {
    setCaption(tr(kTitel));
    setClientSize(kInnenbreite, kInnenhoehe);
    // Its only way back is "&Ok".
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);

    picAnzeige.setAccessibleName(tr("Balken"));
    picAnzeige.place(0, 0, 10575, 6195);
    picAnzeige.setBorderStyle(ui::BorderStyle::FixedSingle);

    // Form_Load places bars 2 to 100 from this one's x and border width: 5 pixels and a gap of 2
    // make steps of 7 pixels. At 15 twips a pixel that is 105 twips, so bar 100 stands at 60 + 99
    // * 105 = 10455, still inside the box.
    ui::Line& ersterBalken = linEL(1);
    ersterBalken.setX1(60);
    ersterBalken.setY1(60);
    ersterBalken.setX2(60);
    ersterBalken.setY2(Grundlinie);
    ersterBalken.setBorderColor(kRot);
    ersterBalken.setBorderWidth(5);

    cmdNeu.setCaption(tr("&Neue Werte"));
    cmdNeu.place(60, kKnopfzeile, kSchmal, kKnopfhoehe);
    cmdAlteWerte.setCaption(tr("&Alte Werte"));
    cmdAlteWerte.place(1260, kKnopfzeile, kSchmal, kKnopfhoehe);
    // SortierenBeenden enables it, so it stays unusable until a first run has ended.
    cmdAlteWerte.setEnabled(false);
    // SortierenBeginnen takes the name of the run from the button's caption, so a changed text
    // here also changes the window title, the counts line and the protocol.
    cmdSort.setCaption(tr("Original &Bubblesort"));
    cmdSort.place(3660, kKnopfzeile, kBreit, kKnopfhoehe);
    cmdAlt1.setCaption(tr("Alternative &1"));
    cmdAlt1.place(5280, kKnopfzeile, kBreit, kKnopfhoehe);
    cmdAlt2.setCaption(tr("Alternative &2"));
    cmdAlt2.place(6900, kKnopfzeile, kBreit, kKnopfhoehe);
    cmdOk.setCaption(tr("&Ok"));
    cmdOk.place(9420, kKnopfzeile, kSchmal, kKnopfhoehe);

    // Below the buttons, over the whole width: it covers neither the bars nor a button.
    lblZaehler.setAccessibleName(tr("Z\u00E4hlerstand"));
    lblZaehler.place(60, 6735, 10515, 255);
    lblZaehler.setFont(ui::Font{ui::kSansSerif, kZeilenschrift, true});
    FarbenZeigen(false);

    menBalken.setCaption(tr("Balken"));
    // Only a set that has been sorted can be brought back.
    menBalkenNochEinmal.setCaption(tr("Dieselben Balken noch einmal"));
    // LaufWert is all zeros until a run begins, and bringing it back would draw bars of no height;
    // LaufEndet enables the entry.
    menBalkenNochEinmal.setEnabled(false);
    menBalkenTrenner.setCaption("-");
    menBalkenAufsteigend.setCaption(tr("aufsteigend"));
    menBalkenAbsteigend.setCaption(tr("absteigend"));
    menBalkenErsteZweiVertauscht.setCaption(tr("die ersten zwei vertauscht"));
    menBalkenKleinsterRechts.setCaption(tr("kleinster Wert ganz rechts"));
    menBalkenGroessterLinks.setCaption(tr("gr\u00F6\u00DFter Wert ganz links"));
    menBalkenProtokollTrenner.setCaption("-");
    menBalkenProtokoll.setCaption(tr("&Protokoll"));
    menBalkenProtokoll.setShortcut("F9");
    menBalkenVollbildTrenner.setCaption("-");
    menBalkenVollbild.setCaption(tr("&Vollbild"));
    menBalkenVollbild.setShortcut("F11");
}

void frmGrafisch::wireReactions() {
    onLoad([this] { Form_Load(); });
    onCloseRequest([this] { Form_QueryUnload(); });
    onHelpKey([this] { Form_Hilfetaste(); });
    cmdNeu.onClick([this] { cmdNeu_Click(); });
    cmdAlteWerte.onClick([this] { cmdAlteWerte_Click(); });
    cmdOk.onClick([this] { cmdOk_Click(); });
    cmdSort.onClick([this] { cmdSort_Click(); });
    cmdAlt1.onClick([this] { cmdAlt1_Click(); });
    cmdAlt2.onClick([this] { cmdAlt2_Click(); });
    menBalkenNochEinmal.onClick([this] { menBalkenNochEinmal_Click(); });
    menBalkenAufsteigend.onClick([this] { menBalkenBeispiel_Click(Beispiel::Aufsteigend); });
    menBalkenAbsteigend.onClick([this] { menBalkenBeispiel_Click(Beispiel::Absteigend); });
    menBalkenErsteZweiVertauscht.onClick(
        [this] { menBalkenBeispiel_Click(Beispiel::ErsteZweiVertauscht); });
    menBalkenKleinsterRechts.onClick(
        [this] { menBalkenBeispiel_Click(Beispiel::KleinsterRechts); });
    menBalkenGroessterLinks.onClick([this] { menBalkenBeispiel_Click(Beispiel::GroessterLinks); });
    menBalkenProtokoll.onClick([this] { menBalkenProtokoll_Click(); });
    // This entry toggles, while the escape reaction only switches off; both go through
    // VollbildSetzen, which keeps the check mark in step.
    menBalkenVollbild.onClick([this] { menBalkenVollbild_Click(); });
    onFullScreenEscape([this] { VollbildSetzen(false); });
}
