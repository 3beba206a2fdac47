#pragma once

#include "catalog/catalog.h"
#include "module/einstellungen.h"
#include "module/takt.h"
#include "protocolwindow/frmprotokoll.h"
#include "sortierlauf.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/commondialog.h"
#include "ui/controlarray.h"
#include "ui/drawinghold.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/menuentry.h"
#include "ui/optionbutton.h"
#include "ui/output.h"
#include "ui/textbox.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class frmGrafisch;
struct Farben;

// The start-up window: the row of cells, the data entry, the animated sort and the controls
// that steer it. Controls are declared from back to front within each container.
class frmZahlenreigen : public ui::Form {
public:
    frmZahlenreigen();
    ~frmZahlenreigen() override;

    // The window's caption when it shows no counts.
    static constexpr const char* kTitel = catalog::marked("Bubblesort (Demo)");

    ui::CommonDialog cdlHilfe;

    ui::Frame Frame3{*this, "Frame3"};
    ui::CheckBox chkRekursiv{Frame3, "chkRekursiv"};
    ui::CommandButton cmdPause{Frame3, "cmdPause"};
    ui::CommandButton cmdSort{Frame3, "cmdSort"};
    ui::CommandButton cmdNeu{Frame3, "cmdNeu"};
    ui::CommandButton cmdEnde{Frame3, "cmdEnde"};
    ui::Frame Frame1{Frame3, "Frame1"};
    ui::OptionButton optNormal{Frame1, "optNormal"};
    ui::OptionButton optOptimiert{Frame1, "optOptimiert"};
    ui::Frame fraEingabe{Frame3, "fraEingabe"};
    ui::OptionButton optZufall{fraEingabe, "optZufall"};
    ui::OptionButton optEingabe{fraEingabe, "optEingabe"};
    ui::CommandButton cmdOk{fraEingabe, "cmdOk"};
    ui::Frame Frame2{Frame3, "Frame2"};
    ui::OptionButton optkurz{Frame2, "optkurz"};
    ui::OptionButton optlangsam{Frame2, "optlangsam"};
    ui::CommandButton cmdGrafisch{Frame3, "cmdGrafisch"};
    // The dark credit line; its white twin, element 1, lies in front of the two panels.
    ui::ControlArray<ui::Label> lblId{Frame3, "lblId", {0}};
    ui::Label lblInfo{Frame3, "lblInfo"};
    ui::Label lblTausch{Frame3, "lblTausch"};
    // The counts of the sort, as the caption shows them, large enough for a class to read.
    ui::Label lblZaehler{Frame3, "lblZaehler"};

    ui::ControlArray<ui::TextBox> txtEl{*this, "txtEl"};
    ui::ControlArray<ui::Label> lblEl{*this, "lblEl"};
    ui::Label lblSortiert{*this, "lblSortiert"};
    ui::Label lblVergleich{*this, "lblVergleich"};

