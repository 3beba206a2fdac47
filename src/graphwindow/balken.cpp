// The bars: their places, their heights and colours, and the exchange of two of them.
#include "frmgrafisch.h"
#include "module/modzahlenreigen.h"
#include "ui/number.h"
#include "ui/platform.h"

#include <cstdint>
#include <utility>

void frmGrafisch::Form_Load() {
    MinWert = 500;
    MaxWert = 6000;
    // A bar of BorderWidth pixels and a gap of two, each bar placed from the one before it.
    const float abstand =
        static_cast<float>(linEL(1).borderWidth() + 2) * ui::platform().twipsPerPixelX();
    for (std::int32_t i = 2; i <= kBalken; ++i) {
        ui::Line& balken = linEL.load(i);
        balken.setVisible(true);
        balken.setX1(linEL(i - 1).x1() + abstand);
        balken.setX2(balken.x1());
    }
    ErsterStart = true;
    NeueWerte();
}

// A bar is as many twips tall as its value and as red as its value is large.
void frmGrafisch::ZeichneBalken(std::int32_t i, std::int32_t wert) {
    ui::Line& balken = linEL(i);
    balken.setY1(Grundlinie);
    balken.setY2(balken.y1() - static_cast<float>(wert));
    balken.setBorderColor(Rot(wert));
}

// Pure red, from 21 for the smallest value to 255 for the largest; halves go to even.
ui::Color frmGrafisch::Rot(std::int32_t wert) const {
    if (MaxWert <= 0)
        return 0;
    const std::int32_t rot = ui::toInt32(static_cast<double>(wert) * 255.0 / MaxWert);
    return static_cast<ui::Color>(rot < 0 ? 0 : rot > 255 ? 255 : rot);
}

void frmGrafisch::TauschLinien(std::int32_t a, std::int32_t b) {
    if (a < 1 || a > kBalken || b < 1 || b > kBalken)
        return;
    std::swap(Wert[a], Wert[b]);
    // The colours go with the values; they are not worked out again.
    const ui::Color farbeA = linEL(a).borderColor();
    linEL(a).setBorderColor(linEL(b).borderColor());
    linEL(b).setBorderColor(farbeA);
    linEL(a).setY1(Grundlinie);
    linEL(a).setY2(linEL(a).y1() - static_cast<float>(Wert[a]));
    linEL(b).setY1(Grundlinie);
    linEL(b).setY2(linEL(b).y1() - static_cast<float>(Wert[b]));
    // A fixed pause, whatever the speed of the sorting window: the learner sees each exchange.
    modZahlenreigen::Warten(10);
    ui::platform().yield();
}
