#include "modzahlenreigen.h"
#include "ui/form.h"

#include <cstdint>
#include <string>

namespace modZahlenreigen {

std::string Zaehlerstand(std::int64_t vergleiche, std::int64_t vertauschungen) {
    return std::to_string(vergleiche) + (vergleiche == 1 ? " Vergleich, " : " Vergleiche, ") +
           std::to_string(vertauschungen) +
           (vertauschungen == 1 ? " Vertauschung" : " Vertauschungen");
}

namespace {
void TitelSetzen(ui::Form& fenster, std::string text) {
    if (fenster.caption() != text)
        fenster.setCaption(std::move(text));
}
} // namespace

void ZaehlerImTitel(ui::Form& fenster, const std::string& titel, const std::string& verfahren,
                    std::int64_t vergleiche, std::int64_t vertauschungen) {
    TitelSetzen(fenster, titel + " \u2013 " + (verfahren.empty() ? "" : verfahren + ": ") +
                             Zaehlerstand(vergleiche, vertauschungen));
}

void ZaehlerAusDemTitel(ui::Form& fenster, const std::string& titel) {
    TitelSetzen(fenster, titel);
}

} // namespace modZahlenreigen
