/*
 * Joins two roles in one peer: a control placed in its container, and a container whose surface
 * holds further controls.
 */
#pragma once

#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtcontrolpeer.h"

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
