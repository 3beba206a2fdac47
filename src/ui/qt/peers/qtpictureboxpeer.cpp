/*
 * Shows a picture box as a focusable surface that is both a control in its container and the
 * parent of the controls standing inside it. The constructor copies colour and border from the
 * model, and updateContent repeats one or the other when its property changes.
 */
#include "ui/qt/peers/qtpictureboxpeer.h"

#include "ui/picturebox.h"
#include "ui/qt/peers/qtfocushook.h"
#include "ui/qt/peers/qtsurface.h"
#include "ui/qt/qtlook.h"

namespace ui {

namespace {

using FocusSurface = Focusing<Surface>;

// Unlike a frame's, the picture box's surface is a stop of the Tab key.
FocusSurface* makeWidget(QtContainerPeer& container, PictureBox& box, const TwipsScale& scale) {
    auto* widget = new FocusSurface(container.surface(), box, scale);
    widget->setFocusPolicy(Qt::StrongFocus);
    return widget;
}

Surface::Edge edgeOf(const PictureBox& box) {
    return box.borderStyle() == BorderStyle::FixedSingle ? Surface::Edge::Line
                                                         : Surface::Edge::None;
}

} // namespace

QtPictureBoxPeer::QtPictureBoxPeer(PictureBox& box, QtContainerPeer& container,
                                   const TwipsScale& scale)
    : QtControlPeer(box, scale, makeWidget(container, box, scale)), box_(box) {
    surface()->setBackground(toQColor(box.backColor()));
    surface()->setEdge(edgeOf(box));
    // The cast holds because makeWidget made this widget as a FocusSurface.
    relayFocus(static_cast<FocusSurface&>(*surface()));
}

QtPictureBoxPeer::~QtPictureBoxPeer() {
    // The widget may be gone already; one that remains could still be painted and must not reach
    // for the box.
    if (Surface* area = surface())
        area->forgetContent();
}

Surface* QtPictureBoxPeer::surface() const {
    return static_cast<Surface*>(widget());
}

void QtPictureBoxPeer::updateContent(Property property) {
    if (property == Property::BackColor) {
        surface()->setBackground(toQColor(box_.backColor()));
    } else if (property == Property::BorderStyle) {
        // The inner coordinates start inside the border.
        surface()->setEdge(edgeOf(box_));
        // With a 1-pixel edge, origin() moves from (0, 0) to (1, 1), so this has to follow
        // setEdge.
        placeChildren(box_);
    }
}

} // namespace ui
