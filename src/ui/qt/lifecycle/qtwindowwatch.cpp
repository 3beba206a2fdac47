/*
 * Sees the native events before Qt handles them and asks for the program's end when a destroy
 * notice names a top-level window that Qt still knows.
 */
#include "ui/qt/lifecycle/qtwindowwatch.h"

#include "ui/qt/lifecycle/qtendfromoutside.h"

#include <QCoreApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace ui {

QtWindowWatch::QtWindowWatch() {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

QtWindowWatch::~QtWindowWatch() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool QtWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client; masked off, such a notice counts
    // like the server's own.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // A window the program destroyed itself is no longer known by its id when the news comes.
    const QWidget* widget = QWidget::find(static_cast<WId>(destroyed->window));
    if (widget && widget->isWindow())
        endProgramFromOutside("a window was destroyed from outside");
    // The event is only watched, not taken: Qt still has to handle it.
    return false;
}

} // namespace ui
