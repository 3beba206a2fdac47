#include "ui/qt/peers/qtoptionbuttonpeer.h"

#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/qtlook.h"
#include "ui/qt/peers/qtmodeltoggle.h"
#include "ui/qt/peers/qtsurface.h"
#include "ui/qt/qttext.h"
#include "ui/events.h"
#include "ui/optionbutton.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <functional>

namespace ui {

namespace {

// The model groups the options and decides which one is selected; the widget only shows it.
// The arrow keys walk the group, as on the classic desktop.
class RadioButton : public ModelToggle<QRadioButton> {
public:
    using ModelToggle::ModelToggle;

    std::function<void(int step)> onArrow;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        int step = 0;
        switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        default:
            ModelToggle::keyPressEvent(event);
            return;
        }
        if (auto arrow = onArrow)
            arrow(step);
    }
};

RadioButton* makeWidget(QtContainerPeer& container) {
    auto* widget = new RadioButton(container.surface());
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
    QObject::connect(&widget, &QRadioButton::clicked, connections(), [this] { learnerClicked(); });
    widget.onArrow = [this](int step) { learnerArrow(step); };
}

QtOptionButtonPeer::~QtOptionButtonPeer() {
    if (QWidget* widget = this->widget())
        static_cast<RadioButton*>(widget)->onArrow = nullptr;
}

void QtOptionButtonPeer::showValue() {
    QWidget* widget = this->widget();
    if (!widget)
        return;
    static_cast<RadioButton*>(widget)->setChecked(option_.value());
    // Qt's Tab key passes over every option of the group but the one that is its tab stop.
    widget->setFocusPolicy(option_.isTabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

void QtOptionButtonPeer::showGroup() {
    for (Control* sibling : option_.parent().children())
        if (auto* peer = dynamic_cast<QtOptionButtonPeer*>(sibling->peer()))
            peer->showValue();
}

void QtOptionButtonPeer::updateContent(Property property) {
    auto& widget = static_cast<RadioButton&>(*this->widget());
    if (property == Property::Value)
        showGroup();
    else if (property == Property::Caption)
        widget.setText(toQString(option_.caption()));
    else if (property == Property::Font)
        widget.setFont(toQFont(option_.font()));
}

void QtOptionButtonPeer::learnerClicked() {
    QPointer<QObject> alive(connections());
    OptionButton& option = option_;
    deliverLearnerEvent([&option] { option.learnerClick(); });
    if (!alive)
        return;
    // Every option of the group shows what the model holds now, whatever the reactions did.
    showGroup();
}

void QtOptionButtonPeer::learnerArrow(int step) {
    QPointer<QObject> alive(connections());
    OptionButton& option = option_;
    deliverLearnerEvent([&option, step] { option.learnerArrow(step); });
    if (alive)
        showGroup();
}

} // namespace ui
