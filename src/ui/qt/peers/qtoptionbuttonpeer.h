#pragma once

#include "ui/qt/peers/qtbuttonpeer.h"

namespace ui {

class OptionButton;
class QtContainerPeer;

class QtOptionButtonPeer : public QtButtonPeer {
public:
    QtOptionButtonPeer(OptionButton& option, QtContainerPeer& container, const TwipsScale& scale);
    ~QtOptionButtonPeer() override;

private:
    // The selection and the tab stop, as the model holds them.
    void showValue();
    // Every option of the group, since one's change moves the others' too.
    void showState() override;
    void learnerArrow(int step);

    OptionButton& option_;
};

} // namespace ui
