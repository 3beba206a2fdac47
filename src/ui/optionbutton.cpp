/*
 * Keeps at most one option selected when setValue selects among the options of a container, and
 * lets the arrow keys walk that group. The Tab key meets the group at a single option.
 */
#include "optionbutton.h"

#include "form.h"

#include <algorithm>

namespace ui {

void OptionButton::setValue(bool selected) {
    if (!selected) {
        setOwnValue(false);
        return;
    }
    // Selecting the selected option again runs no click.
    if (value_)
        return;
    // The others are cleared first, so the click reaction below finds this option as the only one
    // selected. Clearing goes through setOwnValue, not setValue.
    for (Control* sibling : parent().children()) {
        auto* option = dynamic_cast<OptionButton*>(sibling);
        if (option && option != this && option->value_)
            option->setOwnValue(false);
    }
    setOwnValue(true);
    runClick();
}

std::vector<OptionButton*> OptionButton::group() const {
    std::vector<OptionButton*> options;
    auto belongs = [this](Control* control) {
        auto* option = dynamic_cast<OptionButton*>(control);
        return option && &option->parent() == &parent() ? option : nullptr;
    };
    // Options in the focus order come first, in that order; those missing from it follow in the
    // order of the container's children.
    for (Control* control : form().focusOrder())
        if (OptionButton* option = belongs(control))
            options.push_back(option);
    for (Control* control : parent().children())
        if (OptionButton* option = belongs(control);
            option && std::find(options.begin(), options.end(), option) == options.end())
            options.push_back(option);
    return options;
}

bool OptionButton::isTabStop() const {
    if (value_)
        return true;
    const std::vector<OptionButton*> options = group();
    const bool noneSelected = std::none_of(
        options.begin(), options.end(), [](const OptionButton* option) { return option->value_; });
    // With nothing selected the first of the group stands in, so that Tab can still enter it.
    return noneSelected && !options.empty() && options.front() == this;
}

void OptionButton::learnerArrow(int step) {
    if (!isUsable())
        return;
    const std::vector<OptionButton*> options = group();
    const auto count = static_cast<int>(options.size());
    const auto here =
        static_cast<int>(std::find(options.begin(), options.end(), this) - options.begin());
    // Stops short of count, so a lone option does nothing. With 3 options, Left from position 0
    // gives (-1 % 3 + 3) % 3 = 2, the last one; unusable options are stepped over.
    for (int distance = 1; distance < count; ++distance) {
        OptionButton* next =
            options[static_cast<std::size_t>(((here + step * distance) % count + count) % count)];
        if (next->isUsable()) {
            form().learnerFocus(*next);
            next->learnerClick();
            return;
        }
    }
}

} // namespace ui
