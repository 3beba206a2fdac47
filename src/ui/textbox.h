#pragma once

#include "control.h"
#include "reaction.h"

namespace ui {

// A one-line entry box. The selection is kept in characters.
class TextBox : public Control {
public:
    TextBox(Container& parent, std::string name) : Control(parent, std::move(name)) {}
    TextBox(const TextBox&) = default;
    Kind kind() const override { return Kind::TextBox; }
    bool canTakeFocus() const override { return true; }

    const std::string& text() const { return text_; }
    // Text set in code is taken whole; only typing is held to the maximum length.
    void setText(std::string text);
    // 0 means no limit.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters) {
        maxLength_ = characters < 0 ? 0 : characters;
        changed(Property::MaxLength);
    }
    int selStart() const { return selStart_; }
    // Moves the caret; the selection becomes empty.
    void setSelStart(int start);
    int selLength() const { return selLength_; }
    // Selects from SelStart on, at most to the end of the text.
    void setSelLength(int length);
    const Font& font() const { return font_; }
    void setFont(Font font) {
        font_ = std::move(font);
        changed(Property::Font);
    }

    void onGotFocus(Reaction reaction) { gotFocus_ = std::move(reaction); }
    void receiveFocus() override { run(gotFocus_); }

    // What the learner typed; whatever goes beyond the maximum length is not taken.
    void learnerEdit(const std::string& text, int caret);

private:
    int length() const;

    std::string text_;
    int maxLength_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
    Font font_ = defaultFont();
    Reaction gotFocus_;
};

} // namespace ui
