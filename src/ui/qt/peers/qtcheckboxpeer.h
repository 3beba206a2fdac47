#pragma once

#include "ui/qt/peers/qtcontrolpeer.h"

namespace ui {

class CheckBox;
class QtContainerPeer;

class QtCheckBoxPeer : public QtControlPeer {
public:
    QtCheckBoxPeer(CheckBox& box, QtContainerPeer& container, const TwipsScale& scale);

private:
    void updateContent(Property property) override;
    void learnerClicked();
    void showValue();

    CheckBox& box_;
};

} // namespace ui
