#pragma once

#include "ui/qt/qtscale.h"
#include "ui/renderer.h"

#include <QFont>

namespace ui {

// Gives every component of a loaded window a widget, a menu action or, for a line, a place on
// its container's surface.
class QtRenderer : public Renderer {
public:
    explicit QtRenderer(TwipsScale scale);
    QtRenderer(const QtRenderer&) = delete;
    QtRenderer& operator=(const QtRenderer&) = delete;
    // Leaves the application's font as it found it.
    ~QtRenderer() override;
    std::unique_ptr<ComponentPeer> createPeer(Component& component) override;

    // Shows the windows at `factor` times their normal size: every loaded window without a size
    // of its own at once, and every such window loaded later, with the application's font
    // (menus, prompts, the manual) of that size too.
    void setViewFactor(double factor);
    // The screen's twips per pixel, and the factor of the windows without a size of their own.
    const TwipsScale& scale() const { return scale_; }
    // The application's font with the windows at `factor` times their normal size.
    QFont applicationFontAt(double factor) const;

private:
    std::unique_ptr<ComponentPeer> createControlPeer(Component& component);
    // The scale of the window a control or line stands in.
    const TwipsScale& scaleOf(const Component& component) const;

    TwipsScale scale_;
    // The application's font at the normal size.
    const QFont normalFont_;
};

} // namespace ui
