#include "modzahlenreigen.h"

#include <cstdint>
#include <string>

namespace modZahlenreigen {

std::string Zaehlerstand(std::int64_t vergleiche, std::int64_t vertauschungen) {
    return std::to_string(vergleiche) + (vergleiche == 1 ? " Vergleich, " : " Vergleiche, ") +
           std::to_string(vertauschungen) +
           (vertauschungen == 1 ? " Vertauschung" : " Vertauschungen");
}

} // namespace modZahlenreigen
