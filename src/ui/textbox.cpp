/*
 * Keeps the text in its one-line form and the selection inside it, by clamping both selection
 * values against the length in characters.
 */
#include "textbox.h"

#include "text.h"

#include <algorithm>

namespace ui {

int TextBox::length() const {
    return static_cast<int>(characterCount(text_));
}

void TextBox::setText(std::string text) {
    text_ = asOneLine(text);
    selStart_ = std::min(selStart_, length());
    selLength_ = 0;
    changed(Property::Text);
}

void TextBox::setSelStart(int start) {
    selStart_ = std::clamp(start, 0, length());
    selLength_ = 0;
    changed(Property::Selection);
}

void TextBox::setSelLength(int length) {
    selLength_ = std::clamp(length, 0, this->length() - selStart_);
    changed(Property::Selection);
}

bool TextBox::admitsLearnerText(const std::string& text) const {
    if (maxLength_ == 0)
        return true;
    // With a maximum of 5 and 8 characters set in code, edits of up to 8 pass, so the text can be
    // shortened step by step.
    const auto allowed = static_cast<std::size_t>(std::max(maxLength_, length()));
    return characterCount(text) <= allowed;
}

void TextBox::learnerEdit(const std::string& text, int caret) {
    // The caret moves with the text: in "ab", CR LF, "cd" a caret at 5 becomes 4, as the line
    // break shrinks to one blank.
    std::string shown = asOneLine(text, &caret);
    if (!isUsable() || !admitsLearnerText(shown))
        return;
    text_ = std::move(shown);
    selStart_ = std::clamp(caret, 0, length());
    selLength_ = 0;
    changed(Property::Text);
}

void TextBox::learnerSelect(int start, int length) {
    selStart_ = std::clamp(start, 0, this->length());
    selLength_ = std::clamp(length, 0, this->length() - selStart_);
}

} // namespace ui
