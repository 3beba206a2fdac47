#include "optionbutton.h"

namespace ui {

void OptionButton::setValue(bool selected) {
    if (!selected) {
        setOwnValue(false);
        return;
    }
    if (value_)
        return;
    for (Control* sibling : parent().children()) {
        auto* option = dynamic_cast<OptionButton*>(sibling);
        if (option && option != this && option->value_)
            option->setOwnValue(false);
    }
    setOwnValue(true);
    run(click_);
}

} // namespace ui
