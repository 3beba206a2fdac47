#pragma once

#include "ui/qt/peers/qtcontrolpeer.h"
#include "ui/qt/peers/qtfocushook.h"

#include <QAbstractButton>
#include <functional>

namespace ui {

class ButtonControl;

// What the widgets of command buttons, option buttons and check boxes share: the caption with
// its Alt letter, the font, and the learner's click handed to the model, after which the widget
// shows what the model holds. Kinds of button add their widget and their state.
class QtButtonPeer : public QtControlPeer {
protected:
    // Takes the widget, made on the surface of the control's container, that reports its focus.
    template <class Widget>
    QtButtonPeer(ButtonControl& button, const TwipsScale& scale, Widget* widget)
        : QtButtonPeer(button, scale, widget, *widget) {}

    // Shows the state the model holds (selected, checked), after a change of it and after each
    // learner's event; a command button has none.
    virtual void showState() {}
    // Hands a learner's event to the model, then shows the state, unless a reaction unloaded the
    // control and this peer with it.
    void deliverThenShow(const std::function<void()>& event);

private:
    QtButtonPeer(ButtonControl& button, const TwipsScale& scale, QAbstractButton* widget,
                 FocusHook& focusHook);
    void updateContent(Property property) final;
    void learnerClicked();

    ButtonControl& button_;
};

} // namespace ui
