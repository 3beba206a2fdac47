#include "ui/qt/peers/qtcheckboxpeer.h"

#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/qtlook.h"
#include "ui/qt/peers/qtmodeltoggle.h"
#include "ui/qt/peers/qtsurface.h"
#include "ui/qt/qttext.h"
#include "ui/checkbox.h"
#include "ui/events.h"

#include <QCheckBox>

namespace ui {

namespace {

// The model decides the next state (a greyed box is cleared, not checked); the widget shows it.
using CheckWidget = ModelToggle<QCheckBox>;

CheckWidget* makeWidget(QtContainerPeer& container) {
    auto* widget = new CheckWidget(container.surface());
    widget->setTristate(true);
    return widget;
}

Qt::CheckState stateOf(int value) {
    switch (value) {
    case CheckBox::Checked:
        return Qt::Checked;
    case CheckBox::Grayed:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

} // namespace

QtCheckBoxPeer::QtCheckBoxPeer(CheckBox& box, QtContainerPeer& container, const TwipsScale& scale)
    : QtControlPeer(box, scale, makeWidget(container)), box_(box) {
    auto& widget = static_cast<CheckWidget&>(*this->widget());
    widget.setText(toQString(box.caption()));
    widget.setFont(toQFont(box.font()));
    showValue();
    relayFocus(widget);
    QObject::connect(&widget, &QCheckBox::clicked, connections(), [this] { learnerClicked(); });
}

void QtCheckBoxPeer::updateContent(Property property) {
    auto& widget = static_cast<CheckWidget&>(*this->widget());
    if (property == Property::Value)
        showValue();
    else if (property == Property::Caption)
        widget.setText(toQString(box_.caption()));
    else if (property == Property::Font)
        widget.setFont(toQFont(box_.font()));
}

void QtCheckBoxPeer::learnerClicked() {
    QPointer<QObject> alive(connections());
    CheckBox& box = box_;
    deliverLearnerEvent([&box] { box.learnerClick(); });
    if (alive)
        showValue();
}

void QtCheckBoxPeer::showValue() {
    if (QWidget* widget = this->widget())
        static_cast<CheckWidget*>(widget)->setCheckState(stateOf(box_.value()));
}

} // namespace ui
