#include "component.h"

namespace ui {

Component::~Component() = default;

std::string Component::displayName() const {
    if (index_ < 0)
        return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

} // namespace ui
