#pragma once

#include "protocolwindow/frmprotokoll.h"
#include "startreihe.h"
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
#include "ui/textbox.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class frmGrafisch;

// The start-up window: the row of cells, the data entry, the animated sort and the controls
// that steer it. Controls are declared from back to front within each container.
class frmZahlenreigen : public ui::Form {
public:
    frmZahlenreigen();
    ~frmZahlenreigen() override;

    // The window's caption when it shows no counts.
    static constexpr const char* kTitel = "Bubblesort (Demo)";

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
    ui::MenuEntry menDatenSortmodus{menDaten, "menDatenSortmodus"};
    ui::MenuEntry menDatenSortmodusNormal{menDatenSortmodus, "menDatenSortmodusNormal"};
    ui::MenuEntry menDatenSortmodusOptimiert{menDatenSortmodus, "menDatenSortmodusOptimiert"};
    ui::MenuEntry menDatenSortmodusRekursiv{menDatenSortmodus, "menDatenSortmodusRekursiv"};
    ui::MenuEntry mendatenGrafischSortieren{menDaten, "mendatenGrafischSortieren"};
    ui::MenuEntry menDatenProtokoll{menDaten, "menDatenProtokoll"};
    // The size of the windows, for a projector.
    ui::MenuEntry menAnsicht{*this, "menAnsicht"};
    ui::MenuEntry menAnsichtGroesser{menAnsicht, "menAnsichtGroesser"};
    ui::MenuEntry menAnsichtKleiner{menAnsicht, "menAnsichtKleiner"};
    ui::MenuEntry menAnsichtNormalgroesse{menAnsicht, "menAnsichtNormalgroesse"};
    ui::MenuEntry menHilfe{*this, "menHilfe"};
    ui::MenuEntry menHilfeInhalt{menHilfe, "menHilfeInhalt"};
    ui::MenuEntry menHilfeThemen{menHilfe, "menHilfeThemen"};
    ui::MenuEntry menHilfeBubblesort{menHilfeThemen, "menHilfeBubblesort"};
    ui::MenuEntry menHilfeThemenProgramm{menHilfeThemen, "menHilfeThemenProgramm"};
    ui::MenuEntry menHilfeUeber{menHilfe, "menHilfeUeber"};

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
    void Durchlauf(std::int32_t k, bool& getauscht);
    void Tausch(std::int32_t i, std::int32_t j);
    void SortierenNormal();
    // Virtual so that a trace sees every call of the recursion, the innermost one included.
    virtual void SortierenRekursiv(std::int32_t k);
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

    // Mode.
    void chkRekursiv_Click();
    void optNormal_Click();
    void optOptimiert_Click();
    void menDatenSortmodusNormal_Click();
    void menDatenSortmodusOptimiert_Click();
    void menDatenSortmodusRekursiv_Click();

    // Help.
    void menHilfeInhalt_Click();
    void menHilfeBubblesort_Click();
    void menHilfeThemenProgramm_Click();
    void menHilfeUeber_Click();

    // The end, and the entries that press a button.
    void cmdEnde_Click();
    void menProgrammBeenden_Click();
    void menDatenNeu_Click();
    void menDatenSortieren_Click();

    // The size of both windows, the prompt and the manual; remembered for the next start.
    void menAnsichtGroesser_Click();
    void menAnsichtKleiner_Click();
    void menAnsichtNormalgroesse_Click();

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
    // At start: the size chosen when the program last ran.
    void GroesseWiederherstellen();
    // The learner chose `prozent`: it is kept for the next start, and shown.
    void GroesseWaehlen(int prozent);
    // Shows the windows at the chosen size, or at the largest below it that fits the screen
    // with the row as it stands; then "&Größer" while the next size fits, "&Kleiner" above the
    // normal size.
    void GroesseAnpassen();
    // Both windows, this one as it stands and the graph window, fit on the screen at `prozent`.
    bool PasstAufDenSchirm(int prozent) const;
    // The size the learner chose, in per cent; the windows show it as far as the screen allows.
    int gewaehlteGroesse_ = 100;

