// The menu "&Ansicht": both windows, the count prompt and the manual shown larger for a
// projector, in a few fixed steps, and the size remembered for the next start. Where the
// screen is too small for the size chosen, as for a long row, the windows show the largest
// size that fits. The windows' measures stay in twips and their motions in ticks; only the
// screen shows them larger. And the listening pace, remembered too.
#include "catalog/catalog.h"
#include "frmzahlenreigen.h"
#include "graphwindow/frmgrafisch.h"
#include "ui/platform.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <system_error>

namespace {

constexpr std::array<int, 7> kGroessen{100, 125, 150, 175, 200, 250, 300};
constexpr int kNormalgroesse = kGroessen.front();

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
    menAnsichtTrennlinie.setCaption("-");
    menAnsichtZuhoeren.setCaption(catalog::tr("Zum &Zuh\u00F6ren"));

    menAnsichtGroesser.onClick([this] { menAnsichtGroesser_Click(); });
    menAnsichtKleiner.onClick([this] { menAnsichtKleiner_Click(); });
    menAnsichtNormalgroesse.onClick([this] { menAnsichtNormalgroesse_Click(); });
    menAnsichtZuhoeren.onClick([this] { menAnsichtZuhoeren_Click(); });
}

void frmZahlenreigen::GroesseWiederherstellen() {
    gewaehlteGroesse_ = gemerkteGroesse(ui::platform().rememberedSetting(kGroesseMerken));
    GroesseAnpassen();
}

void frmZahlenreigen::GroesseWaehlen(int prozent) {
    if (prozent != gewaehlteGroesse_)
        ui::platform().rememberSetting(kGroesseMerken, std::to_string(prozent));
    gewaehlteGroesse_ = prozent;
    GroesseAnpassen();
}

void frmZahlenreigen::GroesseAnpassen() {
    // A row too wide for the chosen size on this screen, or a size kept on a larger screen.
    int prozent = gewaehlteGroesse_;
    while (prozent > kNormalgroesse && !PasstAufDenSchirm(prozent))
        prozent = vorigeGroesse(prozent);
    ui::Platform& plattform = ui::platform();
    plattform.setViewPercent(prozent);
    const int groesser = naechsteGroesse(prozent);
    menAnsichtGroesser.setEnabled(groesser != 0 && PasstAufDenSchirm(groesser));
    menAnsichtKleiner.setEnabled(vorigeGroesse(prozent) != 0);
}

bool frmZahlenreigen::PasstAufDenSchirm(int prozent) const {
    const ui::Platform& plattform = ui::platform();
    // The graph window is made only when it is first opened, but it will come at this size.
    return plattform.fitsOnScreen({clientWidth(), clientHeight(), !menuBar().empty()}, prozent) &&
           plattform.fitsOnScreen({frmGrafisch::kInnenbreite, frmGrafisch::kInnenhoehe, false},
                                  prozent);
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
}

void frmZahlenreigen::menAnsichtKleiner_Click() {
    if (const int kleiner = vorigeGroesse(ui::platform().viewPercent()); kleiner != 0)
        GroesseWaehlen(kleiner);
}

void frmZahlenreigen::menAnsichtNormalgroesse_Click() {
    GroesseWaehlen(kNormalgroesse);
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
