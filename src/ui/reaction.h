#pragma once

#include <functional>

namespace ui {

// What a window does when one of its controls is used.
using Reaction = std::function<void()>;

inline void run(const Reaction& reaction) {
    if (reaction)
        reaction();
}

} // namespace ui
