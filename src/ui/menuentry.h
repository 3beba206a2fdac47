#pragma once

#include "component.h"
#include "reaction.h"

#include <vector>

namespace ui {

class Form;

// An entry of a window's menu bar, or of a sub-menu when it is given a parent entry. An entry
// with entries of its own opens a sub-menu.
class MenuEntry : public Component {
public:
    MenuEntry(Form& form, std::string name);
    MenuEntry(MenuEntry& parent, std::string name);
    ~MenuEntry() override;
    Kind kind() const override { return Kind::MenuEntry; }
    const std::string* shownCaption() const override { return &caption_; }

    Form& form() const { return *form_; }
    MenuEntry* parentEntry() const { return parent_; }
    const std::vector<MenuEntry*>& entries() const { return entries_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) {
        caption_ = std::move(caption);
        changed(Property::Caption);
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) {
        enabled_ = enabled;
        changed(Property::Enabled);
    }
    bool checked() const { return checked_; }
    void setChecked(bool checked) {
        checked_ = checked;
        changed(Property::Checked);
    }
    bool visible() const { return visible_; }
    void setVisible(bool visible) {
        visible_ = visible;
        changed(Property::Visible);
    }
    // The key that chooses the entry without opening its menu, as the menu shows it ("F8");
    // empty for none.
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string shortcut) {
        shortcut_ = std::move(shortcut);
        changed(Property::Shortcut);
    }

    void onClick(Reaction reaction) { click_ = std::move(reaction); }
    // The learner chose the entry: only an enabled entry of an enabled menu of a shown window.
    void learnerClick();
    virtual bool isUsable() const;

protected:
    // An entry of the window that stands in no menu bar and under no entry.
    struct Detached {};
    MenuEntry(Form& form, std::string name, Detached);

private:
    Form* form_;
    MenuEntry* parent_ = nullptr;
    std::vector<MenuEntry*> entries_;
    std::string caption_;
    std::string shortcut_;
    bool enabled_ = true;
    bool checked_ = false;
    bool visible_ = true;
    Reaction click_;
};

} // namespace ui
