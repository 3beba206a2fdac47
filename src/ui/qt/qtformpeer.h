#pragma once

#include "qtcontainerpeer.h"
#include "qtscale.h"
#include "qtsurface.h"
#include "ui/renderer.h"

#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace ui {

class Form;
struct Newcomer;

// A window: a fixed-size top-level widget with a menu bar over its client area.
class QtFormPeer : public ComponentPeer, public QtContainerPeer {
public:
    QtFormPeer(Form& form, const TwipsScale& scale);
    ~QtFormPeer() override;
    void update(Property property) override;

    Surface* surface() const override;
    QWidget* window() const;
    QMenuBar* menuBar() const { return menuBar_; }

    // The menu bar gained, lost, showed or hid an entry of its own.
    void menuBarChanged();
    void applyFocusOrder();
    void applyFocusOrder(const Newcomer& newcomer);

private:
    void layOut();
    void place();
    void showIcon();
    void showFocus();

    Form& form_;
    TwipsScale scale_;
    QPointer<QWidget> window_;
    QPointer<QMenuBar> menuBar_;
    QPointer<Surface> client_;
    bool leftByCode_ = false;
    bool topByCode_ = false;
};

} // namespace ui
