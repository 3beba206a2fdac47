/*
 * Forms the display names of components and takes a dying one out of the drawing holds.
 */
#include "component.h"

#include "drawinghold.h"

namespace ui {

Component::~Component() {
    // Holds keep plain pointers to components.
    if (windowsHoldingTheirDrawing_ > 0)
        DrawingHold::forget(*this);
}

bool Component::keptBack(Property property) const {
    return DrawingHold::keepsBack(*this, property);
}

std::string Component::displayName() const {
    if (index_ < 0)
        return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

} // namespace ui
