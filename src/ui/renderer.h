#pragma once

#include "types.h"

#include <memory>

namespace ui {

class Component;

// The visible side of one component: told after every property write.
class ComponentPeer {
public:
    virtual ~ComponentPeer() = default;
    virtual void update(Property property) = 0;
};

// Makes the visible side of components once their window is loaded.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual std::unique_ptr<ComponentPeer> createPeer(Component& component) = 0;
};

} // namespace ui
