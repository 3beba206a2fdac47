// The window as it stands before its load reaction: every control at its place, with its
// look, the menu bar, the focus order and the reactions.
#include "catalog/catalog.h"
#include "farben.h"
#include "frmzahlenreigen.h"
#include "graphwindow/frmgrafisch.h"
#include "icon.h"

#include <string>

using catalog::tr;

namespace {

// Shared by the first cell, the entry box, the marker, the banner and the texts of the panel, so a
// change here alters how much text fits into all of those fixed widths.
constexpr double kTabellenschrift = 9.75;

// The program's name and year; the dark copy shows along the upper left edges of the white.
std::string Widmung() {
    // Both lblId captions come from here, so the shadow matches the white text letter for letter
    // in whatever language tr() returns.
    return tr("Zahlenreigen \u00A9 2005");
}

// The caption goes in as it stands, without tr(). A frame that needs a name in the user's language
// gets it through setAccessibleName, as the option groups do.
void rahmenlos(ui::Frame& frame, const char* caption) {
    frame.setCaption(caption);
    frame.setBorderStyle(ui::BorderStyle::None);
}

} // namespace

// The steps depend on their order. lblId(1) has to exist before layOutControls() addresses it, and
// the reactions are connected last, so that values set while the window is being built, such as
// the state of chkRekursiv, do not run them half way through. The reactions keep a plain pointer
// to this window, and the graph window is later handed a reference to it, so the window must stay
// at one address for as long as they live.
frmZahlenreigen::frmZahlenreigen() : ui::Form("frmZahlenreigen") {
    lblId.addDesignElement(1);
    layOutControls();
    buildMenus();
    AnsichtEinrichten();
    ArbeitsblattEinrichten();
    // The keyboard follows this list and not the places on the window: optlangsam comes before
    // optkurz, although optkurz stands above it. A control that is moved has to be reordered here
    // by hand.
    setFocusOrder({&txtEl(1), &cmdGrafisch, &optlangsam, &optkurz, &cmdOk, &optEingabe, &optZufall,
                   &optOptimiert, &optNormal, &cmdEnde, &cmdNeu, &cmdSort, &cmdPause,
                   &chkRekursiv});
    wireReactions();
}

// Out of line, where the graph window it may own is known.
frmZahlenreigen::~frmZahlenreigen() = default;