    ui::MenuEntry menProgramm{*this, "menProgramm"};
    ui::MenuEntry menProgrammBeenden{menProgramm, "menProgrammBeenden"};
    ui::MenuEntry menDaten{*this, "menDaten"};
    ui::MenuEntry menDatenNeu{menDaten, "menDatenNeu"};
    ui::MenuEntry menDatenBeispiele{menDaten, "menDatenBeispiele"};
    ui::MenuEntry menDatenBeispieleAufsteigend{menDatenBeispiele, "menDatenBeispieleAufsteigend"};
    ui::MenuEntry menDatenBeispieleAbsteigend{menDatenBeispiele, "menDatenBeispieleAbsteigend"};
    ui::MenuEntry menDatenBeispieleLetzteVertauscht{menDatenBeispiele,
                                                    "menDatenBeispieleLetzteVertauscht"};
    ui::MenuEntry menDatenBeispieleKleinsterHinten{menDatenBeispiele,
                                                   "menDatenBeispieleKleinsterHinten"};
    ui::MenuEntry menDatenBeispieleGroessterVorn{menDatenBeispiele,
                                                 "menDatenBeispieleGroessterVorn"};
    ui::MenuEntry menDatenSortieren{menDaten, "menDatenSortieren"};
    ui::MenuEntry menDatenEinzelschritt{menDaten, "menDatenEinzelschritt"};
    ui::MenuEntry menDatenSchrittZurueck{menDaten, "menDatenSchrittZurueck"};
    ui::MenuEntry menDatenWiederholen{menDaten, "menDatenWiederholen"};
    ui::MenuEntry menDatenReiheVorlesen{menDaten, "menDatenReiheVorlesen"};
    ui::MenuEntry menDatenSortmodus{menDaten, "menDatenSortmodus"};
    ui::MenuEntry menDatenSortmodusNormal{menDatenSortmodus, "menDatenSortmodusNormal"};
    ui::MenuEntry menDatenSortmodusOptimiert{menDatenSortmodus, "menDatenSortmodusOptimiert"};
    ui::MenuEntry menDatenSortmodusRekursiv{menDatenSortmodus, "menDatenSortmodusRekursiv"};
    ui::MenuEntry mendatenGrafischSortieren{menDaten, "mendatenGrafischSortieren"};
    ui::MenuEntry menDatenProtokoll{menDaten, "menDatenProtokoll"};
    ui::MenuEntry menDatenArbeitsblatt{menDaten, "menDatenArbeitsblatt"};
    // The size of the windows, for a projector.
    ui::MenuEntry menAnsicht{*this, "menAnsicht"};
    ui::MenuEntry menAnsichtGroesser{menAnsicht, "menAnsichtGroesser"};
    ui::MenuEntry menAnsichtKleiner{menAnsicht, "menAnsichtKleiner"};
    ui::MenuEntry menAnsichtNormalgroesse{menAnsicht, "menAnsichtNormalgroesse"};
    // Strong colours for a projector, in both windows.
    ui::MenuEntry menAnsichtKraeftigeFarben{menAnsicht, "menAnsichtKraeftigeFarben"};
    ui::MenuEntry menAnsichtVollbildTrenner{menAnsicht, "menAnsichtVollbildTrenner"};
    ui::MenuEntry menAnsichtVollbild{menAnsicht, "menAnsichtVollbild"};
    // The listening pace: checked, a sort waits at each line until it can have been spoken.
    ui::MenuEntry menAnsichtTrennlinie{menAnsicht, "menAnsichtTrennlinie"};
    ui::MenuEntry menAnsichtZuhoeren{menAnsicht, "menAnsichtZuhoeren"};
    ui::MenuEntry menHilfe{*this, "menHilfe"};
    ui::MenuEntry menHilfeInhalt{menHilfe, "menHilfeInhalt"};
    ui::MenuEntry menHilfeThemen{menHilfe, "menHilfeThemen"};
    ui::MenuEntry menHilfeBubblesort{menHilfeThemen, "menHilfeBubblesort"};
    ui::MenuEntry menHilfeThemenProgramm{menHilfeThemen, "menHilfeThemenProgramm"};
    ui::MenuEntry menHilfeUeber{menHilfe, "menHilfeUeber"};

    // The count and measures of the row, and the speed of its motions.
    modZahlenreigen::Einstellungen einstellungen;

    // The running animation is to halt at its next pause point.
    bool Pause = false;
    // The normal mode runs its passes by recursion.
    bool Rekursiv = false;

    // Puts both cells of an exchange back at their own places, with their captions exchanged.
    void TauschKorrektur(std::int32_t l, std::int32_t r);

    // Start-up and speed.
    void Form_Load();
    void optkurz_Click();
    void optlangsam_Click();

    // Element row and data entry.
    void cmdNeu_Click();
    void NeueDatenVorbereiten();
    void NeueDaten();
    void cmdOk_Click();
    void optEingabe_Click();
    void optZufall_Click();
    void txtEl_GotFocus(std::int16_t index);

