/*
 * A peer with two roles: a control inside its container, and a container whose surface() is the
 * parent widget for its own children.
 */
#pragma once

#include "qtcontainerpeer.h"
#include "qtcontrolpeer.h"

namespace ui {

class PictureBox;

class QtPictureBoxPeer : public QtControlPeer, public QtContainerPeer {
public:
    QtPictureBoxPeer(PictureBox& box, QtContainerPeer& container, const TwipsScale& scale);
    ~QtPictureBoxPeer() override;

    Surface* surface() const override;

private:
    void updateContent(Property property) override;

    PictureBox& box_;
};

} // namespace ui
