// The window as it stands before its load reaction: every control at its place, with its
// look, the menu bar, the focus order and the reactions.
#include "farben.h"
#include "frmzahlenreigen.h"
#include "graphwindow/frmgrafisch.h"
#include "icon.h"

#include <string>

namespace {

constexpr ui::Color kDunkelblau = 0x00C00000;
constexpr ui::Color kGelb = 0x0000FFFF;
constexpr ui::Color kHellgelb = 0x0080FFFF;
constexpr ui::Color kRot = 0x000000FF;
constexpr double kTabellenschrift = 9.75;

// The program's name and year; the dark copy shows along the upper left edges of the white.
constexpr const char* kWidmung = "Zahlenreigen \u00A9 2005";

void rahmenlos(ui::Frame& frame, const char* caption) {
    frame.setCaption(caption);
    frame.setBorderStyle(ui::BorderStyle::None);
}

} // namespace

frmZahlenreigen::frmZahlenreigen() : ui::Form("frmZahlenreigen") {
    lblId.addDesignElement(1);
    layOutControls();
    buildMenus();
    AnsichtEinrichten();
    setFocusOrder({&txtEl(1), &cmdGrafisch, &optlangsam, &optkurz, &cmdOk, &optEingabe, &optZufall,
                   &optOptimiert, &optNormal, &cmdEnde, &cmdNeu, &cmdSort, &cmdPause,
                   &chkRekursiv});
    wireReactions();
}

// Out of line, where the graph window it may own is known.
frmZahlenreigen::~frmZahlenreigen() = default;

void frmZahlenreigen::layOutControls() {
    setCaption(kTitel);
    setClientSize(11790, 3270);
    setMinButton(false);
    setMaxButton(false);
    setIcon(BalkenIcon());

    Frame3.place(60, 1140, 5535, 2055);
    rahmenlos(Frame3, "");

    chkRekursiv.setCaption("&Rekursiv");
    chkRekursiv.place(3300, 180, 1035, 195);
    chkRekursiv.setValue(ui::CheckBox::Grayed);

    cmdPause.setCaption("&Pause");
    cmdPause.place(4680, 1020, 855, 315);
    cmdSort.setCaption("&Sortieren");
    cmdSort.place(2100, 120, 915, 315);
    cmdNeu.setCaption("&Neue Daten");
    cmdNeu.place(60, 660, 1095, 315);
    cmdNeu.setEnabled(false);
    cmdEnde.setCaption("&Ende");
    cmdEnde.place(4620, 1740, 855, 315);

    rahmenlos(Frame1, "Frame1");
    // The option groups are named for a screen reader, which says the name on entering one.
    Frame1.setAccessibleName("Modus");
    Frame1.place(1080, 0, 975, 495);
    optNormal.setCaption("normal");
    optNormal.place(0, 0, 915, 255);
    optOptimiert.setCaption("optimiert");
    optOptimiert.place(0, 240, 915, 255);

    rahmenlos(fraEingabe, "Frame1");
    fraEingabe.setAccessibleName("Daten");
    fraEingabe.place(1320, 540, 2175, 435);
    fraEingabe.setVisible(false);
    optZufall.setCaption("Zufallszahlen");
    optZufall.place(0, 0, 1275, 195);
    optEingabe.setCaption("Eingabe");
    optEingabe.place(0, 240, 915, 195);
    cmdOk.setCaption("&Ok");
    cmdOk.place(1440, 60, 615, 315);

    rahmenlos(Frame2, "Frame2");
    Frame2.setAccessibleName("Geschwindigkeit");
    Frame2.place(0, 0, 1035, 495);
    optkurz.setCaption("schnell");
    optkurz.place(0, 0, 915, 195);
    optlangsam.setCaption("langsam");
    optlangsam.place(0, 240, 915, 195);

    cmdGrafisch.setCaption("&Grafische Demo");
    cmdGrafisch.place(2880, 1740, 1515, 315);

    lblId(0).setCaption(kWidmung);
    lblId(0).place(60, 1860, 2835, 255);
    lblId(0).setBackStyle(ui::BackStyle::Transparent);
    lblId(0).setForeColor(ui::SystemColor::ButtonText);

    lblInfo.setAccessibleName("Erkl\u00E4rung");
    lblInfo.place(60, 1020, 2835, 795);
    lblInfo.setBackColor(kWeiss);
    lblInfo.setBorderStyle(ui::BorderStyle::FixedSingle);
    lblInfo.setFont(ui::sansSerif(kTabellenschrift));

    lblTausch.setAccessibleName("Tauschanzeige");
    lblTausch.place(2940, 1020, 1515, 555);
    lblTausch.setBackColor(kWeiss);
    lblTausch.setBorderStyle(ui::BorderStyle::FixedSingle);
    lblTausch.setAlignment(ui::Alignment::Center);
    lblTausch.setFont(ui::sansSerif(kTabellenschrift));

    lblId(1).setCaption(kWidmung);
    lblId(1).place(75, 1875, 2835, 255);
    lblId(1).setBackStyle(ui::BackStyle::Transparent);
    lblId(1).setForeColor(kWeiss);

    txtEl(1).setText("Wumpi");
    txtEl(1).place(1320, 480, 1215, 360);
    txtEl(1).setMaxLength(9);
    txtEl(1).setFont(ui::sansSerif(kTabellenschrift));

    lblEl(1).setCaption("00000");
    lblEl(1).place(60, 480, 1215, 360);
    lblEl(1).setBackColor(kHellblau);
    lblEl(1).setBorderStyle(ui::BorderStyle::FixedSingle);
    lblEl(1).setAlignment(ui::Alignment::Right);
    lblEl(1).setFont(ui::sansSerif(kTabellenschrift));

    lblSortiert.setCaption("Sortiert " + std::string(150, '<'));
    lblSortiert.setAccessibleName("Sortiert");
    lblSortiert.place(960, 840, 630, 240);
    lblSortiert.setBackColor(kDunkelblau);
    lblSortiert.setForeColor(kGelb);
    lblSortiert.setVisible(false);
    lblSortiert.setFont(ui::sansSerif(kTabellenschrift));

    lblVergleich.setCaption("00000");
    lblVergleich.setAccessibleName("Vergleichswert");
    lblVergleich.place(60, 120, 1215, 225);
    lblVergleich.setBackColor(kHellgelb);
    lblVergleich.setForeColor(kRot);
    lblVergleich.setAlignment(ui::Alignment::Right);
    lblVergleich.setFont(ui::sansSerif(kTabellenschrift));
}

