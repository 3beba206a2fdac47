// What a listener hears of the row: the row as the cells show it, on demand with
// "Reihe &vorlesen" and after each exchange, and which part of it is sorted.
#include "catalog/catalog.h"
#include "frmzahlenreigen.h"

#include <cstdint>
#include <string>
#include <utility>

namespace {

// Blanks around a text are not heard; a text of blanks alone is heard as nothing at all.
std::string ohneRandBlanks(const std::string& text) {
    const std::size_t von = text.find_first_not_of(" \t");
    if (von == std::string::npos)
        return "";
    return text.substr(von, text.find_last_not_of(" \t") - von + 1);
}

} // namespace

std::string frmZahlenreigen::ReiheZumVorlesen() const {
    const std::string leer = catalog::tr("(leer)");
    std::string reihe;
    for (std::int32_t i = 1, anzahl = einstellungen.Anzahl; i <= anzahl; ++i) {
        // While values are typed, each box lies over its cell and shows what the row will be.
        const std::string wort =
            ohneRandBlanks(txtEl(i).visible() ? txtEl(i).text() : lblEl(i).caption());
        if (i > 1)
            reihe += ' ';
        reihe += wort.empty() ? leer : wort;
    }
    return reihe;
}

std::int32_t frmZahlenreigen::SortiertAb() const {
    const std::string sortiert = catalog::tr("sortiert");
    std::int32_t ab = einstellungen.Anzahl + 1;
    while (ab > 1 && lblEl(ab - 1).accessibleDescription() == sortiert)
        --ab;
    return ab <= einstellungen.Anzahl ? ab : 0;
}

void frmZahlenreigen::menDatenReiheVorlesen_Click() {
    const std::string reihe = ReiheZumVorlesen();
    const std::int32_t ab = SortiertAb();
    std::string zeile;
    if (ab == 0) {
        // %1$s the row, its values separated by blanks.
        zeile = catalog::tr("Reihe: %1$s", {reihe});
    } else if (ab == 1) {
        // %1$s the row, its values separated by blanks; all of it is sorted.
        zeile = catalog::tr("Reihe: %1$s, alles sortiert", {reihe});
    } else {
        const std::string zelle = std::to_string(ab);
        // %1$s the row, its values separated by blanks; %2$s the first cell of its sorted
        // part, counted from 1.
        zeile = catalog::tr("Reihe: %1$s, sortiert ab Zelle %2$s", {reihe, zelle});
    }
    // On the way back the cells are between two pictures: nothing is said of them there.
    Ansagen(lblInfo, std::move(zeile));
}
