#include "ui/qt/peers/qtcommandbuttonpeer.h"

#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtfocushook.h"
#include "ui/qt/qtlook.h"
#include "ui/qt/peers/qtsurface.h"
#include "ui/qt/qttext.h"
#include "ui/commandbutton.h"
#include "ui/events.h"

#include <QPushButton>
#include <QShortcutEvent>

namespace ui {

namespace {

// The Alt key with a caption's letter presses the button at once, as on the classic desktop;
// Qt would show it pressed first and click a moment later, so that a key typed in between
// (the next Alt shortcut, say) went to the control that had the focus.
class PushButton : public Focusing<QPushButton> {
public:
    using Focusing::Focusing;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return Focusing::event(event);
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
};

PushButton* makeWidget(QtContainerPeer& container) {
    auto* widget = new PushButton(container.surface());
    widget->setAutoDefault(false);
    return widget;
}

} // namespace

QtCommandButtonPeer::QtCommandButtonPeer(CommandButton& button, QtContainerPeer& container,
                                         const TwipsScale& scale)
    : QtControlPeer(button, scale, makeWidget(container)), button_(button) {
    auto& widget = static_cast<PushButton&>(*this->widget());
    // "&" in the caption gives the Alt shortcut, as it does in the model.
    widget.setText(toQString(button.caption()));
    widget.setFont(toQFont(button.font()));
    relayFocus(widget);
    QObject::connect(&widget, &QPushButton::clicked, connections(),
                     [&button] { deliverLearnerEvent([&button] { button.learnerClick(); }); });
}

void QtCommandButtonPeer::updateContent(Property property) {
    auto& widget = static_cast<PushButton&>(*this->widget());
    if (property == Property::Caption)
        widget.setText(toQString(button_.caption()));
    else if (property == Property::Font)
        widget.setFont(toQFont(button_.font()));
}

} // namespace ui
