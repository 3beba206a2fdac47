#pragma once

#include "ui/qt/qtscale.h"
#include "ui/renderer.h"

#include <QFont>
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
    // The windows are shown at another size: the widget takes its place, its size and its look
    // at the new one.
    void followViewSize();

protected:
    // Takes the widget, made on the surface of the control's container.
    QtControlPeer(Control& control, const TwipsScale& scale, QWidget* widget);

    virtual void updateContent(Property property) = 0;
    // What a kind of control shows at a size of its own, once the widget has its new place: by
    // default its font.
    virtual void showViewSize() { updateContent(Property::Font); }
    const TwipsScale& scale() const { return scale_; }
    // A font of the model's at the size the windows are shown at.
    QFont shownFont(const Font& font) const;
    // The name and description a screen reader gives the control, as the model says them.
    void showAccessibleText();
    // Reports focus moves of the learner to the window.
    void relayFocus(FocusHook& hook);
    // Owns the connections of the widget's signals: they end with the peer.
    QObject* connections() { return &connections_; }

private:
    Control& control_;
    // The window's: it changes when the window is shown at another size.
    const TwipsScale& scale_;
    QPointer<QWidget> widget_;
    FocusHook* focusHook_ = nullptr;
    QObject connections_;
};

} // namespace ui
