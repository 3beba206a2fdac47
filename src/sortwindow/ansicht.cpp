// The menu "&Ansicht": the windows, the count prompt and the manual shown larger for a
// projector, in a few fixed steps, and the size remembered for the next start. Where the
// screen is too small for the size chosen, as for a long row, each window shows the largest
// size that fits it, below the normal size where even that is too large; the prompt and the
// manual follow this window. "&Vollbild" gives this window the whole screen. The windows'
// measures stay in twips and their motions in ticks; only the screen shows them larger. The strong
// colours for a projector are in `farben.cpp`. And the listening pace, remembered too.
#include "catalog/catalog.h"
#include "frmzahlenreigen.h"
#include "graphwindow/frmgrafisch.h"
#include "protocolwindow/frmprotokoll.h"
#include "ui/platform.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <system_error>

namespace {

constexpr std::array<int, 7> kGroessen{100, 125, 150, 175, 200, 250, 300};
constexpr int kNormalgroesse = kGroessen.front();
// Never chosen, only shown: a window too large for the screen at the normal size comes at the
// largest of these at which it fits, so that a small screen still shows it whole.
constexpr std::array<int, 4> kNotgroessen{50, 60, 75, 90};

// Where the size and the listening pace are kept from one run to the next.
constexpr const char* kGroesseMerken = "Ansicht/Groesse";
constexpr const char* kZuhoerenMerken = "Ansicht/Zuhoeren";

// The step after `prozent`, or 0 above the last.
int naechsteGroesse(int prozent) {
    const auto* groesser = std::upper_bound(kGroessen.begin(), kGroessen.end(), prozent);
    return groesser == kGroessen.end() ? 0 : *groesser;
}

// The step before `prozent`, or 0 at the normal size.
int vorigeGroesse(int prozent) {
    const auto* kleiner = std::lower_bound(kGroessen.begin(), kGroessen.end(), prozent);
    return kleiner == kGroessen.begin() ? 0 : *(kleiner - 1);
}

// A kept size that is one of the steps; anything else, the normal size.
int gemerkteGroesse(const std::string& text) {
    int prozent = 0;
    const char* ende = text.data() + text.size();
    const auto [bis, fehler] = std::from_chars(text.data(), ende, prozent);
    if (fehler != std::errc() || bis != ende ||
        std::find(kGroessen.begin(), kGroessen.end(), prozent) == kGroessen.end())
        return kNormalgroesse;
    return prozent;
}

ui::WindowMeasure MasseVon(const ui::Form& fenster) {
    return {fenster.clientWidth(), fenster.clientHeight(), !fenster.menuBar().empty()};
}

// The size a window tries after `prozent` when it does not fit: the step before, below the
// normal size the next smaller of kNotgroessen; 0 below the smallest.
int kleinerZumPassen(int prozent) {
    if (prozent > kNormalgroesse)
        return vorigeGroesse(prozent);
    const auto* kleiner = std::lower_bound(kNotgroessen.begin(), kNotgroessen.end(), prozent);
    return kleiner == kNotgroessen.begin() ? 0 : *(kleiner - 1);
}

// The largest size up to `gewaehlt` at which `fenster` fits the screen; the smallest where
// none does.
int PassendeGroesse(const ui::WindowMeasure& fenster, int gewaehlt) {
    int prozent = gewaehlt;
    while (!ui::platform().fitsOnScreen(fenster, prozent)) {
        const int kleiner = kleinerZumPassen(prozent);
        if (kleiner == 0)
            break;
        prozent = kleiner;
    }
    return prozent;
}

// The protocol at the largest size up to `gewaehlt` at which it fits whole; at the normal size
// its table gives up room first, and only where even its least size does not fit the screen
// does it come smaller.
int ProtokollGroesse(int gewaehlt) {
    const int ganz =
        PassendeGroesse({frmProtokoll::kInnenbreite, frmProtokoll::kInnenhoehe, false}, gewaehlt);
    if (ganz >= kNormalgroesse)
        return ganz;
    return PassendeGroesse({frmProtokoll::kKleinsteBreite, frmProtokoll::kKleinsteHoehe, false},
                           kNormalgroesse);
}

} // namespace

void frmZahlenreigen::AnsichtEinrichten() {
    menAnsicht.setCaption(catalog::tr("&Ansicht"));
    menAnsichtGroesser.setCaption(catalog::tr("&Gr\u00F6\u00DFer"));
    menAnsichtGroesser.setShortcut("Ctrl++");
    menAnsichtKleiner.setCaption(catalog::tr("&Kleiner"));
    menAnsichtKleiner.setShortcut("Ctrl+-");
    menAnsichtKleiner.setEnabled(false);
    menAnsichtNormalgroesse.setCaption(catalog::tr("&Normalgr\u00F6\u00DFe"));
    menAnsichtNormalgroesse.setShortcut("Ctrl+0");
    // Strong colours for a projector; the Alt letter is not the K, which "&Kleiner" has.
    menAnsichtKraeftigeFarben.setCaption(catalog::tr("Kr\u00E4ftige &Farben"));
    menAnsichtVollbildTrenner.setCaption("-");
    menAnsichtVollbild.setCaption(catalog::tr("&Vollbild"));
    menAnsichtVollbild.setShortcut("F11");
    menAnsichtTrennlinie.setCaption("-");
    menAnsichtZuhoeren.setCaption(catalog::tr("Zum &Zuh\u00F6ren"));

    menAnsichtGroesser.onClick([this] { menAnsichtGroesser_Click(); });
    menAnsichtKleiner.onClick([this] { menAnsichtKleiner_Click(); });
    menAnsichtNormalgroesse.onClick([this] { menAnsichtNormalgroesse_Click(); });
    menAnsichtKraeftigeFarben.onClick([this] { menAnsichtKraeftigeFarben_Click(); });
    FarbenWiederherstellen();
    menAnsichtVollbild.onClick([this] { menAnsichtVollbild_Click(); });
    onFullScreenEscape([this] { VollbildSetzen(false); });
    menAnsichtZuhoeren.onClick([this] { menAnsichtZuhoeren_Click(); });
}

