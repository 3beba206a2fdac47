#include "ui/qt/peers/qtcheckboxpeer.h"

#include "ui/checkbox.h"
#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtmodeltoggle.h"
#include "ui/qt/peers/qtsurface.h"

#include <QCheckBox>

namespace ui {

namespace {

// The model decides the next state (a greyed box is cleared, not checked); the widget shows it.
class CheckWidget : public ModelToggle<QCheckBox> {
public:
    explicit CheckWidget(QWidget* parent) : ModelToggle(parent) { setTristate(true); }
};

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
    : QtButtonPeer(box, scale, new CheckWidget(container.surface())), box_(box) {
    showState();
}

void QtCheckBoxPeer::showState() {
    if (QWidget* widget = this->widget())
        static_cast<CheckWidget*>(widget)->setCheckState(stateOf(box_.value()));
}

} // namespace ui
