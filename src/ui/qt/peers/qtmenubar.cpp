#include "ui/qt/peers/qtmenubar.h"

#include <QKeyEvent>

namespace ui {

namespace {

bool isAlt(int key) {
    return key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta;
}

// A key event that a screen reader has seen and Qt delivers again carries no time of the
// window system's; a key that really goes down always does.
bool handedBack(const QKeyEvent& key) {
    return key.timestamp() == 0 && !key.spontaneous();
}

} // namespace

bool QtMenuBar::eventFilter(QObject* object, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!isAlt(key.key())) {
            if (key.modifiers() & Qt::AltModifier)
                altServedAKey_ = true;
            break;
        }
        // Only an Alt that goes down anew asks for a shortcut; the one handed back later, when
        // the key it served may be done already, must not start the bar's wait for a release.
        if (event->type() == QEvent::ShortcutOverride) {
            if (handedBack(key))
                return false;
            altServedAKey_ = false;
            releasePending_ = true;
        }
        break;
    }
    case QEvent::Shortcut:
        altServedAKey_ = true;
        break;
    case QEvent::KeyRelease: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!isAlt(key.key()))
            break;
        // One release for each Alt: the real one where the reader let it through, else the one
        // it hands back.
        if (!releasePending_)
            return false;
        releasePending_ = false;
        if (altServedAKey_) {
            altServedAKey_ = false;
            // As a click would: the bar forgets the Alt and leaves the keyboard where it is.
            QEvent forget(QEvent::MouseButtonRelease);
            return QMenuBar::eventFilter(object, &forget);
        }
        break;
    }
    default:
        break;
    }
    return QMenuBar::eventFilter(object, event);
}

} // namespace ui
