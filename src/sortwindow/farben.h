#pragma once

#include "ui/types.h"

// The colours of the cells in the classic palette: white for a cell not yet placed and for the
// smaller of a pair, light blue for the larger of a pair and for the sorted tail.
inline constexpr ui::Color kWeiss = 0x00FFFFFF;
inline constexpr ui::Color kHellblau = 0x00FFC0C0;

// Every colour of the sorting window, as a palette. "Kräftige Farben" is one for a projector:
// every text stands out from its ground by at least 4.5 : 1 and every marked cell from what
// lies beside it by at least 3 : 1, where the classic light blue on white has 1.7 : 1.
struct Farben {
    // A cell not yet placed and the smaller of a pair; the larger of a pair and the sorted
    // tail; the text of both.
    ui::Color zelle, zelleMarkiert, zellenschrift;
    // The explanation and the swap state.
    ui::Color tafel, tafelschrift;
    // The banner under the sorted tail.
    ui::Color banner, bannerschrift;
    // The marker that carries the left value under its neighbour.
    ui::Color marker, markerschrift;
    // The credit line: the copy in front, on its own ground or on the window's, and the dark
    // copy behind it.
    ui::BackStyle widmungsstil;
    ui::Color widmungsgrund, widmung, widmungsschatten;
    // The counts line, also the graph window's: on its own ground or on the window's.
    ui::BackStyle zaehlerstil;
    ui::Color zaehlergrund, zaehlerschrift;
};

// The colours the program was made with; system colours are the desktop's own.
inline constexpr Farben kKlassisch{
    .zelle = kWeiss,
    .zelleMarkiert = kHellblau,
    .zellenschrift = ui::SystemColor::ButtonText,
    .tafel = kWeiss,
    .tafelschrift = ui::SystemColor::ButtonText,
    .banner = 0x00C00000,
    .bannerschrift = 0x0000FFFF,
    .marker = 0x0080FFFF,
    .markerschrift = 0x000000FF,
    .widmungsstil = ui::BackStyle::Transparent,
    .widmungsgrund = ui::SystemColor::ButtonFace,
    .widmung = kWeiss,
    .widmungsschatten = ui::SystemColor::ButtonText,
    .zaehlerstil = ui::BackStyle::Transparent,
    .zaehlergrund = ui::SystemColor::ButtonFace,
    .zaehlerschrift = ui::SystemColor::ButtonText,
};

// "Kräftige Farben": a full blue for the marked cells, dark enough beside white, light enough
// under black text; a dark red marker with white text; the lines in black on white.
inline constexpr Farben kKraeftig{
    .zelle = kWeiss,
    .zelleMarkiert = 0x00F08030,
    .zellenschrift = 0x00000000,
    .tafel = kWeiss,
    .tafelschrift = 0x00000000,
    .banner = 0x00800000,
    .bannerschrift = 0x0000FFFF,
    .marker = 0x000000A0,
    .markerschrift = kWeiss,
    .widmungsstil = ui::BackStyle::Opaque,
    .widmungsgrund = kWeiss,
    .widmung = 0x00000000,
    .widmungsschatten = 0x00000000,
    .zaehlerstil = ui::BackStyle::Opaque,
    .zaehlergrund = kWeiss,
    .zaehlerschrift = 0x00000000,
};
