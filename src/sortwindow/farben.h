#pragma once

#include "ui/types.h"

// The colours of the cells: white for a cell not yet placed and for the smaller of a pair,
// light blue for the larger of a pair and for the sorted tail.
inline constexpr ui::Color kWeiss = 0x00FFFFFF;
inline constexpr ui::Color kHellblau = 0x00FFC0C0;
