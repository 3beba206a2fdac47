#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace ui {

// The texts a screen reader reads, caret by caret, word by word and in flat review: labels
// (the cells, the explanation, the prompt's question), entry boxes (the row's boxes, the
// prompt's box, the help viewer's search field) and the help text. Each says its words,
// sentences and lines at any offset at once and where each character stands on the screen.
// Null for any other object.
QAccessibleInterface* textInterfaceFor(const QString& className, QObject* object);

} // namespace ui
