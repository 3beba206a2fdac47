#pragma once

namespace ui {

// Where a measure in twips lands on the screen. The model keeps its fractional twips; only the
// widget gets whole pixels.
int twipsToPixels(float twips, float twipsPerPixel);

struct TwipsScale {
    float x = 15;
    float y = 15;
    int toPixelsX(float twips) const { return twipsToPixels(twips, x); }
    int toPixelsY(float twips) const { return twipsToPixels(twips, y); }
};

} // namespace ui
