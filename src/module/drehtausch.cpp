#include "modzahlenreigen.h"
#include "ui/control.h"
#include "ui/number.h"

#include <cmath>
#include <cstdint>

namespace modZahlenreigen {

void Drehtausch(ui::Control& erstes, ui::Control& zweites, const Einstellungen& einstellungen,
                Takt& takt) {
    const double linksZweites = zweites.left();
    const double linksErstes = erstes.left();
    const std::int32_t mitte = ui::toInt32(linksZweites + linksErstes) / 2;
    const std::int32_t oben = ui::toInt32(erstes.top());
    // A speed change during the turn takes effect at the next exchange, not in this one.
    double winkelschritt = einstellungen.Winkelschritt;
    // A step of zero or less would never reach 180 degrees: turn by single degrees instead.
    if (winkelschritt <= 0)
        winkelschritt = 1;

    for (double w = 0; w <= 180; w += winkelschritt) {
        const double radius = einstellungen.SchrittX / 2; // whole twips, like the midpoint
        const double halbachseY = 0.75 * einstellungen.SchrittY;
        // The first label stays half a turn ahead of the second, so they end on each other's
        // place: the second passes below the row, the first above it.
        const double theta = w / 180 * einstellungen.Pi;
        zweites.setLeft(static_cast<float>(radius * std::cos(theta) + mitte));
        zweites.setTop(static_cast<float>(halbachseY * std::sin(theta) + oben));
        const double thetaErstes = (w + 180) / 180 * einstellungen.Pi;
        erstes.setLeft(static_cast<float>(radius * std::cos(thetaErstes) + mitte));
        erstes.setTop(static_cast<float>(halbachseY * std::sin(thetaErstes) + oben));
        takt.warten(1);
        takt.zulassen();
    }
}

} // namespace modZahlenreigen
