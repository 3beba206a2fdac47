#pragma once

#include "ui/qt/peers/qtcontrolpeer.h"

namespace ui {

class CommandButton;
class QtContainerPeer;

class QtCommandButtonPeer : public QtControlPeer {
public:
    QtCommandButtonPeer(CommandButton& button, QtContainerPeer& container, const TwipsScale& scale);

private:
    void updateContent(Property property) override;

    CommandButton& button_;
};

} // namespace ui
