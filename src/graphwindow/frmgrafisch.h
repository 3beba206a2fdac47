#pragma once

#include "catalog/catalog.h"
#include "protocolwindow/protokollant.h"
#include "ui/commandbutton.h"
#include "ui/commondialog.h"
#include "ui/contextmenu.h"
#include "ui/controlarray.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/menuentry.h"
#include "ui/picturebox.h"

#include <array>
#include <cstdint>
#include <string>

// The graph window: 100 values as 100 bars, two value sets, and three ways of sorting them
// with every exchange shown. It is made and loaded on its first showing and then only hidden
// and shown again, so it keeps its values and button states for the rest of the run.
class frmGrafisch : public ui::Form {
public:
    static constexpr std::int32_t kBalken = 100;
    // Where every bar stands on the picture box: its lower end, in twips.
    static constexpr float Grundlinie = 6060;
    // The window's caption when it shows no counts, shown as tr(kTitel).
    static constexpr const char* kTitel = catalog::marked("Bubblesort grafisch");
    // Its client area, which never changes.
    static constexpr float kInnenbreite = 10620;
    // The height has a line more than the classic window's 6735, for the counts.
    static constexpr float kInnenhoehe = 7035;

    // `sortierfenster` is the window that "&Ok" shows again.
    explicit frmGrafisch(ui::Form& sortierfenster);

    ui::PictureBox picAnzeige{*this, "picAnzeige"};
    ui::ControlArray<ui::Line> linEL{picAnzeige, "linEL"};
    ui::CommandButton cmdNeu{*this, "cmdNeu"};
    ui::CommandButton cmdAlteWerte{*this, "cmdAlteWerte"};
    ui::CommandButton cmdSort{*this, "cmdSort"};
    ui::CommandButton cmdAlt1{*this, "cmdAlt1"};
    ui::CommandButton cmdAlt2{*this, "cmdAlt2"};
    ui::CommandButton cmdOk{*this, "cmdOk"};
    // The counts of the run, as the caption shows them, large enough for a class to read.
    ui::Label lblZaehler{*this, "lblZaehler"};
    ui::CommonDialog cdlHilfe;

    // The bars' own menu: the set of the last run once more, and the prepared sets.
    ui::ContextMenu menBalken{picAnzeige, "menBalken"};
    ui::MenuEntry menBalkenNochEinmal{menBalken, "menBalkenNochEinmal"};
    ui::MenuEntry menBalkenTrenner{menBalken, "menBalkenTrenner"};
    ui::MenuEntry menBalkenAufsteigend{menBalken, "menBalkenAufsteigend"};
    ui::MenuEntry menBalkenAbsteigend{menBalken, "menBalkenAbsteigend"};
    ui::MenuEntry menBalkenErsteZweiVertauscht{menBalken, "menBalkenErsteZweiVertauscht"};
    ui::MenuEntry menBalkenKleinsterRechts{menBalken, "menBalkenKleinsterRechts"};
    ui::MenuEntry menBalkenGroessterLinks{menBalken, "menBalkenGroessterLinks"};
    // The protocol, F9 as in the sorting window; this window has no menu bar.
    ui::MenuEntry menBalkenProtokollTrenner{menBalken, "menBalkenProtokollTrenner"};
    ui::MenuEntry menBalkenProtokoll{menBalken, "menBalkenProtokoll"};
    ui::MenuEntry menBalkenVollbildTrenner{menBalken, "menBalkenVollbildTrenner"};
    ui::MenuEntry menBalkenVollbild{menBalken, "menBalkenVollbild"};

    // Counted from 1, as the bars are; element 0 is never used. Wert(i) is drawn as linEL(i).
    using Werte = std::array<std::int32_t, kBalken + 1>;
    Werte Wert{};
    // The set "&Alte Werte" brings back; only NeueWerte writes it.
    Werte AltWert{};
    std::int32_t MaxWert = 0;
    std::int32_t MinWert = 0;
    // Only while the very first set is made: it is saved as it comes.
    bool ErsterStart = false;
    // The set as it stood when the last run began.
    Werte LaufWert{};

    // Bars and value sets.
    void Form_Load();
    void NeueWerte();
    void cmdNeu_Click();
    void cmdAlteWerte_Click();
    void cmdOk_Click();
    void Form_QueryUnload();
    // F1: the manual at the heading of this window.
    void Form_Hilfetaste();
    void TauschLinien(std::int32_t a, std::int32_t b);

    // The sort variants.
    void cmdSort_Click();
    void cmdAlt1_Click();
    void cmdAlt2_Click();

    // The set of the last run once more, and the prepared sets.
    void menBalkenNochEinmal_Click();
    enum class Beispiel {
        Aufsteigend,
        Absteigend,
        ErsteZweiVertauscht,
        KleinsterRechts,
        GroessterLinks
    };
    void menBalkenBeispiel_Click(Beispiel beispiel);
    // A prepared set: 100 different values from 500 to 5999.
    static Werte BeispielWerte(Beispiel beispiel);

    // The colours of "Kräftige Farben", or the classic ones; also in the middle of a run.
    void FarbenZeigen(bool kraeftig);
    // The size the sorting window gives this window, in per cent; 0 for its own. Full screen
    // keeps it for the way back.
    void GroesseZeigen(int prozent);
    // The window alone on the screen, as large as it fits; Esc or F11 again brings it back.
    void menBalkenVollbild_Click();
    void VollbildSetzen(bool vollbild);

    // Each run of a variant writes a line here, and "&Protokoll" shows it.
    void ProtokollFuehren(Protokollant& protokoll) { protokoll_ = &protokoll; }
    void menBalkenProtokoll_Click();

    // How many pairs of values the last run compared.
    std::int64_t Vergleiche() const { return vergleiche_; }

private:
    void layOutControls();
    void wireReactions();

    void ZeichneBalken(std::int32_t i, std::int32_t wert);
    // What a screen reader says of the bars: how many, the smallest and largest value, and
    // how far the set is from sorted. Once a set is on display and after each run.
    void BalkenBeschreiben();
    std::string Beschreibung() const;
    ui::Color Rot(std::int32_t wert) const;

    // The common frame of the variants: no button can be used while the bars move. The run
    // is named in the caption as `knopf` reads.
    void SortierenBeginnen(const ui::CommandButton& knopf);
    void SortierenBeenden();
    // Wert(a) > Wert(b), counted.
    bool Groesser(std::int32_t a, std::int32_t b);
    // TauschLinien(a, b), counted and shown in the caption before the exchange yields.
    void Tauschen(std::int32_t a, std::int32_t b);
    void ZaehlerZeigen();
    void ZaehlerLoeschen();
    // A run keeps its set for "Dieselben Balken noch einmal" and writes its line into the
    // protocol; the bars' menu waits for its end.
    void LaufBeginnt();
    void LaufEndet();

    ui::Form& sortierfenster_;
    int groesse_ = 0;
    Protokollant* protokoll_ = nullptr;
    // The set of the last run, as the bars' description said it when the run began.
    std::string laufBeschreibung_;
    std::string verfahren_;
    std::int64_t vergleiche_ = 0;
    std::int64_t vertauschungen_ = 0;
};
