#pragma once

#include "ui/qt/peers/qtcontrolpeer.h"

namespace ui {

class OptionButton;
class QtContainerPeer;

class QtOptionButtonPeer : public QtControlPeer {
public:
    QtOptionButtonPeer(OptionButton& option, QtContainerPeer& container, const TwipsScale& scale);
    ~QtOptionButtonPeer() override;

    // The selection and the tab stop, as the model holds them.
    void showValue();

private:
    void updateContent(Property property) override;
    // Every option of the group, since one's change moves the others' too.
    void showGroup();
    void learnerClicked();
    void learnerArrow(int step);

    OptionButton& option_;
};

} // namespace ui
