#include "ui/qt/peers/qtcontainerpeer.h"

#include "ui/control.h"
#include "ui/qt/peers/qtcontrolpeer.h"
#include "ui/qt/peers/qtsurface.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

using Widgets = std::vector<QWidget*>;

bool contains(const Widgets& widgets, const QObject* object) {
    return std::find(widgets.begin(), widgets.end(), object) != widgets.end();
}

// `have` holds the same widgets as `wanted`; tells whether both agree on [from, to) once
// `have` is shifted by `shift`.
bool agree(const Widgets& wanted, const Widgets& have, std::size_t from, std::size_t to,
           std::ptrdiff_t shift) {
    for (std::size_t i = from; i < to; ++i)
        if (wanted[i] != have[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) + shift)])
            return false;
    return true;
}

} // namespace

QPoint QtContainerPeer::origin() const {
    Surface* area = surface();
    return area ? area->origin() : QPoint();
}

void QtContainerPeer::restack(const Container& container) const {
    restack(container, {});
}

void QtContainerPeer::restack(const Container& container, const Newcomer& newcomer) const {
    Surface* area = surface();
    if (!area)
        return;
    Widgets wanted;
    for (const Control* child : container.stackingOrder())
        if (QWidget* widget = widgetOf(*child, newcomer))
            wanted.push_back(widget);
    // Qt keeps a widget's children from back to front.
    Widgets have;
    for (QObject* object : area->children())
        if (contains(wanted, object))
            have.push_back(static_cast<QWidget*>(object));
    if (have.size() != wanted.size())
        return;

    std::size_t first = 0;
    while (first < wanted.size() && wanted[first] == have[first])
        ++first;
    if (first == wanted.size())
        return;
    std::size_t last = wanted.size() - 1;
    while (wanted[last] == have[last])
        --last;

    if (wanted[first] == have[last] && agree(wanted, have, first + 1, last + 1, -1)) {
        // One widget has to go further back.
        wanted[first]->stackUnder(wanted[first + 1]);
    } else if (wanted[last] == have[first] && agree(wanted, have, first, last, 1)) {
        // One widget has to come further forward.
        if (last + 1 < wanted.size())
            wanted[last]->stackUnder(wanted[last + 1]);
        else
            wanted[last]->raise();
    } else {
        for (std::size_t i = first; i < wanted.size(); ++i)
            wanted[i]->raise();
    }
}

void QtContainerPeer::placeChildren(const Container& container) const {
    for (const Control* child : container.children())
        if (auto* peer = dynamic_cast<QtControlPeer*>(child->peer()))
            peer->place();
    if (Surface* area = surface())
        area->update();
}

void QtContainerPeer::showChildrenAtViewSize(const Container& container) const {
    for (const Control* child : container.children()) {
        ComponentPeer* peer = child->peer();
        if (auto* control = dynamic_cast<QtControlPeer*>(peer)) {
            // A container's edge, and so its origin, first; then what it holds.
            control->followViewSize();
            const auto* inner = dynamic_cast<const Container*>(child);
            if (auto* innerPeer = dynamic_cast<QtContainerPeer*>(peer); inner && innerPeer)
                innerPeer->showChildrenAtViewSize(*inner);
        } else if (peer && child->kind() == Kind::Line) {
            // A line has no widget: its peer learns where it is drawn now.
            peer->update(Property::BorderWidth);
        }
    }
    if (Surface* area = surface())
        area->update();
}

void QtContainerPeer::repaint(const QRect& area) const {
    if (Surface* widget = surface())
        widget->update(area);
}

QtContainerPeer* containerPeerOf(const Container& container) {
    return dynamic_cast<QtContainerPeer*>(const_cast<Container&>(container).asComponent().peer());
}

} // namespace ui
