#include "icon.h"

#include <array>

namespace {

// The 16-colour palette, as 0x00BBGGRR.
constexpr ui::Color kSchwarz = 0x00000000;
constexpr ui::Color kDunkelgrau = 0x00808080;
constexpr ui::Color kHellgrau = 0x00C0C0C0;
constexpr ui::Color kWeiss = 0x00FFFFFF;
constexpr std::array<ui::Color, 6> kBalkenfarben = {
    0x000000FF, // red
    0x0000FFFF, // yellow
    0x0000FF00, // green
    0x00FFFF00, // cyan
    0x00FF0000, // blue
    0x00FF00FF, // magenta
};

} // namespace

ui::Icon BalkenIcon() {
    constexpr int kGroesse = 32;
    ui::Icon icon{kGroesse, kGroesse, std::vector<ui::Color>(kGroesse * kGroesse, kHellgrau)};
    auto setze = [&](int x, int y, ui::Color farbe) { icon.pixels[y * kGroesse + x] = farbe; };

    // A white card with a dark frame and a black baseline.
    for (int y = 1; y < kGroesse - 1; ++y)
        for (int x = 1; x < kGroesse - 1; ++x)
            setze(x, y,
                  (x == 1 || y == 1 || x == kGroesse - 2 || y == kGroesse - 2) ? kDunkelgrau
                                                                               : kWeiss);
    for (int x = 3; x < kGroesse - 3; ++x)
        setze(x, 28, kSchwarz);

    // Six bars, 3 pixels wide with a 1-pixel gap, each taller than the one before.
    for (int balken = 0; balken < 6; ++balken) {
        const int links = 4 + balken * 4;
        const int hoehe = 6 + balken * 4;
        for (int y = 28 - hoehe; y < 28; ++y)
            for (int x = links; x < links + 3; ++x)
                setze(x, y, x == links + 2 ? kSchwarz : kBalkenfarben[balken]);
    }
    return icon;
}
