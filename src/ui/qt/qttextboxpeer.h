#pragma once

#include "qtcontrolpeer.h"

namespace ui {

class TextBox;
class QtContainerPeer;

class QtTextBoxPeer : public QtControlPeer {
public:
    QtTextBoxPeer(TextBox& box, QtContainerPeer& container, const TwipsScale& scale);

private:
    void updateContent(Property property) override;
    void learnerEdited(const QString& text);
    // Brings the widget back to the model's text where the two differ; tells whether it did.
    bool showText();
    void showSelection();

    TextBox& box_;
};

} // namespace ui
