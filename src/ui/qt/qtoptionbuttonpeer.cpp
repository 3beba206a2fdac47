/*
 * Shows an option button of the model as a radio button and carries clicks back to it. Values flow
 * one way: a click is delivered to the model, which settles the group, and the peers of that group
 * then read their values back. The peer itself never decides what is checked.
 */
#include "qtoptionbuttonpeer.h"

#include "qtcontainerpeer.h"
#include "qtlook.h"
#include "qtmodeltoggle.h"
#include "qtsurface.h"
#include "qttext.h"
#include "ui/events.h"
#include "ui/optionbutton.h"

#include <QRadioButton>

namespace ui {

namespace {

// The model groups the options and decides which one is selected; the widget only shows it.
using RadioButton = ModelToggle<QRadioButton>;

RadioButton* makeWidget(QtContainerPeer& container) {
    auto* widget = new RadioButton(container.surface());
    // With auto-exclusion Qt would uncheck siblings by itself and refuse to uncheck the checked
    // button, so a group in which the model selects nothing could not be shown.
    widget->setAutoExclusive(false);
    return widget;
}

} // namespace

QtOptionButtonPeer::QtOptionButtonPeer(OptionButton& option, QtContainerPeer& container,
                                       const TwipsScale& scale)
    : QtControlPeer(option, scale, makeWidget(container)), option_(option) {
    auto& widget = static_cast<RadioButton&>(*this->widget());
    widget.setText(toQString(option.caption()));
    widget.setFont(toQFont(option.font()));
    showValue();
    relayFocus(widget);
    // QRadioButton emits clicked for the user's action but not for setChecked, so showValue cannot
    // set off another round.
    QObject::connect(&widget, &QRadioButton::clicked, connections(), [this] { learnerClicked(); });
}

void QtOptionButtonPeer::showValue() {
    if (QWidget* widget = this->widget())
        static_cast<RadioButton*>(widget)->setChecked(option_.value());
}

void QtOptionButtonPeer::updateContent(Property property) {
    auto& widget = static_cast<RadioButton&>(*this->widget());
    if (property == Property::Value)
        showValue();
    else if (property == Property::Caption)
        widget.setText(toQString(option_.caption()));
    else if (property == Property::Font)
        widget.setFont(toQFont(option_.font()));
}

void QtOptionButtonPeer::learnerClicked() {
    // The reactions may destroy this peer. The lambda therefore holds the option rather than
    // `this`, and no member is touched afterwards unless the guarded object still lives.
    QPointer<QObject> alive(connections());
    OptionButton& option = option_;
    deliverLearnerEvent([&option] { option.learnerClick(); });
    if (!alive)
        return;
    // Every option of the group shows what the model holds now, whatever the reactions did.
    for (Control* sibling : option_.parent().children())
        if (auto* peer = dynamic_cast<QtOptionButtonPeer*>(sibling->peer()))
            peer->showValue();
}

} // namespace ui