    // The sort. The passes and drivers are open to the tests, which trace them one by one.
    void cmdSort_Click();
    void cmdPause_Click();
    void menDatenEinzelschritt_Click();
    void menDatenSchrittZurueck_Click();
    // "Reihe &vorlesen": a listener hears the row as the cells show it, and its sorted part.
    void menDatenReiheVorlesen_Click();
    // One pass alone, of bound k over the row as the cells show it.
    void Durchlauf(std::int32_t k, bool& getauscht);
    void Tausch(std::int32_t i, std::int32_t j);
    void SortierenNormal();
    void SortierenRekursiv(std::int32_t k);
    void SortierenOptimiert();

    // The same row again, and the prepared rows a lesson is built on.
    void menDatenWiederholen_Click();
    enum class Beispiel {
        Aufsteigend,
        Absteigend,
        LetzteZweiVertauscht,
        KleinsterHinten,
        GroessterVorn
    };
    void menDatenBeispiel_Click(Beispiel beispiel);
    // The prepared row of `anzahl` cells: five-digit values, all different.
    static std::vector<std::string> BeispielWerte(Beispiel beispiel, std::int32_t anzahl);

    // The protocol of the lesson.
    void menDatenProtokoll_Click();
    frmProtokoll Protokollfenster{*this};

    // The row as a worksheet, its solution on a second page; locked while a sort runs and
    // while new data are on their way.
    void menDatenArbeitsblatt_Click();

    // Mode.
    void chkRekursiv_Click();
    void optNormal_Click();
    void optOptimiert_Click();
    void menDatenSortmodusNormal_Click();
    void menDatenSortmodusOptimiert_Click();
    void menDatenSortmodusRekursiv_Click();
    // Says the mode the menu's entries leave chosen.
    void ModusAnsagen();

    // Help.
    void menHilfeInhalt_Click();
    void menHilfeBubblesort_Click();
    void menHilfeThemenProgramm_Click();
    void menHilfeUeber_Click();
    // F1: the topic of this window.
    void Form_Hilfetaste();

    // The end, and the entries that press a button.
    void cmdEnde_Click();
    void menProgrammBeenden_Click();
    void menDatenNeu_Click();
    void menDatenSortieren_Click();

    // The size of both windows, the prompt and the manual; remembered for the next start.
    void menAnsichtGroesser_Click();
    void menAnsichtKleiner_Click();
    void menAnsichtNormalgroesse_Click();
    // "Kräftige Farben" on or off, in both windows at once, also in the middle of a sort;
    // remembered for the next start.
    void menAnsichtKraeftigeFarben_Click();
    // The window alone on the screen, as large as it fits; Esc or F11 again brings it back.
    void menAnsichtVollbild_Click();
    // The listening pace on or off; remembered for the next start.
    void menAnsichtZuhoeren_Click();

    // The way into the graph window.
    void cmdGrafisch_Click();
    void mendatenGrafischSortieren_Click();
    // Made when "&Grafische Demo" first opens it; from then on only hidden and shown.
    std::unique_ptr<frmGrafisch> Grafikfenster;

private:
    void layOutControls();
    void buildMenus();
    void wireReactions();

