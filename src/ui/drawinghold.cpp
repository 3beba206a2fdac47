/*
 * Collects the property changes of a window while a hold on it lives, and passes them to the peers
 * when the hold ends. Component::changed asks keepsBack only while the shared count of holds is
 * above zero, so constructor and destructor must keep count and list in step.
 */
#include "drawinghold.h"

#include "component.h"
#include "control.h"
#include "form.h"
#include "menuentry.h"
#include "platform.h"

#include <algorithm>

namespace ui {

namespace {

std::vector<DrawingHold*>& holds() {
    static std::vector<DrawingHold*> active;
    return active;
}

const Form* windowOf(const Component& component) {
    switch (component.kind()) {
    case Kind::Form:
        return &static_cast<const Form&>(component);
    case Kind::MenuEntry:
        return &static_cast<const MenuEntry&>(component).form();
    default:
        if (const auto* control = dynamic_cast<const Control*>(&component))
            return &control->form();
        // Null matches no hold, so changes of such a component go straight to its peer.
        return nullptr;
    }
}

// Where a window stands and what has the focus are the window system's, not drawing; a line
// for a screen reader is an event of its moment, never kept to be said later.
bool neverHeld(const Component& component, Property property) {
    if (property == Property::Announcement)
        return true;
    return component.kind() == Kind::Form &&
           (property == Property::Visible || property == Property::Focus ||
            property == Property::FocusOrder);
}

} // namespace

DrawingHold::DrawingHold(Form& form) : form_(form) {
    holds().push_back(this);
    ++Component::windowsHoldingTheirDrawing_;
}

DrawingHold::~DrawingHold() {
    auto& active = holds();
    // The hold leaves the list before the replay, so it no longer catches changes made while the
    // peers update.
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
    --Component::windowsHoldingTheirDrawing_;
    if (platform().ended())
        return;
    // Peers are looked up only now, since one may have been detached during the hold.
    for (const auto& [component, property] : changes_)
        if (ComponentPeer* peer = component->peer())
            peer->update(property);
}

bool DrawingHold::keepsBack(const Component& component, Property property) {
    if (neverHeld(component, property))
        return false;
    const Form* window = windowOf(component);
    // With two holds on one window, the earlier one in the list takes the change and the later
    // stays empty.
    for (DrawingHold* hold : holds())
        if (&hold->form_ == window) {
            // The set filters repeats and the vector keeps the order: Caption, Left, Caption is
            // replayed as Caption, Left.
            if (hold->kept_.insert({&component, property}).second)
                hold->changes_.emplace_back(&component, property);
            return true;
        }
    return false;
}

void DrawingHold::forget(const Component& component) {
    for (DrawingHold* hold : holds()) {
        auto& changes = hold->changes_;
        changes.erase(
            std::remove_if(changes.begin(), changes.end(),
                           [&](const auto& change) { return change.first == &component; }),
            changes.end());
        std::erase_if(hold->kept_, [&](const auto& change) { return change.first == &component; });
    }
}

} // namespace ui
