// The counts of a sort in the window's caption: the pairs the passes have looked at and the
// turns they have made.
#include "frmzahlenreigen.h"
#include "module/modzahlenreigen.h"

#include <string>

// A caption is written only when its text changes: a learner never sees it flicker, and a
// screen reader hears each new count once.
void frmZahlenreigen::ZaehlerZeigen() {
    std::string text = std::string(kTitel) + " \u2013 " +
                       modZahlenreigen::Zaehlerstand(vergleiche_, vertauschungen_);
    if (caption() != text)
        setCaption(std::move(text));
}

void frmZahlenreigen::ZaehlerLoeschen() {
    if (caption() != kTitel)
        setCaption(kTitel);
}