    // The menu "&Ansicht": its entries, their keys and reactions.
    void AnsichtEinrichten();
    void ArbeitsblattEinrichten();
    // The row the cells show, or the one the last sort began with while the cells show it
    // sorted, in the mode chosen: the task, and the solution as the model of the sort plays it.
    ui::PrintedSheet Arbeitsblatt() const;
    // At start: the size chosen when the program last ran.
    void GroesseWiederherstellen();
    // The learner chose `prozent`: it is kept for the next start, and shown.
    void GroesseWaehlen(int prozent);
    // Shows each window at the chosen size, or at the largest below it that fits the screen,
    // this one with the row as it stands; then "&Größer" while this window fits at the next
    // size, "&Kleiner" above the normal size.
    void GroesseAnpassen();
    // As above, this window judged `innenbreite` wide.
    void GroesseAnpassen(float innenbreite);
    // The client width of the row of the fewest cells, which the window has at the least.
    float KuerzesteReihenbreite() const;
    // This window as it stands fits on the screen at `prozent`.
    bool PasstAufDenSchirm(int prozent) const;
    void VollbildSetzen(bool vollbild);
    // After a step of the size: the size shown is said.
    void GroesseGezeigt();
    // The size the learner chose, in per cent; the windows show it as far as the screen allows.
    int gewaehlteGroesse_ = 100;
    // The graph window's size, also before it is made; 0 where it is this window's.
    int grafikGroesse_ = 0;

    // The palette the windows show: "Kräftige Farben" or the classic one.
    const Farben& Palette() const;
    // The palette chosen when the program last ran.
    void FarbenWiederherstellen();
    // Shows the palette in both windows; each cell keeps its state, read from its colour in
    // `vorher`, the palette it was shown in.
    void FarbenZeigen(const Farben& vorher);
    bool kraeftigeFarben_ = false;
    // At start: the listening pace as it was when the program last ran.
    void ZuhoerenWiederherstellen();

    // The drivers' common first and last steps.
    void Sperren();
    void Freigeben();
    // The whole row is sorted, and the panel says so.
    void EndeMarkieren(bool bannerZeigen);
    // The cells from `ab` on are in their final order: light blue and under the banner, which
    // `bannerZeigen` shows; without it the banner is shown or hidden as it was.
    void SortiertMarkieren(std::int32_t ab, bool bannerZeigen);
    // Tells a screen reader that the cells from `ab` on are sorted, and the banner over them.
    void SortiertAnsagen(std::int32_t ab);

    // Playing the model: each step drawn, moved and explained; the pause points in it.
    void Spielen(Sortierung& sortierung);
    // The sort of the row as the cells show it; the run's own while a sort runs.
    void Spielen(bubblesort::Modus modus, std::int32_t ersteGrenze);
    void SchrittSpielen(const bubblesort::Schritt& schritt);
    void VergleichSpielen(std::int32_t i, bool tauschen);
    void TauschSpielen(std::int32_t i);
    void DurchlaufEndetSpielen(const bubblesort::Schritt& schritt);
    // The texts of the row as the cells show it.
    std::vector<std::string> ZeileDerZellen() const;
    // The mode as the controls choose it.
    bubblesort::Modus ModusDerKnoepfe() const;
    // The controls choose the mode a sort ran in, as a learner would choose it.
    void ModusZeigen(bubblesort::Modus modus);
    // The time of the animation: the learner's, or none on the way back.
    modZahlenreigen::Takt& Zeit();
    void WarteEinheiten(std::int32_t einheiten);
    void Yield();

    // A pause point: the pass stands still while Pause is set, until a single step lets it go
    // on to the next one. False where a step back cuts the step short. `hierGezeigt` is what
    // the window shows here in one line, heard at the halt here, unless the sort said it
    // already on its way here (`schonGesagt`), and always when a step back arrives here.
    bool Anhalten(const std::string& hierGezeigt, bool schonGesagt = false);
    // "&Einzelschritt" can be chosen while a sort runs and while "&Sortieren" can be pressed.
    void EinzelschrittFreigeben();
    // Has a screen reader say a line, unless the sort is on its way back, where every line
    // was said the first time. At the listening pace a sort that plays on waits until the line
    // can have been spoken.
    void Ansagen(ui::Component& wer, std::string zeile);
    // What a comparison's decision is heard as.
    static std::string Entscheidung(const std::string& links, const std::string& rechts,
                                    bool tauschen);
    // What the end of a pass is heard as: its number, as the protocol counts it, and where
    // the sorted tail begins.
    std::string DurchlaufFertig(const bubblesort::Schritt& ende) const;
    // The row as the cells show it now, each cell a word: an entry box where one is open, an
    // empty cell by its name.
    std::string ReiheZumVorlesen() const;
    // The first cell of the sorted tail the cells are marked with; 0 while none is sorted.
    std::int32_t SortiertAb() const;

