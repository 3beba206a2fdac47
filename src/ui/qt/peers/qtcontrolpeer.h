#pragma once

#include "ui/qt/qtscale.h"
#include "ui/renderer.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ui {

class Control;
class FocusHook;

// A control whose peer is being made: the model does not hold the peer yet.
struct Newcomer {
    const Control* control = nullptr;
    QWidget* widget = nullptr;
};

// The widget that shows a control, if it has one.
QWidget* widgetOf(const Control& control, const Newcomer& newcomer = {});

// The part every control's widget shares: place, size, visibility, enabling, stacking and focus.
// Kinds of control add their own properties in updateContent.
class QtControlPeer : public ComponentPeer {
public:
    ~QtControlPeer() override;
    void update(Property property) final;

    QWidget* widget() const { return widget_; }
    // Sets the widget's geometry from the model's twips.
    void place();

protected:
    // Takes the widget, made on the surface of the control's container.
    QtControlPeer(Control& control, const TwipsScale& scale, QWidget* widget);

    virtual void updateContent(Property property) = 0;
    // The name and description a screen reader gives the control, as the model says them.
    void showAccessibleText();
    // Reports focus moves of the learner to the window.
    void relayFocus(FocusHook& hook);
    // Owns the connections of the widget's signals: they end with the peer.
    QObject* connections() { return &connections_; }

private:
    Control& control_;
    TwipsScale scale_;
    QPointer<QWidget> widget_;
    FocusHook* focusHook_ = nullptr;
    QObject connections_;
};

} // namespace ui
