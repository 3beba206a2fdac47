/*
 * Keeps a label's widget in step with its model, through updateContent for properties and
 * showViewSize for a new size of the window.
 */
#pragma once

#include "ui/qt/peers/qtcontrolpeer.h"

namespace ui {

class Label;
class QtContainerPeer;

class QtLabelPeer : public QtControlPeer {
public:
    QtLabelPeer(Label& label, QtContainerPeer& container, const TwipsScale& scale);

private:
    void updateContent(Property property) override;
    void showViewSize() override;
    void showCaption();
    void showColours();
    void showBorder();
    void showAlignment();

    Label& label_;
};

} // namespace ui
