#pragma once

#include <QString>

class QWidget;

namespace ui {

// Teaches Qt's accessibility our widgets, once: option buttons are radio buttons also where
// the model, not Qt, keeps the group; labels, entry boxes and the help text offer their text
// with its words, lines and character places; a window's client area, a frame and a picture
// box list their controls in the container's reading order, the cells of the row from the
// first to the last, a text drawn twice once; a window holds its announcer.
void installAccessibleInterfaces();

// Tells the accessibility bus that the text a widget shows has changed, when a screen reader
// listens.
void reportTextChange(QWidget* widget, const QString& before, const QString& after);

// Has a screen reader say a line at once, through the announcer of the widget's window: the
// decision of a comparison, a message of the help viewer. Said without the signs a reader
// would spell out; only the active window speaks.
void announce(QWidget* from, const QString& line);
// The same for a line kept until the learner is back in the window to hear it, as long as
// `from` shows `caption`.
void announceUntilHeard(QWidget* from, const QString& line, const QString& caption);
// `from` shows this caption now: a line kept for another one is of a moment gone.
void reportCaption(QWidget* from, const QString& caption);

} // namespace ui