// place() takes left, top, width and height. Controls inside a frame count from the frame's
// corner, which is why optNormal, optkurz and optZufall can all stand at 0, 0 without covering one
// another.
void frmZahlenreigen::layOutControls() {
    setCaption(tr(kTitel));
    setClientSize(11790, 3270);
    setMinButton(false);
    setMaxButton(false);
    setIcon(BalkenIcon());

    // The panel ends at 1140 + 2055 = 3195, within the client height of 3270. The row of cells
    // lies above it, directly on the window.
    Frame3.place(60, 1140, 5535, 2055);
    rahmenlos(Frame3, "");

    chkRekursiv.setCaption(tr("&Rekursiv"));
    chkRekursiv.place(3300, 180, 1035, 195);
    // Neither on nor off. chkRekursiv_Click takes Checked alone as recursive, so this state would
    // count as not recursive; the reactions of the two mode options replace it with Unchecked.
    chkRekursiv.setValue(ui::CheckBox::Grayed);

    // This wording lasts until the first press: from then on cmdPause_Click sets "&Weiter" or
    // "&Warten".
    cmdPause.setCaption(tr("&Pause"));
    cmdPause.place(4680, 1020, 855, 315);
    cmdSort.setCaption(tr("&Sortieren"));
    cmdSort.place(2100, 120, 915, 315);
    cmdNeu.setCaption(tr("&Neue Daten"));
    cmdNeu.place(60, 660, 1095, 315);
    cmdNeu.setEnabled(false);
    cmdEnde.setCaption(tr("&Ende"));
    cmdEnde.place(4620, 1740, 855, 315);

    rahmenlos(Frame1, "Frame1");
    // The option groups are named for a screen reader, which says the name on entering one.
    Frame1.setAccessibleName(tr("Modus"));
    Frame1.place(1080, 0, 975, 495);
    optNormal.setCaption(tr("normal"));
    optNormal.place(0, 0, 915, 255);
    optOptimiert.setCaption(tr("optimiert"));
    optOptimiert.place(0, 240, 915, 255);

    rahmenlos(fraEingabe, "Frame1");
    fraEingabe.setAccessibleName(tr("Daten"));
    fraEingabe.place(1320, 540, 2175, 435);
    // Hiding the frame takes both options and "&Ok" with it, since they stand inside it.
    fraEingabe.setVisible(false);
    optZufall.setCaption(tr("Zufallszahlen"));
    optZufall.place(0, 0, 1275, 195);
    optEingabe.setCaption(tr("Eingabe"));
    optEingabe.place(0, 240, 915, 195);
    cmdOk.setCaption(tr("&Ok"));
    cmdOk.place(1440, 60, 615, 315);

    rahmenlos(Frame2, "Frame2");
    Frame2.setAccessibleName(tr("Geschwindigkeit"));
    Frame2.place(0, 0, 1035, 495);
    optkurz.setCaption(tr("schnell"));
    optkurz.place(0, 0, 915, 195);
    optlangsam.setCaption(tr("langsam"));
    optlangsam.place(0, 240, 915, 195);

    cmdGrafisch.setCaption(tr("&Grafische Demo"));
    cmdGrafisch.place(2880, 1740, 1515, 315);

    lblId(0).setCaption(Widmung());
    lblId(0).place(60, 1860, 2835, 255);
    lblId(0).setBackStyle(ui::BackStyle::Transparent);
    lblId(0).setForeColor(kKlassisch.widmungsschatten);

    lblInfo.setAccessibleName(tr("Erkl\u00E4rung"));
    // Ends at 60 + 2835 = 2895, which leaves a gap of 45 before lblTausch at 2940. The label is
    // also the voice of the pass and of ModusAnsagen(), which announce through it lines that
    // differ from its caption.
    lblInfo.place(60, 1020, 2835, 795);
    lblInfo.setBackColor(kKlassisch.tafel);
    lblInfo.setBorderStyle(ui::BorderStyle::FixedSingle);
    lblInfo.setFont(ui::sansSerif(kTabellenschrift));

    lblTausch.setAccessibleName(tr("Tauschanzeige"));
    // optNormal_Click hides this label and optOptimiert_Click shows it again, emptied.
    lblTausch.place(2940, 1020, 1515, 555);
    lblTausch.setBackColor(kKlassisch.tafel);
    lblTausch.setBorderStyle(ui::BorderStyle::FixedSingle);
    lblTausch.setAlignment(ui::Alignment::Center);
    lblTausch.setFont(ui::sansSerif(kTabellenschrift));

    // In the panel's free corner beside the mode, one count to a line: it covers neither the
    // row, nor the marker below it, nor the explanation.
    lblZaehler.setAccessibleName(tr("Z\u00E4hlerstand"));
    // Flush with the panel's right edge, 3540 + 1995 = 5535, and ending at 420 + 555 = 975, just
    // above cmdPause at 1020.
    lblZaehler.place(3540, 420, 1995, 555);
    lblZaehler.setBackStyle(ui::BackStyle::Transparent);
    lblZaehler.setFont(ui::Font{ui::kSansSerif, kTabellenschrift, true});

    lblId(1).setCaption(Widmung());
    // Shifted by 15 to the right and down from lblId(0). Both backgrounds are transparent, so the
    // darker copy shows through at the upper left.
    lblId(1).place(75, 1875, 2835, 255);
    lblId(1).setBackStyle(ui::BackStyle::Transparent);
    lblId(1).setForeColor(kKlassisch.widmung);

    txtEl(1).setText("Wumpi");
    // The first cell ends at 60 + 1215 = 1275, so 45 remain between it and this box, which has the
    // same top and size.
    txtEl(1).place(1320, 480, 1215, 360);
    txtEl(1).setMaxLength(9);
    txtEl(1).setFont(ui::sansSerif(kTabellenschrift));

    lblEl(1).setCaption("00000");
    lblEl(1).place(60, 480, 1215, 360);
    // The layout colours from kKlassisch directly; the pass later recolours the cells through
    // Palette().
    lblEl(1).setBackColor(kKlassisch.zelleMarkiert);
    lblEl(1).setBorderStyle(ui::BorderStyle::FixedSingle);
    lblEl(1).setAlignment(ui::Alignment::Right);
    lblEl(1).setFont(ui::sansSerif(kTabellenschrift));

    // SortiertMarkieren() changes only the left edge and the width as the sorted part grows, never
    // the caption. The text is therefore made long enough in advance to fill a wide banner, and
    // the accessible name spares a listener the run of signs.
    lblSortiert.setCaption(tr("Sortiert") + " " + std::string(150, '<'));
    lblSortiert.setAccessibleName(tr("Sortiert"));
    lblSortiert.place(960, 840, 630, 240);
    lblSortiert.setBackColor(kKlassisch.banner);
    lblSortiert.setForeColor(kKlassisch.bannerschrift);
    lblSortiert.setVisible(false);
    lblSortiert.setFont(ui::sansSerif(kTabellenschrift));

    lblVergleich.setCaption("00000");
    lblVergleich.setAccessibleName(tr("Vergleichswert"));
    // As wide as a cell and lower, 225 against 360. VergleichSpielen() puts the marker at the
    // cell's left and top and behind it, so it is fully covered until it moves down; a taller
    // marker would stick out.
    lblVergleich.place(60, 120, 1215, 225);
    lblVergleich.setBackColor(kKlassisch.marker);
    lblVergleich.setForeColor(kKlassisch.markerschrift);
    lblVergleich.setAlignment(ui::Alignment::Right);
    lblVergleich.setFont(ui::sansSerif(kTabellenschrift));
}

