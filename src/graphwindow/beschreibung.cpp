// The bars in words, for a learner who cannot see them.
#include "catalog/catalog.h"
#include "frmgrafisch.h"

#include <algorithm>
#include <cstdint>
#include <string>

void frmGrafisch::BalkenBeschreiben() {
    picAnzeige.setAccessibleDescription(Beschreibung());
}

std::string frmGrafisch::Beschreibung() const {
    const auto erster = Wert.begin() + 1;
    const auto [kleinster, groesster] = std::minmax_element(erster, Wert.end());
    // Each exchange puts exactly one such pair right: this many exchanges are still to come.
    std::int64_t falsch = 0;
    for (std::int32_t i = 1; i <= kBalken; ++i)
        for (std::int32_t j = i + 1; j <= kBalken; ++j)
            if (Wert[i] > Wert[j])
                ++falsch;
    // How far the set is from sorted.
    const std::string ordnung =
        falsch == 0 ? catalog::tr("sortiert")
                    : catalog::trn("%1$s Paar steht falsch herum", "%1$s Paare stehen falsch herum",
                                   falsch, {std::to_string(falsch)});
    // %1$s the number of bars, %2$s the smallest and %3$s the largest value, %4$s how far the
    // set is from sorted ("sortiert", "3 Paare stehen falsch herum").
    return catalog::trn(
        "%1$s Balken, kleinster Wert %2$s, gr\u00F6\u00DFter Wert %3$s, %4$s",
        "%1$s Balken, kleinster Wert %2$s, gr\u00F6\u00DFter Wert %3$s, %4$s", kBalken,
        {std::to_string(kBalken), std::to_string(*kleinster), std::to_string(*groesster), ordnung});
}
