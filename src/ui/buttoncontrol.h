#pragma once

#include "control.h"
#include "reaction.h"

namespace ui {

// A control the learner clicks, with a caption in a font: a command button, an option button, a
// check box. "&" in the caption marks the letter that Alt clicks it with.
class ButtonControl : public Control {
public:
    // Public, for each kind of button takes it over as its own; the class itself is abstract.
    ButtonControl(Container& parent, std::string name) : Control(parent, std::move(name)) {}

    bool canTakeFocus() const override { return true; }
    const std::string* shownCaption() const override { return &caption_; }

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

    // A learner's click reaches only a usable control.
    void learnerClick() {
        if (isUsable())
            takeLearnerClick();
    }

protected:
    // What a learner's click does to the usable control.
    virtual void takeLearnerClick() = 0;
    // Runs the click reaction inside the statement that caused it.
    void runClick() const { run(click_); }

private:
    std::string caption_;
    Font font_ = defaultFont();
    Reaction click_;
};

} // namespace ui
