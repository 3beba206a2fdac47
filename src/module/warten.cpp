#include "modzahlenreigen.h"
#include "ui/number.h"
#include "ui/platform.h"

#include <algorithm>
#include <cstdint>

namespace modZahlenreigen {

namespace {

// A sort run again to its last pause point yields some thousand times; one in this many
// costs next to nothing and still answers a key within a fraction of a millisecond.
constexpr long kNachspielenJedesWievielte = 64;

long nachgespielteYields = 0;

} // namespace

void Warten(double milliseconds) {
    // Rounded halves to even; a negative or undefined time sleeps not at all rather than for
    // weeks once taken as unsigned.
    const std::int32_t n = std::max<std::int32_t>(0, ui::toInt32(milliseconds));
    if (!Nachspielen)
        ui::platform().sleep(static_cast<std::uint32_t>(n));
    // Only after the sleep: what came in meanwhile is handled before the caller goes on.
    EreignisseZulassen();
}

void EreignisseZulassen() {
    if (!Nachspielen) {
        // Each replay counts from its start: where it yields depends on nothing before it.
        nachgespielteYields = 0;
        ui::platform().yield();
        return;
    }
    if (++nachgespielteYields % kNachspielenJedesWievielte != 0)
        return;
    struct ZeitLaeuft {
        ZeitLaeuft() { Nachspielen = false; }
        ~ZeitLaeuft() { Nachspielen = true; }
    } zeitLaeuft;
    ui::platform().yield();
}

} // namespace modZahlenreigen
