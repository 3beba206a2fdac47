/*
 * Shows the value of a check box in the model as a checked, partially checked or unchecked widget.
 */
#pragma once

#include "ui/qt/peers/qtbuttonpeer.h"

namespace ui {

class CheckBox;
class QtContainerPeer;

class QtCheckBoxPeer : public QtButtonPeer {
public:
    QtCheckBoxPeer(CheckBox& box, QtContainerPeer& container, const TwipsScale& scale);

private:
    void showState() override;

    CheckBox& box_;
};

} // namespace ui
