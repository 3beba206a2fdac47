#pragma once

namespace ui {

// A rectangle of the screen in pixels: its top left corner and its size.
struct ScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const ScreenRect&) const = default;
};

// Where a window of `width` by `height` comes up beside the window it belongs to, `gap`
// pixels from it on `screen`, the area for windows: right of it where the screen has room,
// else below, left of it or above it, slid along that side as far as the screen needs; where
// no side has room, the place on the screen that covers the least of it. A window larger
// than the screen is made as large as the screen.
ScreenRect placeBeside(const ScreenRect& screen, const ScreenRect& neighbour, int width, int height,
                       int gap);

// The pixels a window keeps from the window it stands beside.
inline constexpr int kBesideGap = 8;

// Where and how large a window of `width` by `height` comes up beside its neighbour when it
// may shrink down to `leastWidth` by `leastHeight`: at its full size beside it where a side
// has room (as placeBeside); else shrunk into the side with the most room, right, below, left
// or above, that still holds the least size; only where none does, at its full size where it
// covers the least (as placeBeside).
ScreenRect fitBeside(const ScreenRect& screen, const ScreenRect& neighbour, int width, int height,
                     int leastWidth, int leastHeight, int gap);

// A client measure that fitBeside gave as `pixels` of the screen, in twips again at `percent`:
// the `wanted` twips exactly where it was not shrunk below its `fullPixels`.
inline float twipsFitted(int pixels, int fullPixels, float wanted, float twipsPerPixel,
                         int percent) {
    if (pixels >= fullPixels)
        return wanted;
    return static_cast<float>((pixels > 0 ? pixels : 0) * twipsPerPixel / (percent / 100.0));
}

} // namespace ui
