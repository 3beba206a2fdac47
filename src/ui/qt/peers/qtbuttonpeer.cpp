#include "ui/qt/peers/qtbuttonpeer.h"

#include "ui/buttoncontrol.h"
#include "ui/events.h"
#include "ui/qt/qtlook.h"
#include "ui/qt/qttext.h"

namespace ui {

QtButtonPeer::QtButtonPeer(ButtonControl& button, const TwipsScale& scale, QAbstractButton* widget,
                           FocusHook& focusHook)
    : QtControlPeer(button, scale, widget), button_(button) {
    // "&" in the caption gives the Alt shortcut, as it does in the model.
    widget->setText(toQString(button.caption()));
    widget->setFont(shownFont(button.font()));
    relayFocus(focusHook);
    QObject::connect(widget, &QAbstractButton::clicked, connections(),
                     [this] { learnerClicked(); });
}

void QtButtonPeer::updateContent(Property property) {
    auto& widget = static_cast<QAbstractButton&>(*this->widget());
    if (property == Property::Value)
        showState();
    else if (property == Property::Caption)
        widget.setText(toQString(button_.caption()));
    else if (property == Property::Font)
        widget.setFont(shownFont(button_.font()));
}

void QtButtonPeer::learnerClicked() {
    // The model's, not this peer's: a reaction may unload the control and the peer with it.
    ButtonControl& button = button_;
    deliverThenShow([&button] { button.learnerClick(); });
}

void QtButtonPeer::deliverThenShow(const std::function<void()>& event) {
    QPointer<QObject> alive(connections());
    deliverLearnerEvent(event);
    if (alive)
        showState();
}

} // namespace ui
