#pragma once

namespace ui {

// Where a measure in twips lands on the screen. The model keeps its fractional twips; only the
// widget gets whole pixels. `factor` is the size the windows are shown at (1: the normal size).
int twipsToPixels(float twips, float twipsPerPixel, double factor = 1);

// The screen's twips per pixel, and the size the windows are shown at. A window's content grows
// with the factor; where a window stands on the screen does not, so Left and Top of a window are
// the screen's own pixels.
struct TwipsScale {
    float x = 15;
    float y = 15;
    double factor = 1;
    int toPixelsX(float twips) const { return twipsToPixels(twips, x, factor); }
    int toPixelsY(float twips) const { return twipsToPixels(twips, y, factor); }
    int toScreenPixelsX(float twips) const { return twipsToPixels(twips, x); }
    int toScreenPixelsY(float twips) const { return twipsToPixels(twips, y); }
    // A width given in pixels (a line's, an edge's) at the shown size; never thinner than one.
    int widthInPixels(int pixels) const;
};

} // namespace ui
