// The bars in words, for a learner who cannot see them.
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
    std::string ordnung = "sortiert";
    if (falsch == 1)
        ordnung = "1 Paar steht falsch herum";
    else if (falsch > 1)
        ordnung = std::to_string(falsch) + " Paare stehen falsch herum";
    return std::to_string(kBalken) + " Balken, kleinster Wert " + std::to_string(*kleinster) +
           ", gr\u00F6\u00DFter Wert " + std::to_string(*groesster) + ", " + ordnung;
}
