#include "modzahlenreigen.h"
#include "ui/number.h"
#include "ui/platform.h"

#include <algorithm>
#include <cstdint>

namespace modZahlenreigen {

void Warten(double milliseconds) {
    // Rounded halves to even; a negative or undefined time sleeps not at all rather than for
    // weeks once taken as unsigned.
    const std::int32_t n = std::max<std::int32_t>(0, ui::toInt32(milliseconds));
    ui::platform().sleep(static_cast<std::uint32_t>(n));
    // Only after the sleep: what came in meanwhile is handled before the caller goes on.
    ui::platform().yield();
}

} // namespace modZahlenreigen
