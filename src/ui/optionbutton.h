#pragma once

#include "control.h"
#include "reaction.h"

namespace ui {

// One choice of a group: the option buttons of one container.
class OptionButton : public Control {
public:
    OptionButton(Container& parent, std::string name) : Control(parent, std::move(name)) {}
    Kind kind() const override { return Kind::OptionButton; }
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

    bool value() const { return value_; }
    // Selecting deselects the other options of the group first, then runs the reaction, but
    // only if this option was not selected. Deselecting runs nothing and may leave the group
    // without a selection.
    void setValue(bool selected);
    // A learner's click selects a usable option; on the selected one it changes nothing.
    void learnerClick() {
        if (isUsable())
            setValue(true);
    }

private:
    void setOwnValue(bool selected) {
        value_ = selected;
        changed(Property::Value);
    }

    std::string caption_;
    Font font_ = defaultFont();
    bool value_ = false;
    Reaction click_;
};

} // namespace ui
