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
    // Text set in code is taken whole; only typing is held to the maximum length. A box of one
    // line never holds a line break: the text is the one its box shows (each line break, tab
    // or other control character a blank), so the cell and the key that take it see the same.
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

    // Whether a learner's edit may leave this text: at the maximum length a box refuses every
    // further character, wherever the caret stands. A longer text set in code may only shrink.
    bool admitsLearnerText(const std::string& text) const;
    // What the learner typed or pasted, as the box shows it; an edit that would overfill the
    // box is refused whole.
    void learnerEdit(const std::string& text, int caret);
    // The learner moved the caret or the selection; no reaction runs.
    void learnerSelect(int start, int length);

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