void frmZahlenreigen::GroesseWiederherstellen() {
    gewaehlteGroesse_ = gemerkteGroesse(ui::platform().rememberedSetting(kGroesseMerken));
    // The window comes up, and the count prompt asks, before the first row, which is at least
    // the shortest: not the width the window has before it.
    GroesseAnpassen(std::min(clientWidth(), KuerzesteReihenbreite()));
}

void frmZahlenreigen::GroesseWaehlen(int prozent) {
    if (prozent != gewaehlteGroesse_)
        ui::platform().rememberSetting(kGroesseMerken, std::to_string(prozent));
    gewaehlteGroesse_ = prozent;
    GroesseAnpassen();
}

void frmZahlenreigen::GroesseAnpassen() {
    GroesseAnpassen(clientWidth());
}

void frmZahlenreigen::GroesseAnpassen(float innenbreite) {
    const ui::WindowMeasure masse{innenbreite, clientHeight(), !menuBar().empty()};
    // A row too wide for the chosen size on this screen, or a size kept on a larger screen.
    const int prozent = PassendeGroesse(masse, gewaehlteGroesse_);
    ui::Platform& plattform = ui::platform();
    plattform.setViewPercent(prozent);
    // In full screen as large as the row as it stands allows.
    if (fullScreen())
        setViewPercent(plattform.fullScreenPercent(masse));
    // Each other window on its own; one that fits as this one does carries no size of its own.
    const auto eigene = [prozent](int passend) { return passend == prozent ? 0 : passend; };
    Protokollfenster.setViewPercent(eigene(ProtokollGroesse(gewaehlteGroesse_)));
    // Where even the normal size is too large for it.
    Protokollfenster.Einpassen();
    // The graph window is made only when it is first opened, but it will come at this size.
    grafikGroesse_ = eigene(PassendeGroesse(
        {frmGrafisch::kInnenbreite, frmGrafisch::kInnenhoehe, false}, gewaehlteGroesse_));
    if (Grafikfenster)
        Grafikfenster->GroesseZeigen(grafikGroesse_);
    const int groesser = naechsteGroesse(prozent);
    menAnsichtGroesser.setEnabled(groesser != 0 && plattform.fitsOnScreen(masse, groesser));
    menAnsichtKleiner.setEnabled(vorigeGroesse(prozent) != 0);
}

bool frmZahlenreigen::PasstAufDenSchirm(int prozent) const {
    return ui::platform().fitsOnScreen(MasseVon(*this), prozent);
}

// Each step also while a sort runs: the sort goes on in twips and ticks as before. A step goes
// from the size shown.
void frmZahlenreigen::menAnsichtGroesser_Click() {
    const int groesser = naechsteGroesse(ui::platform().viewPercent());
    // The screen may have changed since the entry was enabled.
    if (groesser != 0 && PasstAufDenSchirm(groesser))
        GroesseWaehlen(groesser);
    else
        GroesseAnpassen();
    GroesseGezeigt();
}

void frmZahlenreigen::menAnsichtKleiner_Click() {
    if (const int kleiner = vorigeGroesse(ui::platform().viewPercent()); kleiner != 0)
        GroesseWaehlen(kleiner);
    GroesseGezeigt();
}

void frmZahlenreigen::menAnsichtNormalgroesse_Click() {
    GroesseWaehlen(kNormalgroesse);
    GroesseGezeigt();
}

// A listener hears the size the windows show, which the screen may have kept below the one
// chosen.
void frmZahlenreigen::GroesseGezeigt() {
    // %1$s the size in per cent.
    lblInfo.announce(catalog::tr("%1$s %%", {std::to_string(ui::platform().viewPercent())}));
}

// Also while a sort runs: it goes on in the window alone on the screen.
void frmZahlenreigen::menAnsichtVollbild_Click() {
    VollbildSetzen(!fullScreen());
}

void frmZahlenreigen::VollbildSetzen(bool vollbild) {
    // Back, this window shows the platform's size, which the prompt and the manual follow.
    showFullScreen(vollbild, MasseVon(*this), 0);
    menAnsichtVollbild.setChecked(vollbild);
}

// Kept as "1"; anything else, as a value written by hand, leaves the pace as usual.
void frmZahlenreigen::ZuhoerenWiederherstellen() {
    menAnsichtZuhoeren.setChecked(ui::platform().rememberedSetting(kZuhoerenMerken) == "1");
}

// Also while a sort runs: its next line waits as long as it takes to say.
void frmZahlenreigen::menAnsichtZuhoeren_Click() {
    const bool zuhoeren = !menAnsichtZuhoeren.checked();
    menAnsichtZuhoeren.setChecked(zuhoeren);
    ui::platform().rememberSetting(kZuhoerenMerken, zuhoeren ? "1" : "0");
}
