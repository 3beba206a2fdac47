#include "ui/qt/qtscale.h"

#include <cmath>

namespace ui {

int twipsToPixels(float twips, float twipsPerPixel) {
    // Far beyond any screen, but still a sound int for a widget's geometry.
    constexpr double kLimit = 1 << 24;
    if (!(twipsPerPixel > 0))
        return 0;
    const double pixels = std::nearbyint(static_cast<double>(twips) / twipsPerPixel);
    if (std::isnan(pixels))
        return 0;
    if (pixels > kLimit)
        return static_cast<int>(kLimit);
    if (pixels < -kLimit)
        return static_cast<int>(-kLimit);
    return static_cast<int>(pixels);
}

} // namespace ui