    // The step back. A sort is fully determined by the row it began with and its mode, so a
    // step back draws it again from there, without time and with the window's drawing held,
    // up to the pause point before, where it halts as it halted the first time.

    // One run of the sort, the first at "&Sortieren" and each back into a sort that has ended.
    void SortierenVomStart();
    // Everything a sort begins with, also when it begins again on the way back.
    void VomStartAn();
    // On the way back: the cells and panels as the sort found them, the start row at its
    // places, nothing compared and nothing sorted yet.
    void StartbildZeigen();
    void RueckwegBeginnen();
    void RueckwegBeenden();
    // "Schritt &zurück" can be chosen at a pause point after the first, and after a sort
    // as long as its row stands as the sort left it.
    void SchrittZurueckFreigeben();
    // The row stands as the last sort left it.
    bool ReiheWieSortiert() const;

    // The counts in the caption; written only where the pass is about to yield, so that at
    // most one caption change falls between two yields.
    void ZaehlerZeigen();
    void ZaehlerLoeschen();

    // What a sort does besides sorting: it keeps its row for "&Wiederholen", writes the
    // protocol and takes the keyboard away from the controls it locks.
    void Protokollieren(Protokollzeile zeile);
    void SpaetereZeilenAustragen();
    void SortBeginnt();
    void SortEndet();
    // Puts the keyboard on "&Warten" when the control that has it is about to be locked, so
    // that Space pauses the sort instead of reaching the next control, "&Ende" perhaps.
    void TastaturAufWarten();
    void WiederholenSperren();
    void ZellenAufIhrePlaetze();
    // The row as the sort in play holds it, an empty cell as such.
    std::string ZeileAlsText() const;
    void DurchlaufProtokollieren(const bubblesort::Schritt& ende);
    // A call of the recursion, at its pass's end or, for the innermost, which has nothing
    // left to compare, at its start.
    void AufrufProtokollieren(const bubblesort::Schritt& schritt);
    Protokollzeile ZeileSeitDerLetzten(std::string vorgang);

    // The sort that runs, or ran last.
    Sortierlauf lauf_;
    // The sort the pass plays now: the run's, or one pass alone.
    Sortierung* imSpiel_ = nullptr;
    // The sort the window shows: the one in play, else the one that ran last.
    const Sortierung& ImBlick() const { return imSpiel_ ? *imSpiel_ : lauf_.sortierung(); }
    // On the way back: the window's drawing is held and no time passes.
    struct Rueckweg {
        explicit Rueckweg(ui::Form& fenster) : zeichnung(fenster) {}
        ui::DrawingHold zeichnung;
        modZahlenreigen::Stillstand takt;
    };
    std::optional<Rueckweg> rueckweg_;
    // What the sort found that its model does not say: the hidden banner and exchange sign,
    // which no step sets before the first pass ends, and the mark of the menu's "&Rekursiv",
    // which is a record of its own.
    struct {
        float bannerLinks = 0, bannerBreite = 0;
        std::string bannerBeschreibung, tausch;
        bool rekursivMarke = false;
    } vorgefunden_;

    // Where the lines of the last sort stand in the protocol, and how many of them it has
    // written since it began from its start row, the first time or on the way back.
    std::vector<std::size_t> zeilenDesSorts_;
    std::size_t geschriebeneZeilen_ = 0;
    // The counts when the protocol's last line was written.
    std::int64_t protokollierteVergleiche_ = 0;
    std::int64_t protokollierteVertauschungen_ = 0;
};
