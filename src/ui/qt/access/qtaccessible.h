#pragma once

#include <QString>

class QWidget;

namespace ui {

// Teaches Qt's accessibility our widgets, once: option buttons are radio buttons also where
// the model, not Qt, keeps the group; a label offers its text, so that a change of it can be
// sent as one; a window's client area, a frame and a picture box list their controls in the
// container's reading order, the cells of the row from the first to the last.
void installAccessibleInterfaces();

// Tells the accessibility bus that the text a widget shows has changed, when a screen reader
// listens.
void reportTextChange(QWidget* widget, const QString& before, const QString& after);

} // namespace ui
