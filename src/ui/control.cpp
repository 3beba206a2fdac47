/*
 * Keeps the tree of containers and controls. A control joins its parent once, which stamps it with
 * a rising number, and leaves it on destruction or earlier. The child list runs from back to front
 * and serves as the z-order, while reading order is worked out from the stamps. Setters store the
 * value first and then report the change, and the queries on showing and use climb the parents up
 * to the form.
 */
#include "control.h"

#include "form.h"

#include <algorithm>
#include <map>
#include <string>

namespace ui {

std::vector<Control*> Container::stackingOrder() const {
    std::vector<Control*> order = children_;
    // The partition must be stable to keep the z-order within each group: button, label, frame
    // becomes label, button, frame.
    std::stable_partition(order.begin(), order.end(),
                          [](const Control* c) { return !c->isWindowed(); });
    return order;
}

std::vector<Control*> Container::readingOrder() const {
    // The smallest stamp of each name places its whole group. With lblEl(1) stamped 1, cmdSort 2
    // and lblEl(2) 3, the order is lblEl(1), lblEl(2), cmdSort.
    std::map<std::string, unsigned long> firstOfName;
    for (const Control* child : children_) {
        auto [place, isNew] = firstOfName.emplace(child->name(), child->joined());
        if (!isNew)
            place->second = std::min(place->second, child->joined());
    }
    std::vector<Control*> order = children_;
    std::sort(order.begin(), order.end(), [&firstOfName](const Control* a, const Control* b) {
        const unsigned long groupA = firstOfName.at(a->name());
        const unsigned long groupB = firstOfName.at(b->name());
        if (groupA != groupB)
            return groupA < groupB;
        if (a->index() != b->index())
            return a->index() < b->index();
        return a->joined() < b->joined();
    });
    return order;
}

void Container::release(Control& child) {
    children_.erase(std::remove(children_.begin(), children_.end(), &child), children_.end());
}

void Container::toFront(Control& child) {
    // Taking the child out first keeps it in the list just once; its stamp stays, so reading order
    // is unaffected.
    release(child);
    children_.push_back(&child);
}

void Container::toBack(Control& child) {
    release(child);
    children_.insert(children_.begin(), &child);
}

Control::Control(Container& parent, std::string name)
    : Component(std::move(name)), parent_(&parent) {
    joinParent();
}

// The copy shares the parent pointer but has not joined: inParent_ is false and the stamp 0 until
// joinParent runs.
Control::Control(const Control& other)
    : Component(other), parent_(other.parent_), left_(other.left_), top_(other.top_),
      width_(other.width_), height_(other.height_), visible_(other.visible_),
      enabled_(other.enabled_) {}

Control::~Control() {
    leaveParent();
}

void Control::joinParent() {
    static unsigned long joinings = 0;
    if (!inParent_) {
        joined_ = ++joinings;
        parent_->adopt(*this);
        inParent_ = true;
    }
}

void Control::leaveParent() {
    // The flag makes a second call harmless, so a control that has already left can still be
    // destroyed later.
    if (inParent_) {
        detachPeer();
        form().forget(*this);
        parent_->release(*this);
        inParent_ = false;
    }
}

void Control::setLeft(float left) {
    left_ = left;
    changed(Property::Left);
}

void Control::setTop(float top) {
    top_ = top;
    changed(Property::Top);
}

void Control::setWidth(float width) {
    width_ = width;
    changed(Property::Width);
}

void Control::setHeight(float height) {
    height_ = height;
    changed(Property::Height);
}

void Control::place(float left, float top, float width, float height) {
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

void Control::setVisible(bool visible) {
    visible_ = visible;
    changed(Property::Visible);
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    changed(Property::Enabled);
}

void Control::zOrder(int position) {
    if (position == 0)
        parent_->toFront(*this);
    else
        parent_->toBack(*this);
    changed(Property::ZOrder);
}

void Control::setFocus() {
    form().learnerFocus(*this);
}

bool Control::isShowing() const {
    if (!visible_)
        return false;
    // The cast gives null once the parent is the form itself, which ends the climb.
    if (auto* container = dynamic_cast<const Control*>(&parent_->asComponent()))
        return container->isShowing();
    return parent_->form().visible();
}

bool Control::isUsable() const {
    if (!enabled_ || !isShowing())
        return false;
    if (auto* container = dynamic_cast<const Control*>(&parent_->asComponent()))
        return container->isUsable();
    return parent_->form().enabled();
}

} // namespace ui
