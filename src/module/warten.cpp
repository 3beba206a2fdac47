#include "modzahlenreigen.h"
#include "takt.h"
#include "ui/number.h"
#include "ui/platform.h"

#include <algorithm>
#include <cstdint>

namespace modZahlenreigen {

namespace {

// A sort drawn again to its last pause point yields some thousand times; one in this many
// costs next to nothing and still answers a key within a fraction of a millisecond.
constexpr long kStillJedesWievielte = 64;

class Lernzeit final : public Takt {
public:
    void warten(double millisekunden) override { Warten(millisekunden); }
    void zulassen() override { EreignisseZulassen(); }
};

} // namespace

void Warten(double milliseconds) {
    // Rounded halves to even; a negative or undefined time sleeps not at all rather than for
    // weeks once taken as unsigned.
    const std::int32_t n = std::max<std::int32_t>(0, ui::toInt32(milliseconds));
    ui::platform().sleep(static_cast<std::uint32_t>(n));
    // Only after the sleep: what came in meanwhile is handled before the caller goes on.
    EreignisseZulassen();
}

void EreignisseZulassen() {
    ui::platform().yield();
}

Takt& Echtzeit() {
    static Lernzeit zeit;
    return zeit;
}

void Stillstand::warten(double) {
    zulassen();
}

void Stillstand::zulassen() {
    if (++yields_ % kStillJedesWievielte == 0)
        ui::platform().yield();
}

} // namespace modZahlenreigen