// Two entries start locked, the repeat and the step back. The single step stays open because it
// can also begin a sort, halted from the start, when none is running.
void frmZahlenreigen::buildMenus() {
    menProgramm.setCaption(tr("&Programm"));
    menProgrammBeenden.setCaption(tr("&Beenden"));
    menDaten.setCaption(tr("&Daten"));
    menDatenNeu.setCaption(tr("&Neu"));
    menDatenBeispiele.setCaption(tr("&Beispiele"));
    menDatenBeispieleAufsteigend.setCaption(tr("aufsteigend"));
    menDatenBeispieleAbsteigend.setCaption(tr("absteigend"));
    menDatenBeispieleLetzteVertauscht.setCaption(tr("die letzten zwei vertauscht"));
    menDatenBeispieleKleinsterHinten.setCaption(tr("kleinster Wert ganz hinten"));
    menDatenBeispieleGroessterVorn.setCaption(tr("gr\u00F6\u00DFter Wert ganz vorn"));
    menDatenSortieren.setCaption(tr("&Sortieren"));
    // Only a row that has been sorted can be sorted again.
    menDatenWiederholen.setCaption(tr("&Wiederholen"));
    menDatenWiederholen.setShortcut("F5");
    menDatenWiederholen.setEnabled(false);
    menDatenEinzelschritt.setCaption(tr("&Einzelschritt"));
    menDatenEinzelschritt.setShortcut("F8");
    menDatenSchrittZurueck.setCaption(tr("Schritt &zur\u00FCck"));
    menDatenSchrittZurueck.setShortcut("Shift+F8");
    // Until a sort stands at its second pause point.
    menDatenSchrittZurueck.setEnabled(false);
    // For a listener, at any time: also while a sort runs or halts.
    menDatenReiheVorlesen.setCaption(tr("Reihe &vorlesen"));
    menDatenReiheVorlesen.setShortcut("Ctrl+R");
    menDatenSortmodus.setCaption(tr("Sortier-&Modus"));
    menDatenSortmodusNormal.setCaption(tr("&Normal"));
    // Exactly one of the two marks must be set from the start, because the reactions flip the
    // clicked mark and give the other its opposite. A first click on "&Normal" thus clears it and
    // marks "&Optimiert".
    menDatenSortmodusNormal.setChecked(true);
    menDatenSortmodusOptimiert.setCaption(tr("&Optimiert"));
    menDatenSortmodusRekursiv.setCaption(tr("&Rekursiv"));
    mendatenGrafischSortieren.setCaption(tr("&Grafisch sortieren"));
    menDatenProtokoll.setCaption(tr("&Protokoll"));
    menDatenProtokoll.setShortcut("F9");
    menHilfe.setCaption(tr("&Hilfe"));
    menHilfeInhalt.setCaption(tr("&Inhaltsverzeichnis"));
    menHilfeThemen.setCaption(tr("Hilfe-&Themen"));
    menHilfeBubblesort.setCaption(tr("Was ist &Bubblesort?"));
    menHilfeThemenProgramm.setCaption(tr("Das &Programm"));
    menHilfeUeber.setCaption(tr("&\u00DCber"));
}

