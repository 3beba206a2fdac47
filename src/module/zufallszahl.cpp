#include "modzahlenreigen.h"
#include "ui/platform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace modZahlenreigen {

std::int32_t Zufallszahl(std::int32_t untergrenze, std::int32_t obergrenze) {
    const double r = ui::platform().nextRandom();
    // Wide enough that no pair of bounds overflows.
    const std::int64_t spanne = std::int64_t{obergrenze} - untergrenze + 1;
    const double wert = std::floor(r * static_cast<double>(spanne) + untergrenze);
    // A generator that strays to 1 (or beyond) must not give a number outside the bounds;
    // bounds given the wrong way round still give a number between them.
    const double unten = std::min(untergrenze, obergrenze);
    const double oben = std::max(untergrenze, obergrenze);
    if (!(wert >= unten))
        return static_cast<std::int32_t>(unten);
    if (wert > oben)
        return static_cast<std::int32_t>(oben);
    return static_cast<std::int32_t>(wert);
}

} // namespace modZahlenreigen
