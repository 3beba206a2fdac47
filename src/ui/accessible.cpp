/*
 * Builds the texts a screen reader speaks for a component. The name falls back to the cleaned
 * caption, and the description joins a label's caption with what the window added.
 */
#include "accessible.h"

#include "component.h"

namespace ui {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::string spokenCaption(std::string_view caption, bool mnemonic) {
    std::string spoken;
    bool blankPending = false;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        char c = caption[i];
        if (isBlank(c)) {
            // Blanks are only noted here and written before the next visible character, so leading
            // and trailing ones vanish.
            blankPending = !spoken.empty();
            continue;
        }
        if (mnemonic && c == '&') {
            // "&Neu" gives "Neu" and "A && B" gives "A & B"; a lone "&" at the end is dropped.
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
    const std::string* caption = component.shownCaption();
    return caption ? spokenCaption(*caption, component.captionMarksAltLetter()) : std::string();
}

std::string spokenDescription(const Component& component) {
    std::string description;
    if (component.kind() == Kind::Label && !component.accessibleName().empty()) {
        const std::string shown = spokenCaption(*component.shownCaption(), false);
        // rfind from position 0 tests only whether the caption begins with the name.
        if (shown.rfind(component.accessibleName(), 0) != 0)
            description = shown;
    }
    const std::string& added = component.accessibleDescription();
    if (!added.empty())
        description += (description.empty() ? "" : ", ") + added;
    return description;
}

} // namespace ui