void frmZahlenreigen::buildMenus() {
    menProgramm.setCaption("&Programm");
    menProgrammBeenden.setCaption("&Beenden");
    menDaten.setCaption("&Daten");
    menDatenNeu.setCaption("&Neu");
    menDatenBeispiele.setCaption("&Beispiele");
    menDatenBeispieleAufsteigend.setCaption("aufsteigend");
    menDatenBeispieleAbsteigend.setCaption("absteigend");
    menDatenBeispieleLetzteVertauscht.setCaption("die letzten zwei vertauscht");
    menDatenBeispieleKleinsterHinten.setCaption("kleinster Wert ganz hinten");
    menDatenBeispieleGroessterVorn.setCaption("gr\u00F6\u00DFter Wert ganz vorn");
    menDatenSortieren.setCaption("&Sortieren");
    // Only a row that has been sorted can be sorted again.
    menDatenWiederholen.setCaption("&Wiederholen");
    menDatenWiederholen.setShortcut("F5");
    menDatenWiederholen.setEnabled(false);
    menDatenEinzelschritt.setCaption("&Einzelschritt");
    menDatenEinzelschritt.setShortcut("F8");
    menDatenSchrittZurueck.setCaption("Schritt &zur\u00FCck");
    menDatenSchrittZurueck.setShortcut("Shift+F8");
    // Until a sort stands at its second pause point.
    menDatenSchrittZurueck.setEnabled(false);
    menDatenSortmodus.setCaption("Sortier-&Modus");
    menDatenSortmodusNormal.setCaption("&Normal");
    menDatenSortmodusNormal.setChecked(true);
    menDatenSortmodusOptimiert.setCaption("&Optimiert");
    menDatenSortmodusRekursiv.setCaption("&Rekursiv");
    mendatenGrafischSortieren.setCaption("&Grafisch sortieren");
    menDatenProtokoll.setCaption("&Protokoll");
    menDatenProtokoll.setShortcut("F9");
    menHilfe.setCaption("&Hilfe");
    menHilfeInhalt.setCaption("&Inhaltsverzeichnis");
    menHilfeThemen.setCaption("Hilfe-&Themen");
    menHilfeBubblesort.setCaption("Was ist &Bubblesort?");
    menHilfeThemenProgramm.setCaption("Das &Programm");
    menHilfeUeber.setCaption("&\u00DCber");
}

