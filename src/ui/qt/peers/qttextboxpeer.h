#pragma once

#include "ui/qt/peers/qtcontrolpeer.h"

namespace ui {

class TextBox;
class QtContainerPeer;

// An entry box. Its text and selection are the model's after every learner action: what the
// learner types, pastes or selects goes to the model, and the widget shows what it kept.
class QtTextBoxPeer : public QtControlPeer {
public:
    QtTextBoxPeer(TextBox& box, QtContainerPeer& container, const TwipsScale& scale);
    ~QtTextBoxPeer() override;

private:
    void updateContent(Property property) override;
    void learnerEdited(const QString& text);
    void learnerSelected();
    // Brings the widget back to the model's text where the two differ; tells whether it did.
    bool showText();
    void showSelection();

    TextBox& box_;
    // The widget is being brought to the model: its signals are not the learner's.
    bool showing_ = false;
};

} // namespace ui
