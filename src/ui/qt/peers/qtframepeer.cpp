/*
 * Shows a frame as a Surface widget. Its captioned edge is worked out from border style and
 * caption together, so a change of either runs the same step.
 */
#include "ui/qt/peers/qtframepeer.h"

#include "ui/frame.h"
#include "ui/qt/peers/qtsurface.h"
#include "ui/qt/qttext.h"

namespace ui {

QtFramePeer::QtFramePeer(Frame& frame, QtContainerPeer& container, const TwipsScale& scale)
    : QtControlPeer(frame, scale, new Surface(container.surface(), frame, scale)), frame_(frame) {
    showEdge();
}

QtFramePeer::~QtFramePeer() {
    // The surface was handed the frame when it was made, so it is told to let go while the peer
    // still stands; without a widget there is nothing to tell.
    if (Surface* area = surface())
        area->forgetContent();
}

Surface* QtFramePeer::surface() const {
    // The cast holds because the constructor gives the base class a Surface and nothing else.
    return static_cast<Surface*>(widget());
}

void QtFramePeer::updateContent(Property property) {
    if (property == Property::Caption || property == Property::BorderStyle)
        showEdge();
}

void QtFramePeer::showEdge() {
    // Without a border a frame shows no caption either.
    if (frame_.borderStyle() == BorderStyle::FixedSingle)
        surface()->setEdge(Surface::Edge::Captioned, toQString(frame_.caption()));
    else
        surface()->setEdge(Surface::Edge::None);
}

} // namespace ui
