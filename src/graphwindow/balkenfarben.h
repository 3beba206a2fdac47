#pragma once

#include "ui/types.h"

// The colours of the graph window besides the bars, whose red follows their values in every
// palette: the ground they stand on and the counts line below the buttons.
struct Balkenfarben {
    ui::Color grund;
    ui::BackStyle zaehlerstil;
    ui::Color zaehlergrund, zaehlerschrift;
};

inline constexpr Balkenfarben kBalkenKlassisch{
    .grund = 0x00C0FFC0,
    .zaehlerstil = ui::BackStyle::Transparent,
    .zaehlergrund = ui::SystemColor::ButtonFace,
    .zaehlerschrift = ui::SystemColor::ButtonText,
};

// "Kräftige Farben": white behind the bars, so that even the lightest, full red, stands out
// by 4 : 1 (3.5 : 1 on the light green).
inline constexpr Balkenfarben kBalkenKraeftig{
    .grund = 0x00FFFFFF,
    .zaehlerstil = ui::BackStyle::Opaque,
    .zaehlergrund = 0x00FFFFFF,
    .zaehlerschrift = 0x00000000,
};
