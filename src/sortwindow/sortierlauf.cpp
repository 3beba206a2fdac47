// The run of a sort: its row, its halts, and the way back to an earlier pause point.
#include "sortierlauf.h"

#include "module/modzahlenreigen.h"

#include <algorithm>
#include <cstddef>

namespace {

std::vector<std::string> SchluesselDer(const std::vector<std::string>& werte) {
    std::vector<std::string> schluessel;
    schluessel.reserve(werte.size());
    for (const std::string& wert : werte)
        schluessel.push_back(modZahlenreigen::Sortierschluessel(wert));
    return schluessel;
}

} // namespace

// Members initialise in declaration order: modell builds its keys from startreihe before
// startreihe_ takes the vector by move, and start_ then keeps the state that vonVorn() restores.
// Declaring startreihe_ before modell would leave the keys to a moved-from vector.
Sortierung::Sortierung(std::vector<std::string> startreihe, bubblesort::Modus modus,
                       std::int32_t ersteGrenze)
    : modell(SchluesselDer(startreihe), modus, ersteGrenze), startreihe_(std::move(startreihe)),
      start_(modell.zustand()) {}

Sortierung Sortierung::EinDurchlauf(std::vector<std::string> startreihe, std::int32_t k) {
    Sortierung einDurchlauf(std::move(startreihe), bubblesort::Modus::Optimiert, k);
    einDurchlauf.einDurchlauf_ = true;
    return einDurchlauf;
}

// The texts stay in start order; only the model's state changes, and elementAn(p) gives the
// zero-based index of the text now at p.
const std::string& Sortierung::wert(std::int32_t p) const {
    return startreihe_[static_cast<std::size_t>(modell.elementAn(p))];
}

std::string Sortierung::zeile(const std::string& leer) const {
    std::string zeile;
    for (std::int32_t p = 1; p <= modell.anzahl(); ++p) {
        if (p > 1)
            zeile += ' ';
        zeile += wert(p).empty() ? leer : wert(p);
    }
    return zeile;
}

void Sortierlauf::beginnen(std::vector<std::string> startreihe, bubblesort::Modus modus) {
    const auto anzahl = static_cast<std::int32_t>(startreihe.size());
    sortierung_.emplace(std::move(startreihe), modus, anzahl - 1);
    haltepunkt_ = 0;
    ziel_ = 0;
    zurueck_ = 0;
    vonVorn_ = false;
}

// ziel_ is kept, so that erreichen() still knows where the repeated sort has to halt.
void Sortierlauf::vomStart() {
    haltepunkt_ = 0;
    vonVorn_ = false;
    if (sortierung_)
        sortierung_->vonVorn();
}

Sortierlauf::Haltepunkt Sortierlauf::erreichen() {
    ++haltepunkt_;
    if (ziel_ == 0)
        return Haltepunkt::Gewoehnlich;
    if (haltepunkt_ < ziel_)
        return Haltepunkt::Uebergangen;
    // Steps back asked for on the way can lower ziel_ below the count: with ziel_ 5 and four
    // points passed, one more makes it 4, and the next point is 5. ziel_ stays set for the new
    // start.
    if (haltepunkt_ > ziel_) {
        vonVorn_ = true;
        return Haltepunkt::Neubeginn;
    }
    ziel_ = 0;
    return Haltepunkt::Angekommen;
}

bool Sortierlauf::haltEnde() {
    angehalten_ = false;
    schritt_ = false;
    if (zurueck_ == 0)
        return false;
    // Halted at point 7 with two steps back asked for, the sort heads for 5; the lower limit keeps
    // ziel_ from 0, which means no way back.
    ziel_ = std::max(1, haltepunkt_ - zurueck_);
    zurueck_ = 0;
    vonVorn_ = true;
    return true;
}

void Sortierlauf::einzelschritt() {
    if (zurueck_ > 0)
        --zurueck_;
    else
        schritt_ = true;
}

void Sortierlauf::schrittZurueck() {
    if (ziel_ > 1)
        // On its way back already: one pause point further.
        --ziel_;
    else if (angehalten_ && schritt_)
        // A step forward asked for at this halt, and back again: the sort stays.
        schritt_ = false;
    else if (angehalten_ && haltepunkt_ - zurueck_ > 1)
        ++zurueck_;
    // Otherwise the sort runs between two pause points, or stands at its first.
}

// Needs a haltepunkt_ above 0, and has to come before vomStart(), which resets that count.
void Sortierlauf::zumLetztenHaltepunkt() {
    ziel_ = haltepunkt_;
    vonVorn_ = true;
}

bool Sortierlauf::zurueckMoeglich() const {
    return ziel_ > 0 ? ziel_ > 1 : angehalten_ && haltepunkt_ - zurueck_ > 1;
}
