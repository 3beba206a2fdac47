#pragma once

#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtsurface.h"
#include "ui/qt/qtscale.h"
#include "ui/renderer.h"

#include <QMenuBar>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace ui {

class Form;
class QtRenderer;
struct Newcomer;

// A window: a fixed-size top-level widget with a menu bar over its client area; in full screen
// the two stand centred on a plain background that covers the screen.
class QtFormPeer : public ComponentPeer, public QtContainerPeer {
public:
    QtFormPeer(Form& form, const QtRenderer& renderer);
    ~QtFormPeer() override;
    void update(Property property) override;

    Surface* surface() const override;
    QWidget* window() const;
    QMenuBar* menuBar() const { return menuBar_; }
    // The window's own: its controls are shown at its size.
    const TwipsScale& scale() const { return scale_; }

    // The menu bar gained, lost, showed or hid an entry of its own.
    void menuBarChanged();
    // The window is shown at another size: the window, its menu bar and every control take the
    // new one, and a window that grew beyond the screen's edge comes back inside it.
    void followViewSize();
    void applyFocusOrder();
    void applyFocusOrder(const Newcomer& newcomer);

private:
    void layOut();
    void showFullScreen();
    // Back from full screen, at the place the model keeps.
    void showNormal();
    // Moves the window to the edges the code has set; the others stay where the window system
    // put it.
    void place();
    // A window that code has not placed and that is to stand beside another: right of it
    // where the screen has room, else below it.
    void placeBeside();
    // Every showing after the first: where the model says, which follows the learner's moves.
    void returnToThePlace();
    // Left and Top follow a move of the learner or the window system.
    void followTheWindow();
    void showIcon();
    void showFocus();
    // Moves the window left and up as far as it reaches beyond the screen's area for windows.
    void keepOnScreen();

    Form& form_;
    const QtRenderer& renderer_;
    // The screen's twips per pixel and the factor of this window.
    TwipsScale scale_;
    QPointer<QWidget> window_;
    QPointer<QMenuBar> menuBar_;
    QPointer<Surface> client_;
    bool shownOnce_ = false;
    // Left and Top have taken a place of the window's, so the window stands somewhere known.
    bool followedTheWindow_ = false;
    // Where placeBeside last put the window; elsewhere, the learner has moved it.
    QPoint placedBesideAt_;
    // The size changed while the window was hidden: its next showing keeps it on the screen.
    bool keepOnScreenWhenShown_ = false;
    // Where the client area stood inside the frame before full screen.
    QPoint frameOffset_;
    bool frameAwaited_ = false;
};

} // namespace ui
