#pragma once

#include "control.h"
#include "reaction.h"

#include <vector>

namespace ui {

// One choice of a group: the option buttons of one container.
class OptionButton : public Control {
public:
    OptionButton(Container& parent, std::string name) : Control(parent, std::move(name)) {}
    Kind kind() const override { return Kind::OptionButton; }
    bool canTakeFocus() const override { return true; }
    // A group is one tab stop: its selected option, or its first while none is selected.
    bool isTabStop() const override;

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

    // The arrow keys: the focus goes to the next usable option of the group (-1 the one
    // before), round the end, and selects it as a click would.
    void learnerArrow(int step);

private:
    // The options of this one's container, in the window's focus order.
    std::vector<OptionButton*> group() const;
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
