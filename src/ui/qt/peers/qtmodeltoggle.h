#pragma once

#include "ui/qt/peers/qtfocushook.h"

#include <QPoint>

namespace ui {

// A check box or option button that never turns itself: the model decides the next state, and
// the peer shows it.
template <class Button> class ModelToggle : public Focusing<Button> {
public:
    using Focusing<Button>::Focusing;

protected:
    void nextCheckState() override {}
    // The whole control takes the click, not just the indicator and the caption.
    bool hitButton(const QPoint& position) const override {
        return this->rect().contains(position);
    }
};

} // namespace ui
