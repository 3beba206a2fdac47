#pragma once

#include <string>

namespace ui {

// The input box's buttons in the program's own language, handed in by the program. UTF-8.
struct InputBoxTexts {
    std::string ok;
    std::string cancel;
};

} // namespace ui
