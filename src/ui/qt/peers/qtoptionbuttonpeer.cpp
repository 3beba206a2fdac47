#include "ui/qt/peers/qtoptionbuttonpeer.h"

#include "ui/optionbutton.h"
#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtmodeltoggle.h"
#include "ui/qt/peers/qtsurface.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <functional>

namespace ui {

namespace {

// The model groups the options and decides which one is selected; the widget only shows it.
// The arrow keys walk the group, as on the classic desktop.
class RadioButton : public ModelToggle<QRadioButton> {
public:
    explicit RadioButton(QWidget* parent) : ModelToggle(parent) { setAutoExclusive(false); }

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

} // namespace

QtOptionButtonPeer::QtOptionButtonPeer(OptionButton& option, QtContainerPeer& container,
                                       const TwipsScale& scale)
    : QtButtonPeer(option, scale, new RadioButton(container.surface())), option_(option) {
    showValue();
    static_cast<RadioButton&>(*widget()).onArrow = [this](int step) { learnerArrow(step); };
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

// Whatever the reactions did, every option of the group shows what the model holds now.
void QtOptionButtonPeer::showState() {
    for (Control* sibling : option_.parent().children())
        if (auto* peer = dynamic_cast<QtOptionButtonPeer*>(sibling->peer()))
            peer->showValue();
}

void QtOptionButtonPeer::learnerArrow(int step) {
    OptionButton& option = option_;
    deliverThenShow([&option, step] { option.learnerArrow(step); });
}

} // namespace ui
