/*
 * Keeps one widget in step with its control in the model. The constructor shows the state the
 * control has at that moment, and update then carries over one changed property at a time, passing
 * what is not shared to the derived peer's updateContent. Focus goes the other way, from the
 * widget's hook to the form. The widget may be destroyed before the peer, so widget_ turns null by
 * itself and the entry points check it first.
 */
#include "ui/qt/peers/qtcontrolpeer.h"

#include "ui/accessible.h"
#include "ui/control.h"
#include "ui/events.h"
#include "ui/form.h"
#include "ui/qt/access/qtaccessible.h"
#include "ui/qt/access/qtspeakable.h"
#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtfocushook.h"
#include "ui/qt/qtlook.h"
#include "ui/qt/qttext.h"

#include <QApplication>
#include <algorithm>

namespace ui {

// The default newcomer holds a null control, which matches no control, so the lookup then goes
// through the model's peer.
QWidget* widgetOf(const Control& control, const Newcomer& newcomer) {
    if (&control == newcomer.control)
        return newcomer.widget;
    auto* peer = dynamic_cast<QtControlPeer*>(control.peer());
    return peer ? peer->widget() : nullptr;
}

// Shows only the shared state: updateContent is still pure virtual while this base is built, so a
// derived constructor has to show its own content.
QtControlPeer::QtControlPeer(Control& control, const TwipsScale& scale, QWidget* widget)
    : control_(control), scale_(scale), widget_(widget) {
    place();
    widget->setEnabled(control.enabled());
    widget->setVisible(control.visible());
    showAccessibleText();
}

QtControlPeer::~QtControlPeer() {
    // The hook is part of the widget, so it may be touched only while the widget lives.
    if (focusHook_ && widget_)
        focusHook_->onFocusIn = nullptr;
    if (!widget_)
        return;
    // The derived peer is gone already: what the widget signals from here on, as it loses the
    // focus, must not reach it.
    QObject::disconnect(widget_, nullptr, &connections_, nullptr);
    // Hiding a widget with the focus would hand it on and run a reaction from here.
    QWidget* focused = QApplication::focusWidget();
    if (focused && (focused == widget_ || widget_->isAncestorOf(focused)))
        focused->clearFocus();
    widget_->hide();
    // A reaction of this very widget may still be running.
    widget_->deleteLater();
}

void QtControlPeer::place() {
    if (!widget_)
        return;
    QtContainerPeer* container = containerPeerOf(control_.parent());
    const QPoint origin = container ? container->origin() : QPoint();
    // Positions are relative to the container's origin: with an origin of 2 and a left edge of 8
    // pixels the widget stands at x 10. A negative width or height becomes 0.
    widget_->setGeometry(origin.x() + scale_.toPixelsX(control_.left()),
                         origin.y() + scale_.toPixelsY(control_.top()),
                         std::max(0, scale_.toPixelsX(control_.width())),
                         std::max(0, scale_.toPixelsY(control_.height())));
}

void QtControlPeer::followViewSize() {
    if (!widget_)
        return;
    place();
    showViewSize();
}

QFont QtControlPeer::shownFont(const Font& font) const {
    return toQFont(font, scale_.factor);
}

void QtControlPeer::update(Property property) {
    if (!widget_)
        return;
    switch (property) {
    case Property::Left:
    case Property::Top: {
        // The animation's hot path: a move, nothing else.
        QtContainerPeer* container = containerPeerOf(control_.parent());
        const QPoint origin = container ? container->origin() : QPoint();
        widget_->move(origin.x() + scale_.toPixelsX(control_.left()),
                      origin.y() + scale_.toPixelsY(control_.top()));
        break;
    }
    case Property::Width:
    case Property::Height:
        widget_->resize(std::max(0, scale_.toPixelsX(control_.width())),
                        std::max(0, scale_.toPixelsY(control_.height())));
        break;
    case Property::Visible:
        widget_->setVisible(control_.visible());
        break;
    case Property::Enabled:
        widget_->setEnabled(control_.enabled());
        break;
    case Property::Caption:
        updateContent(property);
        showAccessibleText();
        if (const std::string* caption = control_.shownCaption())
            reportCaption(widget_, toQString(*caption));
        break;
    case Property::AccessibleName:
    case Property::AccessibleDescription:
        showAccessibleText();
        break;
    case Property::Announcement:
        // One kind of announcement is passed on once; the other also takes the shown caption, or
        // an empty string where the control has none.
        if (!control_.announcedUntilHeard()) {
            announce(widget_, toQString(control_.announcement()));
        } else {
            const std::string* caption = control_.shownCaption();
            announceUntilHeard(widget_, toQString(control_.announcement()),
                               caption ? toQString(*caption) : QString());
        }
        break;
    case Property::ZOrder:
        if (QtContainerPeer* container = containerPeerOf(control_.parent()))
            container->restack(control_.parent());
        break;
    default:
        // Font, Value and whatever else has no case above belong to the derived peer.
        updateContent(property);
        break;
    }
}

// Does not check widget_: the constructor and update call it only with a live widget. Text that is
// already set is not set again.
void QtControlPeer::showAccessibleText() {
    // Qt sends the change to the bus itself, when there is one.
    const QString name = speakable(toQString(spokenName(control_)));
    if (widget_->accessibleName() != name)
        widget_->setAccessibleName(name);
    const QString description = speakable(toQString(spokenDescription(control_)));
    if (widget_->accessibleDescription() != description)
        widget_->setAccessibleDescription(description);
}

void QtControlPeer::relayFocus(FocusHook& hook) {
    focusHook_ = &hook;
    Control& control = control_;
    // Captures the control and not the peer, since a reaction to the focus may unload both; the
    // destructor empties the hook so that it cannot fire for a peer that is gone.
    hook.onFocusIn = [&control] {
        deliverLearnerEvent([&control] { control.form().learnerFocus(control); });
    };
}

} // namespace ui
