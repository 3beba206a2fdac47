#pragma once

#include "buttoncontrol.h"

namespace ui {

class CheckBox : public ButtonControl {
public:
    enum Value : int { Unchecked = 0, Checked = 1, Grayed = 2 };

    using ButtonControl::ButtonControl;
    Kind kind() const override { return Kind::CheckBox; }

    int value() const { return value_; }
    // A change of the value runs the reaction; setting the value it has runs nothing. Values
    // other than the three states are refused.
    void setValue(int value) {
        if (value < Unchecked || value > Grayed || value == value_)
            return;
        value_ = value;
        changed(Property::Value);
        runClick();
    }

protected:
    // A learner's click checks an unchecked box and clears a checked or greyed one.
    void takeLearnerClick() override { setValue(value_ == Unchecked ? Checked : Unchecked); }

private:
    int value_ = Unchecked;
};

} // namespace ui
