#include "ui/qt/qtscale.h"

#include <algorithm>
#include <cmath>

namespace ui {

int twipsToPixels(float twips, float twipsPerPixel, double factor) {
    // Far beyond any screen, but still a sound int for a widget's geometry.
    constexpr double kLimit = 1 << 24;
    if (!(twipsPerPixel > 0))
        return 0;
    // At the normal size the product is the measure itself, exactly.
    const double pixels = std::nearbyint(static_cast<double>(twips) * factor / twipsPerPixel);
    if (std::isnan(pixels))
        return 0;
    if (pixels > kLimit)
        return static_cast<int>(kLimit);
    if (pixels < -kLimit)
        return static_cast<int>(-kLimit);
    return static_cast<int>(pixels);
}

int TwipsScale::widthInPixels(int pixels) const {
    if (pixels <= 0 || factor == 1)
        return pixels;
    // Halves go up: a one-pixel edge at 250 % is three pixels, as its neighbours 200 and 300 say.
    return std::max(1, static_cast<int>(std::lround(pixels * factor)));
}

} // namespace ui
