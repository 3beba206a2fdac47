/*
 * Links menu entries into a tree under their window and lets a choice through only where the whole
 * path up to the window is usable.
 */
#include "menuentry.h"

#include "form.h"

#include <algorithm>

namespace ui {

MenuEntry::MenuEntry(Form& form, std::string name) : Component(std::move(name)), form_(&form) {
    form.menuBar_.push_back(this);
}

// Joins no list; the destructor then searches the menu bar and removes nothing.
MenuEntry::MenuEntry(Form& form, std::string name, Detached)
    : Component(std::move(name)), form_(&form) {}

MenuEntry::MenuEntry(MenuEntry& parent, std::string name)
    : Component(std::move(name)), form_(parent.form_), parent_(&parent) {
    parent.entries_.push_back(this);
}

MenuEntry::~MenuEntry() {
    // Reaches into the parent entry or the window, so that one must still exist here.
    auto& siblings = parent_ ? parent_->entries_ : form_->menuBar_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
}

bool MenuEntry::isUsable() const {
    if (!enabled_ || !visible_)
        return false;
    // Climbs to the window, so one disabled or hidden ancestor blocks everything beneath it.
    return parent_ ? parent_->isUsable() : form_->visible();
}

void MenuEntry::learnerClick() {
    if (isUsable() && entries_.empty())
        run(click_);
}

} // namespace ui
