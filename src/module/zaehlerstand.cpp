#include "catalog/catalog.h"
#include "modzahlenreigen.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/text.h"

#include <cstdint>
#include <string>

namespace modZahlenreigen {

std::string Zaehlerstand(std::int64_t vergleiche, std::int64_t vertauschungen) {
    using catalog::trn;
    // The counts of a sort, "7 Vergleiche, 3 Vertauschungen": %1$s the pairs compared, %2$s
    // the exchanges.
    return catalog::tr("%1$s, %2$s", {trn("%1$s Vergleich", "%1$s Vergleiche", vergleiche,
                                          {std::to_string(vergleiche)}),
                                      trn("%1$s Vertauschung", "%1$s Vertauschungen",
                                          vertauschungen, {std::to_string(vertauschungen)})});
}

std::string ZaehlerstandInZeilen(std::int64_t vergleiche, std::int64_t vertauschungen) {
    using catalog::trn;
    // The first line of a window's counts line, the second holds the exchanges: %1$s the pairs
    // compared ("7 Vergleiche").
    return catalog::tr("%1$s,", {trn("%1$s Vergleich", "%1$s Vergleiche", vergleiche,
                                     {std::to_string(vergleiche)})}) +
           ui::kLineBreak +
           trn("%1$s Vertauschung", "%1$s Vertauschungen", vertauschungen,
               {std::to_string(vertauschungen)});
}

void ZaehlerzeileSetzen(ui::Label& zeile, std::string text) {
    if (zeile.caption() != text)
        zeile.setCaption(std::move(text));
}

namespace {
void TitelSetzen(ui::Form& fenster, std::string text) {
    if (fenster.caption() != text)
        fenster.setCaption(std::move(text));
}
} // namespace

void ZaehlerImTitel(ui::Form& fenster, const std::string& titel, const std::string& verfahren,
                    std::int64_t vergleiche, std::int64_t vertauschungen) {
    const std::string stand = Zaehlerstand(vergleiche, vertauschungen);
    TitelSetzen(fenster, verfahren.empty()
                             // A window's caption while it sorts: %1$s its title, %2$s the
                             // counts.
                             ? catalog::tr("%1$s \u2013 %2$s", {titel, stand})
                             // The graph window's caption while it sorts: %1$s its title,
                             // %2$s the variant that runs ("Alternative 1"), %3$s the counts.
                             : catalog::tr("%1$s \u2013 %2$s: %3$s", {titel, verfahren, stand}));
}

void ZaehlerAusDemTitel(ui::Form& fenster, const std::string& titel) {
    TitelSetzen(fenster, titel);
}

} // namespace modZahlenreigen
