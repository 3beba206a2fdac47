#include "accessible.h"

#include "checkbox.h"
#include "commandbutton.h"
#include "form.h"
#include "frame.h"
#include "label.h"
#include "menuentry.h"
#include "optionbutton.h"

namespace ui {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The caption a control shows, or nothing for one that shows none.
const std::string* captionOf(const Component& component) {
    switch (component.kind()) {
    case Kind::Label:
        return &static_cast<const Label&>(component).caption();
    case Kind::CommandButton:
        return &static_cast<const CommandButton&>(component).caption();
    case Kind::OptionButton:
        return &static_cast<const OptionButton&>(component).caption();
    case Kind::CheckBox:
        return &static_cast<const CheckBox&>(component).caption();
    case Kind::MenuEntry:
        return &static_cast<const MenuEntry&>(component).caption();
    case Kind::Form:
        return &static_cast<const Form&>(component).caption();
    case Kind::Frame: {
        const auto& frame = static_cast<const Frame&>(component);
        return frame.borderStyle() == BorderStyle::FixedSingle ? &frame.caption() : nullptr;
    }
    default:
        return nullptr;
    }
}

// Labels show "&" as it stands; a window's title has no Alt letter either.
bool hasMnemonic(const Component& component) {
    return component.kind() != Kind::Label && component.kind() != Kind::Form;
}

} // namespace

std::string spokenCaption(std::string_view caption, bool mnemonic) {
    std::string spoken;
    bool blankPending = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        char c = caption[i];
        if (isBlank(c)) {
            blankPending = !spoken.empty();
            continue;
        }
        if (mnemonic && c == '&') {
            if (i + 1 >= caption.size())
                continue;
            if (caption[i + 1] == '&')
                ++i;
            else
                continue;
        }
        if (blankPending)
            spoken += ' ';
        blankPending = false;
        spoken += c;
    }
    return spoken;
}

std::string spokenName(const Component& component) {
    if (!component.accessibleName().empty())
        return component.accessibleName();
    const std::string* caption = captionOf(component);
    return caption ? spokenCaption(*caption, hasMnemonic(component)) : std::string();
}

std::string spokenDescription(const Component& component) {
    std::string description;
    if (component.kind() == Kind::Label && !component.accessibleName().empty()) {
        const std::string shown = spokenCaption(*captionOf(component), false);
        if (shown.rfind(component.accessibleName(), 0) != 0)
            description = shown;
    }
    const std::string& added = component.accessibleDescription();
    if (!added.empty())
        description += (description.empty() ? "" : ", ") + added;
    return description;
}

} // namespace ui
