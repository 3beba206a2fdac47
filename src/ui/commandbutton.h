#pragma once

#include "control.h"
#include "reaction.h"

namespace ui {

class CommandButton : public Control {
public:
    CommandButton(Container& parent, std::string name) : Control(parent, std::move(name)) {}
    Kind kind() const override { return Kind::CommandButton; }
    bool canTakeFocus() const override { return true; }

    // "&" marks the letter that Alt presses the button with.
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

    // Pressing in code runs the click reaction inside this statement, enabled or not.
    void setValue(bool pressed) {
        if (pressed)
            run(click_);
    }
    // A learner's press reaches only a usable button.
    void learnerClick() {
        if (isUsable())
            run(click_);
    }

private:
    std::string caption_;
    Font font_ = defaultFont();
    Reaction click_;
};

} // namespace ui
