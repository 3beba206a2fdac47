#pragma once

#include "control.h"
#include "reaction.h"

namespace ui {

class CheckBox : public Control {
public:
    enum Value : int { Unchecked = 0, Checked = 1, Grayed = 2 };

    CheckBox(Container& parent, std::string name) : Control(parent, std::move(name)) {}
    Kind kind() const override { return Kind::CheckBox; }
    bool canTakeFocus() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) {
        caption_ = std::move(caption);
        changed(Property::Caption);
    }
    const Font& font() const { return font_; }
    void setFont(Font font) {
        font_ = std::move(font);
        changed(Property::Font);
    }

    void onClick(Reaction reaction) { click_ = std::move(reaction); }

    int value() const { return value_; }
    // A change of the value runs the reaction; setting the value it has runs nothing. Values
    // other than the three states are refused.
    void setValue(int value) {
        if (value < Unchecked || value > Grayed || value == value_)
            return;
        value_ = value;
        changed(Property::Value);
        run(click_);
    }
    // A learner's click checks an unchecked box and clears a checked or greyed one.
    void learnerClick() {
        if (isUsable())
            setValue(value_ == Unchecked ? Checked : Unchecked);
    }

private:
    std::string caption_;
    Font font_ = defaultFont();
    int value_ = Unchecked;
    Reaction click_;
};

} // namespace ui
