/*
 * Shows a picture box as a Surface that lies on its container's surface and carries the box's own
 * children. Colour and border are set once at construction and again whenever the model reports a
 * change to them.
 */
#include "qtpictureboxpeer.h"

#include "qtlook.h"
#include "qtsurface.h"
#include "ui/picturebox.h"

namespace ui {

namespace {

Surface::Edge edgeOf(const PictureBox& box) {
    return box.borderStyle() == BorderStyle::FixedSingle ? Surface::Edge::Line
                                                         : Surface::Edge::None;
}

} // namespace

QtPictureBoxPeer::QtPictureBoxPeer(PictureBox& box, QtContainerPeer& container,
                                   const TwipsScale& scale)
    : QtControlPeer(box, scale, new Surface(container.surface(), box, scale)), box_(box) {
    surface()->setBackground(toQColor(box.backColor()));
    surface()->setEdge(edgeOf(box));
}

// Runs before the base class is destroyed, so widget() can still be asked; it may be null if the
// widget has already gone.
QtPictureBoxPeer::~QtPictureBoxPeer() {
    if (Surface* area = surface())
        area->forgetContent();
}

// The cast holds because the constructor hands the base class a Surface.
Surface* QtPictureBoxPeer::surface() const {
    return static_cast<Surface*>(widget());
}

void QtPictureBoxPeer::updateContent(Property property) {
    if (property == Property::BackColor) {
        surface()->setBackground(toQColor(box_.backColor()));
    } else if (property == Property::BorderStyle) {
        // The inner coordinates start inside the border.
        surface()->setEdge(edgeOf(box_));
        placeChildren(box_);
    }
}

} // namespace ui
