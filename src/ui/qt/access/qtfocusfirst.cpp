/*
 * Raises a focus event for the widget at once, and does nothing for a null widget or while
 * accessibility is inactive.
 */
#include "ui/qt/access/qtfocusfirst.h"

#include <QAccessible>
#include <QWidget>

namespace ui {

void reportFocusArriving(QWidget* widget) {
    if (!widget || !QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace ui
