#pragma once

#include "ui/qt/qtscale.h"
#include "ui/renderer.h"

#include <QRect>

namespace ui {

class Line;

// A line has no widget: its container draws it, and the peer only says where to draw again.
class QtLinePeer : public ComponentPeer {
public:
    QtLinePeer(const Line& line, const TwipsScale& scale);
    ~QtLinePeer() override;
    void update(Property property) override;

private:
    void repaint();

    const Line& line_;
    // The window's: it changes when the window is shown at another size.
    const TwipsScale& scale_;
    QRect covered_;
};

} // namespace ui