void frmZahlenreigen::wireReactions() {
    onLoad([this] { Form_Load(); });
    // Closing the window ends the program, as "&Ende" does: nothing may go on working on a
    // closed window, nor may the program live on with only the hidden graph window.
    onCloseBox([] { ui::platform().endProgram(); });

    optkurz.onClick([this] { optkurz_Click(); });
    optlangsam.onClick([this] { optlangsam_Click(); });

    cmdNeu.onClick([this] { cmdNeu_Click(); });
    cmdOk.onClick([this] { cmdOk_Click(); });
    optEingabe.onClick([this] { optEingabe_Click(); });
    optZufall.onClick([this] { optZufall_Click(); });
    txtEl.wire([this](ui::TextBox& box, int index) {
        box.onGotFocus([this, index] { txtEl_GotFocus(static_cast<std::int16_t>(index)); });
        box.setAccessibleName("Wert " + std::to_string(index));
    });
    lblEl.wire([](ui::Label& zelle, int index) {
        zelle.setAccessibleName("Zelle " + std::to_string(index));
    });

    optNormal.onClick([this] { optNormal_Click(); });
    optOptimiert.onClick([this] { optOptimiert_Click(); });
    chkRekursiv.onClick([this] { chkRekursiv_Click(); });
    menDatenSortmodusNormal.onClick([this] { menDatenSortmodusNormal_Click(); });
    menDatenSortmodusOptimiert.onClick([this] { menDatenSortmodusOptimiert_Click(); });
    menDatenSortmodusRekursiv.onClick([this] { menDatenSortmodusRekursiv_Click(); });

    cmdSort.onClick([this] { cmdSort_Click(); });
    cmdPause.onClick([this] { cmdPause_Click(); });
    menDatenEinzelschritt.onClick([this] { menDatenEinzelschritt_Click(); });
    menDatenSchrittZurueck.onClick([this] { menDatenSchrittZurueck_Click(); });
    menDatenWiederholen.onClick([this] { menDatenWiederholen_Click(); });
    menDatenBeispieleAufsteigend.onClick([this] { menDatenBeispiel_Click(Beispiel::Aufsteigend); });
    menDatenBeispieleAbsteigend.onClick([this] { menDatenBeispiel_Click(Beispiel::Absteigend); });
    menDatenBeispieleLetzteVertauscht.onClick(
        [this] { menDatenBeispiel_Click(Beispiel::LetzteZweiVertauscht); });
    menDatenBeispieleKleinsterHinten.onClick(
        [this] { menDatenBeispiel_Click(Beispiel::KleinsterHinten); });
    menDatenBeispieleGroessterVorn.onClick(
        [this] { menDatenBeispiel_Click(Beispiel::GroessterVorn); });
    menDatenProtokoll.onClick([this] { menDatenProtokoll_Click(); });

    menHilfeInhalt.onClick([this] { menHilfeInhalt_Click(); });
    menHilfeBubblesort.onClick([this] { menHilfeBubblesort_Click(); });
    menHilfeThemenProgramm.onClick([this] { menHilfeThemenProgramm_Click(); });
    menHilfeUeber.onClick([this] { menHilfeUeber_Click(); });

    cmdEnde.onClick([this] { cmdEnde_Click(); });
    menProgrammBeenden.onClick([this] { menProgrammBeenden_Click(); });
    menDatenNeu.onClick([this] { menDatenNeu_Click(); });
    menDatenSortieren.onClick([this] { menDatenSortieren_Click(); });

    cmdGrafisch.onClick([this] { cmdGrafisch_Click(); });
    mendatenGrafischSortieren.onClick([this] { mendatenGrafischSortieren_Click(); });
}
