#pragma once

#include "buttoncontrol.h"

namespace ui {

class CommandButton : public ButtonControl {
public:
    using ButtonControl::ButtonControl;
    Kind kind() const override { return Kind::CommandButton; }

    // Pressing in code runs the click reaction inside this statement, enabled or not.
    void setValue(bool pressed) {
        if (pressed)
            runClick();
    }

protected:
    void takeLearnerClick() override { runClick(); }
};

} // namespace ui
