#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace ui {

class Container;
class Control;
class Surface;
struct Newcomer;

// The visible side of a window, frame or picture box: the surface its controls are placed on.
class QtContainerPeer {
public:
    virtual Surface* surface() const = 0;
    QPoint origin() const;

    // Brings the stacking of the child widgets in line with the container's stacking order,
    // moving as few widgets as it can: a control brought to the front or sent to the back
    // costs one move, not a move of every sibling.
    void restack(const Container& container) const;
    void restack(const Container& container, const Newcomer& newcomer) const;
    // Places every child again, as after a change of the origin.
    void placeChildren(const Container& container) const;
    // Every control of the container, and of the containers inside it, at the size the
    // windows are now shown at.
    void showChildrenAtViewSize(const Container& container) const;
    void repaint(const QRect& area) const;

protected:
    QtContainerPeer() = default;
    ~QtContainerPeer() = default;
};

QtContainerPeer* containerPeerOf(const Container& container);

} // namespace ui
