/*
 * Puts a push button on its container's surface and leaves the rest to its base.
 */
#pragma once

#include "ui/qt/peers/qtbuttonpeer.h"

namespace ui {

class CommandButton;
class QtContainerPeer;

class QtCommandButtonPeer : public QtButtonPeer {
public:
    QtCommandButtonPeer(CommandButton& button, QtContainerPeer& container, const TwipsScale& scale);
};

} // namespace ui
