#pragma once

#include "einstellungen.h"
#include "takt.h"

#include <cstdint>
#include <string>

namespace ui {
class Control;
class Form;
class Label;
} // namespace ui

// What both windows share: the timed wait, the random and key helpers, and the motion of
// labels over the settings they are handed.
namespace modZahlenreigen {

// Sleeps the rounded number of milliseconds (halves to even; a negative or undefined time
// sleeps none), then lets the event loop deliver what is pending.
void Warten(double milliseconds);

// The yield of an animation: the event loop delivers what is pending.
void EreignisseZulassen();

// The milliseconds espeak-ng at its normal rate takes to speak this German line, numbers read
// as words, or a little more; none for a line of no word.
std::int32_t Sprechdauer(const std::string& zeile);

// A whole number from `untergrenze` to `obergrenze`, both included.
std::int32_t Zufallszahl(std::int32_t untergrenze, std::int32_t obergrenze);

// The key under which two cell texts are compared: a numeric text becomes its value with at
// least ten digits, so numbers order by value; any other text is its own key.
std::string Sortierschluessel(const std::string& text);

// What a sort has cost so far, as a window's caption shows it: "7 Vergleiche, 3 Vertauschungen",
// in the singular for one.
std::string Zaehlerstand(std::int64_t vergleiche, std::int64_t vertauschungen);

// A window's caption while it sorts: its title, then the run where `verfahren` names one, then
// the counts: "Bubblesort grafisch – Alternative 1: 7 Vergleiche, 3 Vertauschungen". A caption
// is written only when its text changes: a learner never sees it flicker, and a screen reader
// hears each new count once.
void ZaehlerImTitel(ui::Form& fenster, const std::string& titel, const std::string& verfahren,
                    std::int64_t vergleiche, std::int64_t vertauschungen);
// The title alone again, written only if the caption shows more.
void ZaehlerAusDemTitel(ui::Form& fenster, const std::string& titel);

// The counts as a window's counts line shows them, one to a line, large enough to be read from
// the back of a class: "7 Vergleiche," and "3 Vertauschungen".
std::string ZaehlerstandInZeilen(std::int64_t vergleiche, std::int64_t vertauschungen);
// A counts line, written only when its text changes, as the caption is.
void ZaehlerzeileSetzen(ui::Label& zeile, std::string text);

// Slide a label by one column or row pitch, in steps of three pixels (down: one), waiting a
// millisecond of `takt` after each. Right and left end exactly one pitch away.
void NachRechts(ui::Control& label, const Einstellungen& einstellungen, Takt& takt = Echtzeit());
void NachLinks(ui::Control& label, const Einstellungen& einstellungen, Takt& takt = Echtzeit());
void NachUnten(ui::Control& label, const Einstellungen& einstellungen, Takt& takt = Echtzeit());

// Carries two labels along half an ellipse about their midpoint until each stands at the
// other's place, by the angle step that holds when it starts (one degree if that is not
// positive).
void Drehtausch(ui::Control& erstes, ui::Control& zweites, const Einstellungen& einstellungen,
                Takt& takt = Echtzeit());

} // namespace modZahlenreigen
