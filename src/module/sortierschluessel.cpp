#include "modzahlenreigen.h"
#include "ui/number.h"
#include "ui/platform.h"

#include <cstdint>
#include <string>

namespace modZahlenreigen {

std::string Sortierschluessel(const std::string& text) {
    const auto wert = ui::numericInt32(text, ui::platform().decimalSeparator());
    if (!wert)
        return text;
    // Ten digits hold every 32-bit value, so all non-negative keys have one width and
    // compare by value; the sign stands in front of the digits, not among them.
    const std::int64_t betrag = *wert < 0 ? -std::int64_t{*wert} : std::int64_t{*wert};
    std::string ziffern = std::to_string(betrag);
    if (ziffern.size() < 10)
        ziffern.insert(0, 10 - ziffern.size(), '0');
    return *wert < 0 ? "-" + ziffern : ziffern;
}

} // namespace modZahlenreigen
