#pragma once

#include "ui/qt/qtscale.h"
#include "ui/renderer.h"

namespace ui {

// Gives every component of a loaded window a widget, a menu action or, for a line, a place on
// its container's surface.
class QtRenderer : public Renderer {
public:
    explicit QtRenderer(TwipsScale scale);
    std::unique_ptr<ComponentPeer> createPeer(Component& component) override;

private:
    std::unique_ptr<ComponentPeer> createControlPeer(Component& component);

    TwipsScale scale_;
};

} // namespace ui
