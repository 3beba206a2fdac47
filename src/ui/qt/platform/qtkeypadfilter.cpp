/*
 * Turns Qt's key events into the program's KeyPress and stops those that reachesTheWindows()
 * refuses. QtPlatform installs the filter on the application object, so eventFilter() sees a key
 * before the widget it is meant for.
 */
#include "ui/qt/platform/qtkeypadfilter.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>

namespace ui {

KeyPress keyPressOf(const QKeyEvent& event) {
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    switch (event.key()) {
    case Qt::Key_Left:
        return {Key::Left, keypad};
    case Qt::Key_Right:
        return {Key::Right, keypad};
    case Qt::Key_Up:
        return {Key::Up, keypad};
    case Qt::Key_Down:
        return {Key::Down, keypad};
    case Qt::Key_Home:
        return {Key::Home, keypad};
    case Qt::Key_End:
        return {Key::End, keypad};
    case Qt::Key_PageUp:
        return {Key::PageUp, keypad};
    case Qt::Key_PageDown:
        return {Key::PageDown, keypad};
    // The keypad's 5 without NumLock.
    case Qt::Key_Clear:
        return {Key::Begin, keypad};
    case Qt::Key_Insert:
        return {Key::Insert, keypad};
    case Qt::Key_Delete:
        return {Key::Delete, keypad};
    default:
        break;
    }
    // Qt gives the keypad's digits the same codes as the top row's, so only the keypad flag tells
    // them apart.
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        return {Key::Digit, keypad};
    return {Key::Other, keypad};
}

bool QtKeypadFilter::eventFilter(QObject* watched, QEvent* event) {
    // Press and release take the same test. Returning true ends the event here; the base class
    // returns false, which lets it go on.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!reachesTheWindows(keyPressOf(key), QAccessible::isActive()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
