#pragma once

#include "ui/keys.h"

#include <QObject>

class QKeyEvent;

namespace ui {

// The key as the windows tell keys apart.
KeyPress keyPressOf(const QKeyEvent& event);

// Keeps from every widget of the program the keys that do not reach the windows
// (reachesTheWindows): a keypad navigation key that a screen reader answered too late.
class QtKeypadFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ui
