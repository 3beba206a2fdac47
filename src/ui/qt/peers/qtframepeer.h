/*
 * Lets a frame be a control in its container and a container for its own controls, with the same
 * widget in both roles.
 */
#pragma once

#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtcontrolpeer.h"

namespace ui {

class Frame;

class QtFramePeer : public QtControlPeer, public QtContainerPeer {
public:
    QtFramePeer(Frame& frame, QtContainerPeer& container, const TwipsScale& scale);
    ~QtFramePeer() override;

    Surface* surface() const override;

private:
    void updateContent(Property property) override;
    void showEdge();

    Frame& frame_;
};

} // namespace ui
