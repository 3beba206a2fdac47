#include "modzahlenreigen.h"
#include "ui/control.h"
#include "ui/number.h"
#include "ui/platform.h"

#include <cstdint>

namespace modZahlenreigen {

namespace {

enum class Endlage { Ziel, LetzterSchritt };

// Slides one coordinate from its rounded start by `richtung` times `abstand`, in steps of
// `richtung` times `pixel` pixels, waiting a millisecond after each step. Positions are kept
// wider than 32 bits, so a label far off the screen cannot overflow them.
template <class Lesen, class Setzen, class Pixelmass>
void Schieben(Lesen lesen, Setzen setzen, int richtung, std::int32_t abstand, int pixel,
              Pixelmass twipsProPixel, Endlage endlage, Takt& takt) {
    const std::int64_t start = ui::toInt32(lesen());
    const std::int64_t ziel = start + richtung * std::int64_t{abstand};
    std::int64_t schritt = ui::toInt32(static_cast<float>(richtung * pixel) * twipsProPixel());
    // A screen of less than a sixth of a twip per pixel rounds the step to nothing, and the
    // slide would never arrive: it creeps on by one twip instead.
    if (schritt == 0)
        schritt = richtung;
    for (std::int64_t position = start; schritt > 0 ? position <= ziel : position >= ziel;
         position += schritt) {
        setzen(static_cast<float>(position));
        takt.warten(1);
    }
    if (endlage == Endlage::Ziel)
        setzen(static_cast<float>(ziel));
}

float twipsX() {
    return ui::platform().twipsPerPixelX();
}
float twipsY() {
    return ui::platform().twipsPerPixelY();
}

} // namespace

void NachRechts(ui::Control& label, const Einstellungen& einstellungen, Takt& takt) {
    Schieben([&] { return label.left(); }, [&](float x) { label.setLeft(x); }, +1,
             einstellungen.SchrittX, 3, twipsX, Endlage::Ziel, takt);
}

void NachLinks(ui::Control& label, const Einstellungen& einstellungen, Takt& takt) {
    Schieben([&] { return label.left(); }, [&](float x) { label.setLeft(x); }, -1,
             einstellungen.SchrittX, 3, twipsX, Endlage::Ziel, takt);
}

// The marker goes down one row and stays where its last step put it.
void NachUnten(ui::Control& label, const Einstellungen& einstellungen, Takt& takt) {
    Schieben([&] { return label.top(); }, [&](float y) { label.setTop(y); }, +1,
             einstellungen.SchrittY, 1, twipsY, Endlage::LetzterSchritt, takt);
}

} // namespace modZahlenreigen
