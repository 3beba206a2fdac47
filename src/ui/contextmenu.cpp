/*
 * Registers the menu with its owner's form for as long as it lives, and lets the owner's state
 * limit its use.
 */
#include "contextmenu.h"

#include "control.h"
#include "form.h"

namespace ui {

ContextMenu::ContextMenu(Control& owner, std::string name)
    : MenuEntry(owner.form(), std::move(name), Detached{}), owner_(owner) {
    owner.form().adoptContextMenu(*this);
}

ContextMenu::~ContextMenu() {
    form().releaseContextMenu(*this);
}

bool ContextMenu::isUsable() const {
    return enabled() && owner_.isUsable();
}

} // namespace ui
