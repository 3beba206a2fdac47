// The row of cells: asking for the count, rebuilding the row, filling it from the chosen
// source, and taking typed values over.
#include "catalog/catalog.h"
#include "farben.h"
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"
#include "ui/number.h"
#include "ui/platform.h"
#include "ui/text.h"

#include <algorithm>

using namespace modZahlenreigen;

namespace {

constexpr std::int32_t kMindestens = 6;
constexpr std::int32_t kHoechstens = 12;

} // namespace

float frmZahlenreigen::KuerzesteReihenbreite() const {
    // As the row sets the window's width below, for the fewest cells.
    const float aussen =
        static_cast<float>(kMindestens * einstellungen.SchrittX + 4 * einstellungen.AbstandX);
    return aussen - (width() - clientWidth());
}

// New data are on their way: the selection panel shows, and nothing can be sorted until
// "&Ok" takes the row over.
void frmZahlenreigen::NeueDatenVorbereiten() {
    fraEingabe.setVisible(true);
    cmdSort.setEnabled(false);
    lblInfo.setCaption("");
    menDatenSortieren.setEnabled(false);
    menDatenArbeitsblatt.setEnabled(false);
    EinzelschrittFreigeben();
    WiederholenSperren();
    ZaehlerLoeschen();
}

void frmZahlenreigen::cmdNeu_Click() {
    NeueDatenVorbereiten();
    hide();

    if (einstellungen.Anzahl != 0)
        for (std::int32_t i = 2, alteAnzahl = einstellungen.Anzahl; i <= alteAnzahl; ++i) {
            lblEl.unload(i);
            txtEl.unload(i);
        }

    ui::Platform& plattform = ui::platform();
    // The count prompt: the question, and on a line of its own the bounds, %1$s the least
    // and %2$s the most cells.
    const std::string antwort = plattform.inputBox(
        catalog::tr("Wieviele Elemente?") + ui::kLineBreak +
            catalog::tr("(Mindestens %1$s, H\u00F6chstens %2$s)",
                        {std::to_string(kMindestens), std::to_string(kHoechstens)}),
        // The input box's title.
        catalog::tr("Festlegung"), "12");
    if (antwort.empty())
        einstellungen.Anzahl = kMindestens;
    else if (auto zahl = ui::numericInt32(antwort, plattform.decimalSeparator()))
        einstellungen.Anzahl = *zahl;
    einstellungen.Anzahl = std::clamp(einstellungen.Anzahl, kMindestens, kHoechstens);

    for (std::int32_t i = 2, anzahl = einstellungen.Anzahl; i <= anzahl; ++i) {
        lblEl.load(i);
        lblEl(i).setVisible(true);
        lblEl(i).setLeft(lblEl(i - 1).left() + static_cast<float>(einstellungen.SchrittX));
        txtEl.load(i);
        txtEl(i).setVisible(false);
        txtEl(i).setLeft(lblEl(i).left());
    }
    setWidth(lblEl(einstellungen.Anzahl).left() - lblEl(1).left() +
             static_cast<float>(einstellungen.SchrittX) +
             static_cast<float>(4 * einstellungen.AbstandX));
    GroesseAnpassen();
    NeueDaten();
}

void frmZahlenreigen::NeueDaten() {
    ui::platform().reseedRandomFromClock();
    if (optZufall.value()) {
        for (std::int32_t i = 1, anzahl = einstellungen.Anzahl; i <= anzahl; ++i) {
            lblEl(i).setCaption(std::to_string(Zufallszahl(10000, 99999)));
            lblEl(i).setBackColor(Palette().zelle);
            lblEl(i).setAccessibleDescription("");
        }
    } else {
        for (std::int32_t i = 1, anzahl = einstellungen.Anzahl; i <= anzahl; ++i) {
            txtEl(i).setVisible(true);
            txtEl(i).zOrder(0);
            txtEl(i).setText("");
            lblEl(i).setBackColor(Palette().zelle);
            lblEl(i).setAccessibleDescription("");
        }
    }
    show();
    lblSortiert.setVisible(false);
}

void frmZahlenreigen::cmdOk_Click() {
    cmdSort.setEnabled(true);
    menDatenSortieren.setEnabled(true);
    menDatenArbeitsblatt.setEnabled(true);
    EinzelschrittFreigeben();
    fraEingabe.setVisible(false);
    if (optEingabe.value())
        for (std::int32_t i = 1, anzahl = einstellungen.Anzahl; i <= anzahl; ++i) {
            lblEl(i).setCaption(txtEl(i).text());
            txtEl(i).setVisible(false);
        }
}

void frmZahlenreigen::optEingabe_Click() {
    for (std::int32_t i = 1, anzahl = einstellungen.Anzahl; i <= anzahl; ++i) {
        txtEl(i).setVisible(true);
        txtEl(i).zOrder(0);
    }
}

void frmZahlenreigen::optZufall_Click() {
    for (std::int32_t i = 1, anzahl = einstellungen.Anzahl; i <= anzahl; ++i)
        txtEl(i).setVisible(false);
}

void frmZahlenreigen::txtEl_GotFocus(std::int16_t index) {
    ui::TextBox& box = txtEl(index);
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(ui::characterCount(box.text())));
}
