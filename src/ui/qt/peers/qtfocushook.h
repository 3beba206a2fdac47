#pragma once

#include <QFocusEvent>
#include <functional>

namespace ui {

// Tells its peer when the learner moved the focus onto a widget, after the widget has taken it.
class FocusHook {
public:
    std::function<void()> onFocusIn;

protected:
    void focusArrived(const QFocusEvent& event) {
        // A closing menu hands the focus back; nothing moved.
        if (event.reason() == Qt::PopupFocusReason)
            return;
        // A copy: the reaction may unload the control and clear the hook.
        if (auto notify = onFocusIn)
            notify();
    }
};

template <class Widget> class Focusing : public Widget, public FocusHook {
public:
    using Widget::Widget;

protected:
    void focusInEvent(QFocusEvent* event) override {
        Widget::focusInEvent(event);
        focusArrived(*event);
    }
};

} // namespace ui
