#pragma once

#include "programtexts.h"
#include "ui/qt/platform/qtplatform.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ui {
class Form;
}

namespace bench {

// The real platform, with a record of every sleep (when it was asked for, the tick it was to
// end on, the time asked for) and of how long every plain yield took.
class MeasuredPlatform : public ui::QtPlatform {
public:
    struct Sleep {
        std::int64_t asked;
        std::int64_t wake;
        std::uint32_t milliseconds;
    };

    MeasuredPlatform() : ui::QtPlatform(programTexts::qtPlatform()) {}

    std::vector<Sleep> sleeps;
    std::vector<std::int64_t> yieldNanoseconds;
    // Runs once, when the animation next waits for an event: it has come to a halt.
    std::function<void()> onceHalted;

    std::int64_t now() const { return clockNanoseconds(); }

protected:
    void deliverPendingEvents() override;
    void suspendUntil(std::int64_t wake, std::uint32_t milliseconds) override;
    void waitAndDeliverEvents() override;
};

// Delivers events until the window is on the screen, or ten seconds have passed.
void waitUntilShown(const ui::Form& form);

} // namespace bench
