#include "bubblesort.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

namespace bubblesort {

namespace {

using Art = Schritt::Art;
using Phase = Zustand::Phase;

// Only the fields a step speaks of are set; the rest keep their zero, so that the window can
// compare a step as a whole.
Schritt schritt(Art art, std::int32_t tiefe) {
    Schritt s;
    s.art = art;
    s.tiefe = tiefe;
    return s;
}

// On to the next pair of the pass, or to its end.
void naechstesPaar(Zustand& z) {
    ++z.i;
    z.phase = z.i <= z.grenze ? Phase::Vergleich : Phase::DurchlaufEndet;
}

// Takes the step that comes next in `z` and returns it.
Schritt weiter(const std::vector<std::string>& schluessel, Modus modus, Zustand& z) {
    Schritt s = schritt(Art::Ende, z.tiefe);
    switch (z.phase) {
    case Phase::Aufruf:
        s.art = Art::Aufruf;
        s.grenze = z.grenze;
        // The innermost call has no pair left: it returns at once.
        z.phase = z.grenze >= 1 ? Phase::DurchlaufBeginnt : Phase::Rueckkehr;
        break;

    case Phase::DurchlaufBeginnt:
        s.art = Art::DurchlaufBeginnt;
        s.grenze = z.grenze;
        z.i = 1;
        z.getauscht = false;
        z.phase = z.grenze >= 1 ? Phase::Vergleich : Phase::DurchlaufEndet;
        break;

    case Phase::Vergleich: {
        const auto links = static_cast<std::size_t>(z.reihe[static_cast<std::size_t>(z.i - 1)]);
        const auto rechts = static_cast<std::size_t>(z.reihe[static_cast<std::size_t>(z.i)]);
        s.art = Art::Vergleich;
        s.i = z.i;
        // Only a strictly greater left key moves: equal keys keep their order.
        s.tauschen = schluessel[links] > schluessel[rechts];
        ++z.vergleiche;
        if (s.tauschen)
            z.phase = Phase::Tausch;
        else
            naechstesPaar(z);
        break;
    }

    case Phase::Tausch:
        s.art = Art::Tausch;
        s.i = z.i;
        std::swap(z.reihe[static_cast<std::size_t>(z.i - 1)],
                  z.reihe[static_cast<std::size_t>(z.i)]);
        ++z.vertauschungen;
        z.getauscht = true;
        naechstesPaar(z);
        break;

    case Phase::DurchlaufEndet:
        s.art = Art::DurchlaufEndet;
        s.grenze = z.grenze;
        s.tauschen = z.getauscht;
        ++z.durchlaeufe;
        switch (modus) {
        case Modus::Normal:
            z.phase = z.grenze > 1 ? Phase::DurchlaufBeginnt : Phase::Ende;
            break;
        case Modus::Optimiert:
            z.phase = z.getauscht ? Phase::DurchlaufBeginnt : Phase::Ende;
            break;
        case Modus::Rekursiv:
            // The call sorts the rest of the row by calling itself one cell shorter.
            z.phase = Phase::Aufruf;
            ++z.tiefe;
            break;
        }
        --z.grenze;
        break;

    case Phase::Rueckkehr:
        s.art = Art::Rueckkehr;
        --z.tiefe;
        if (z.tiefe == 0)
            z.phase = Phase::Ende;
        break;

    case Phase::Ende:
        z.phase = Phase::Beendet;
        break;

    case Phase::Beendet:
        break;
    }
    return s;
}

} // namespace

// The largest bound is beyond every row, so it is taken as n - 1.
Bubblesort::Bubblesort(std::vector<std::string> schluessel, Modus modus)
    : Bubblesort(std::move(schluessel), modus, std::numeric_limits<std::int32_t>::max()) {}

Bubblesort::Bubblesort(std::vector<std::string> schluessel, Modus modus, std::int32_t ersteGrenze)
    : schluessel_(std::move(schluessel)), modus_(modus) {
    const std::int32_t n = anzahl();
    // A pass never reaches beyond the last cell; a bound below 0 has no pair either, so it is
    // the pass (or call) that compares nothing.
    const std::int32_t grenze = std::max(std::min(ersteGrenze, n - 1), 0);

    zustand_.reihe.resize(static_cast<std::size_t>(n));
    for (std::int32_t p = 0; p < n; ++p)
        zustand_.reihe[static_cast<std::size_t>(p)] = p;
    zustand_.grenze = grenze;
    switch (modus_) {
    case Modus::Normal:
        zustand_.phase = grenze >= 1 ? Phase::DurchlaufBeginnt : Phase::Ende;
        break;
    case Modus::Optimiert:
        // The loop asks its question at the end: there is always a first pass.
        zustand_.phase = Phase::DurchlaufBeginnt;
        break;
    case Modus::Rekursiv:
        zustand_.phase = Phase::Aufruf;
        zustand_.tiefe = 1;
        break;
    }
}

Schritt Bubblesort::naechsterSchritt() {
    return weiter(schluessel_, modus_, zustand_);
}

Schritt Bubblesort::vorschau() const {
    Zustand kopie = zustand_;
    return weiter(schluessel_, modus_, kopie);
}

std::int32_t Bubblesort::elementAn(std::int32_t p) const {
    if (p < 1 || p > anzahl())
        return -1;
    return zustand_.reihe[static_cast<std::size_t>(p - 1)];
}

} // namespace bubblesort
