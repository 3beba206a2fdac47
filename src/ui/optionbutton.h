#pragma once

#include "buttoncontrol.h"

#include <vector>

namespace ui {

// One choice of a group: the option buttons of one container.
class OptionButton : public ButtonControl {
public:
    using ButtonControl::ButtonControl;
    Kind kind() const override { return Kind::OptionButton; }
    // A group is one tab stop: its selected option, or its first while none is selected.
    bool isTabStop() const override;

    bool value() const { return value_; }
    // Selecting deselects the other options of the group first, then runs the reaction, but
    // only if this option was not selected. Deselecting runs nothing and may leave the group
    // without a selection.
    void setValue(bool selected);

    // The arrow keys: the focus goes to the next usable option of the group (-1 the one
    // before), round the end, and selects it as a click would.
    void learnerArrow(int step);

protected:
    // A learner's click selects the option; on the selected one it changes nothing.
    void takeLearnerClick() override { setValue(true); }

private:
    // The options of this one's container, in the window's focus order.
    std::vector<OptionButton*> group() const;
    void setOwnValue(bool selected) {
        value_ = selected;
        changed(Property::Value);
    }

    bool value_ = false;
};

} // namespace ui
