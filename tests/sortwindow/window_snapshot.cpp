/*
 * Turns the state of a window into a flat list of text lines, one "name.property=value" per
 * property, and compares two such lists. snapshotOf writes the window's own properties first, then
 * its menus, then its controls, going down into nested entries and containers. The helpers append
 * to one shared vector through Lines, so the order of the calls is the order of the result.
 * differences relies on that order, since it matches lines by position alone.
 */
#include "window_snapshot.h"

#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/menuentry.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/textbox.h"

#include <cstdio>
#include <functional>

namespace {

// Exact to the last bit a float holds.
std::string number(double value) {
    // The longest finite result, such as -1.23456789e-308, takes 16 characters and the terminating
    // null, so nothing is cut off.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

class Lines {
public:
    explicit Lines(std::vector<std::string>& lines) : lines_(lines) {}
    void add(const ui::Component& component, const char* property, const std::string& value) {
        lines_.push_back(component.displayName() + "." + property + "=" + value);
    }
    void add(const ui::Component& component, const char* property, double value) {
        add(component, property, number(value));
    }
    void add(const ui::Component& component, const char* property, bool value) {
        // The explicit std::string matters: a bare "true" is a const char*, which converts to bool
        // in preference to std::string, so this overload would call itself without end.
        add(component, property, std::string(value ? "true" : "false"));
    }
    void accessible(const ui::Component& component) {
        add(component, "AccessibleName", component.accessibleName());
        add(component, "AccessibleDescription", component.accessibleDescription());
    }

private:
    // Held by reference, so the vector has to outlive this object; snapshotOf declares it first
    // for that reason.
    std::vector<std::string>& lines_;
};

// Writes what every control has, then what its kind adds. The static_casts are unchecked and rely
// on kind() agreeing with the real type of the object. A kind without a case gets the common lines
// only.
void control(Lines& lines, const ui::Control& c) {
    lines.add(c, "Left", c.left());
    lines.add(c, "Top", c.top());
    lines.add(c, "Width", c.width());
    lines.add(c, "Height", c.height());
    lines.add(c, "Visible", c.visible());
    lines.add(c, "Enabled", c.enabled());
    lines.accessible(c);
    switch (c.kind()) {
    case ui::Kind::Label: {
        const auto& label = static_cast<const ui::Label&>(c);
        lines.add(c, "Caption", label.caption());
        // The casts to double choose the overload: a scoped enum converts to none of them by
        // itself, and an integer would fit double and bool equally well, which is ambiguous.
        lines.add(c, "BackColor", static_cast<double>(label.backColor()));
        lines.add(c, "ForeColor", static_cast<double>(label.foreColor()));
        lines.add(c, "BackStyle", static_cast<double>(label.backStyle()));
        lines.add(c, "BorderStyle", static_cast<double>(label.borderStyle()));
        lines.add(c, "Alignment", static_cast<double>(label.alignment()));
        break;
    }
    case ui::Kind::CommandButton:
        lines.add(c, "Caption", static_cast<const ui::CommandButton&>(c).caption());
        break;
    case ui::Kind::OptionButton: {
        const auto& option = static_cast<const ui::OptionButton&>(c);
        lines.add(c, "Caption", option.caption());
        lines.add(c, "Value", option.value());
        break;
    }
    case ui::Kind::CheckBox: {
        const auto& box = static_cast<const ui::CheckBox&>(c);
        lines.add(c, "Caption", box.caption());
        lines.add(c, "Value", static_cast<double>(box.value()));
        break;
    }
    case ui::Kind::TextBox: {
        const auto& box = static_cast<const ui::TextBox&>(c);
        lines.add(c, "Text", box.text());
        lines.add(c, "SelStart", static_cast<double>(box.selStart()));
        lines.add(c, "SelLength", static_cast<double>(box.selLength()));
        break;
    }
    case ui::Kind::Frame:
        lines.add(c, "Caption", static_cast<const ui::Frame&>(c).caption());
        break;
    case ui::Kind::PictureBox:
        lines.add(c, "BackColor",
                  static_cast<double>(static_cast<const ui::PictureBox&>(c).backColor()));
        break;
    case ui::Kind::Line: {
        const auto& line = static_cast<const ui::Line&>(c);
        lines.add(c, "X1", line.x1());
        lines.add(c, "Y1", line.y1());
        lines.add(c, "X2", line.x2());
        lines.add(c, "Y2", line.y2());
        break;
    }
    default:
        break;
    }
}

void container(Lines& lines, const ui::Container& box) {
    std::string order;
    for (const ui::Control* child : box.children())
        order += (order.empty() ? "" : ",") + child->displayName();
    // The children's names in one line, such as "A,B", so that a changed order shows here by
    // itself; without children the value is empty. The const_cast only serves to reach
    // asComponent(), as add takes the component as const.
    lines.add(const_cast<ui::Container&>(box).asComponent(), "Order", order);
    for (const ui::Control* child : box.children()) {
        control(lines, *child);
        // Gives null for a child that holds no others, which ends the descent there.
        if (const auto* inner = dynamic_cast<const ui::Container*>(child))
            container(lines, *inner);
    }
}

void menus(Lines& lines, const std::vector<ui::MenuEntry*>& entries) {
    for (const ui::MenuEntry* entry : entries) {
        lines.add(*entry, "Caption", entry->caption());
        lines.add(*entry, "Enabled", entry->enabled());
        lines.add(*entry, "Checked", entry->checked());
        lines.add(*entry, "Visible", entry->visible());
        lines.add(*entry, "Shortcut", entry->shortcut());
        lines.accessible(*entry);
        // Submenu entries follow directly after their parent; an empty list ends the recursion.
        menus(lines, entry->entries());
    }
}

} // namespace

std::vector<std::string> snapshotOf(const ui::Form& window) {
    std::vector<std::string> all;
    Lines lines(all);
    lines.add(window, "Caption", window.caption());
    lines.add(window, "Left", window.left());
    lines.add(window, "Top", window.top());
    lines.add(window, "Width", window.width());
    lines.add(window, "Height", window.height());
    lines.add(window, "Visible", window.visible());
    lines.accessible(window);
    menus(lines, window.menuBar());
    container(lines, window);
    return all;
}

// Gives an empty text when both lists are equal. Lines are not realigned after an insertion: from
// a, b to x, a, b it reports -a +x -b +a +b, so one new control near the front makes most later
// lines appear as changed.
std::string differences(const std::vector<std::string>& before,
                        const std::vector<std::string>& after) {
    std::string text;
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < common; ++i)
        if (before[i] != after[i])
            text += "-" + before[i] + "\n+" + after[i] + "\n";
    // Only the longer list has lines left past the common length, so at most one of these two
    // loops adds anything.
    for (std::size_t i = common; i < before.size(); ++i)
        text += "-" + before[i] + "\n";
    for (std::size_t i = common; i < after.size(); ++i)
        text += "+" + after[i] + "\n";
    return text;
}
