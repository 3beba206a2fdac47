#pragma once

#include "menuentry.h"

namespace ui {

class Control;

// The menu a control opens where the learner asks for it: a right click on it, or the menu key
// or Shift+F10 while it has the keyboard. It stands in no menu bar; its entries can be chosen
// while the control can be used and the menu is enabled.
class ContextMenu : public MenuEntry {
public:
    ContextMenu(Control& owner, std::string name);
    ~ContextMenu() override;
    Kind kind() const override { return Kind::ContextMenu; }

    Control& owner() const { return owner_; }
    bool isUsable() const override;

private:
    Control& owner_;
};

} // namespace ui