    // The drivers' common first and last steps.
    void Sperren();
    void Freigeben();
    void EndeMarkieren(bool bannerZeigen);
    // The cells from `ab` on are in their final order: light blue and under the banner, which
    // `bannerZeigen` shows; without it the banner is shown or hidden as it was.
    void SortiertMarkieren(std::int32_t ab, bool bannerZeigen);
    // Tells a screen reader that the cells from `ab` on are sorted, and the banner over them.
    void SortiertAnsagen(std::int32_t ab);

    // A pause point: the pass stands still while Pause is set, until a single step lets it go
    // on to the next one.
    void Anhalten();
    // "&Einzelschritt" can be chosen while a sort runs and while "&Sortieren" can be pressed.
    void EinzelschrittFreigeben();

    // The step back. A sort is fully determined by the row it began with and its mode, so a
    // step back runs it again from there, without time and with the drawing held, up to the
    // pause point before, where it halts as it halted the first time.

    // One run of the sort from its start row: the first at "&Sortieren", and each after a step
    // back. Everything a sort begins with is done here.
    void SortierenVomStart();
    // Runs the sort, and again from its start row after each step back; with `ziel` the first
    // run, too, goes back, to that pause point.
    void SortierenMitSchrittZurueck(std::int32_t ziel);
    void NachspielenBeginnen(std::int32_t ziel);
    void NachspielenBeenden();
    // Counts a pause point; true while the sort is run again and passes it by.
    bool HaltepunktUebergehen();
    // The halted pass gives way to a step back that the learner asked for.
    void ZurueckWennVerlangt();
    // A single step at the halt takes back a step back asked for there; tells whether it did.
    bool SchrittZurueckAufgehoben();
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
    void SortBeginnt();
    void SortEndet();
    // Puts the keyboard on "&Warten" when the control that has it is about to be locked, so
    // that Space pauses the sort instead of reaching the next control, "&Ende" perhaps.
    void TastaturAufWarten();
    void WiederholenSperren();
    void ZellenAufIhrePlaetze();
    // The row as the cells show it, an empty cell as such.
    std::string ZeileAlsText() const;
    void DurchlaufProtokollieren(std::int32_t k);
    // The innermost call of the recursion, which has nothing left to compare.
    void AufrufProtokollieren(std::int32_t k);
    Protokollzeile ZeileSeitDerLetzten(std::string vorgang);

    // A sort runs, halted or not.
    bool sortLaeuft_ = false;
    bool angehalten_ = false;
    // A single step has let the halted pass go on; the next pause point halts it again.
    bool schritt_ = false;
    std::int32_t vergleiche_ = 0;
    std::int32_t vertauschungen_ = 0;

    // Where the lines of the last sort stand in the protocol.
    std::vector<std::size_t> zeilenDesSorts_;
    // The sort that runs, as the protocol names it.
    enum class Modus { Normal, Rekursiv, Optimiert };
    Modus modus_ = Modus::Normal;
    std::int32_t durchlaeufe_ = 0;
    // How deep the recursion stands: 1 in the first call.
    std::int32_t rekursionstiefe_ = 0;
    // The counts when the protocol's last line was written.
    std::int64_t protokollierteVergleiche_ = 0;
    std::int64_t protokollierteVertauschungen_ = 0;
    // The row and mode the last sort began with; none before the first sort.
    std::optional<Startreihe> startreihe_;
    // The pause points the sort has come to, the one it stands at included.
    std::int32_t haltepunkt_ = 0;
    // While the sort is run again: the pause point it is to halt at; 0 otherwise.
    std::int32_t ziel_ = 0;
    // Steps back asked for at the halted pause point, not yet taken.
    std::int32_t zurueck_ = 0;
    std::optional<ui::DrawingHold> zeichnungGehalten_;
};
