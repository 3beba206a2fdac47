#pragma once

#include "types.h"

#include <vector>

namespace ui {

// A window's icon as rows of colours, top row first.
struct Icon {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    bool empty() const { return pixels.empty(); }
};

} // namespace ui
