#pragma once

class QWidget;

namespace ui {

// Tells a screen reader that the widget has the keyboard now, before the widget reacts to its
// arrival. Qt says so only after the widget's own focus reaction: an entry box that selects
// its text on arrival would send the selection and the caret first, and a reader then takes
// the box over without its name or role. The focus Qt sends afterwards is the same focus
// again, which a reader passes over.
void reportFocusArriving(QWidget* widget);

} // namespace ui