// Menu entries that stand for a button press it in code, so they have an effect only if the
// button's own reaction is connected here as well.
void frmZahlenreigen::wireReactions() {
    onLoad([this] { Form_Load(); });
    // Closing the window ends the program, as "&Ende" does: nothing may go on working on a
    // closed window, nor may the program live on with only the hidden graph window.
    onCloseBox([] { ui::platform().endProgram(); });
    onHelpKey([this] { Form_Hilfetaste(); });

    optkurz.onClick([this] { optkurz_Click(); });
    optlangsam.onClick([this] { optlangsam_Click(); });

    cmdNeu.onClick([this] { cmdNeu_Click(); });
    cmdOk.onClick([this] { cmdOk_Click(); });
    optEingabe.onClick([this] { optEingabe_Click(); });
    optZufall.onClick([this] { optZufall_Click(); });
    // The index is copied into the inner reaction, which runs long after this one has returned.
    // The cast requires indices that fit into 16 bits.
    txtEl.wire([this](ui::TextBox& box, int index) {
        box.onGotFocus([this, index] { txtEl_GotFocus(static_cast<std::int16_t>(index)); });
        // The entry box of cell %1$s.
        box.setAccessibleName(tr("Wert %1$s", {std::to_string(index)}));
    });
    lblEl.wire([](ui::Label& zelle, int index) {
        // The same numbers, counted from 1, are used when SortiertAnsagen() and DurchlaufFertig()
        // speak of cells, so a listener can find the cell that was named.
        zelle.setAccessibleName(tr("Zelle %1$s", {std::to_string(index)}));
    });

    optNormal.onClick([this] { optNormal_Click(); });
    optOptimiert.onClick([this] { optOptimiert_Click(); });
    chkRekursiv.onClick([this] { chkRekursiv_Click(); });
    // The mode entries keep marks of their own but choose the mode by setting the options or the
    // box, then announce the result.
    menDatenSortmodusNormal.onClick([this] { menDatenSortmodusNormal_Click(); });
    menDatenSortmodusOptimiert.onClick([this] { menDatenSortmodusOptimiert_Click(); });
    menDatenSortmodusRekursiv.onClick([this] { menDatenSortmodusRekursiv_Click(); });

    // The single step relies on this connection and the next: it presses cmdPause to halt a
    // running sort, and cmdSort to begin one.
    cmdSort.onClick([this] { cmdSort_Click(); });
    cmdPause.onClick([this] { cmdPause_Click(); });
    menDatenEinzelschritt.onClick([this] { menDatenEinzelschritt_Click(); });
    menDatenSchrittZurueck.onClick([this] { menDatenSchrittZurueck_Click(); });
    menDatenReiheVorlesen.onClick([this] { menDatenReiheVorlesen_Click(); });
    menDatenWiederholen.onClick([this] { menDatenWiederholen_Click(); });
    // The five examples share one reaction and differ only in the value passed, so a new example
    // needs its own entry, value and connection.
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
