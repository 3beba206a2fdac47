/*
 * Ties one option button to its widget; the option is held by reference and must stay alive while
 * the peer uses it.
 */
#pragma once

#include "qtcontrolpeer.h"

namespace ui {

class OptionButton;
class QtContainerPeer;

class QtOptionButtonPeer : public QtControlPeer {
public:
    QtOptionButtonPeer(OptionButton& option, QtContainerPeer& container, const TwipsScale& scale);

    void showValue();

private:
    void updateContent(Property property) override;
    void learnerClicked();

    OptionButton& option_;
};

} // namespace ui
