/*
 * Holds the text and look of a label and reports each change of them. Every setter stores the new
 * value first and then names the property to changed, so a listener that reads the label back gets
 * the new state. None of them compares with the old value, so setting the same one again is
 * reported too.
 */
#pragma once

#include "control.h"

namespace ui {

// A text drawn on its container. The caption is shown as it stands (no mnemonics, no markup),
// broken at blanks to the label's width and cut off below it.
class Label : public Control {
public:
    Label(Container& parent, std::string name) : Control(parent, std::move(name)) {}
    // Copies member by member, so the new label starts with the caption, colours, styles,
    // alignment and font of the other.
    Label(const Label&) = default;
    Kind kind() const override { return Kind::Label; }
    bool isWindowed() const override { return false; }
    // Points into the label itself, so it must not be kept beyond the label's life. It is not null
    // even for an empty caption.
    const std::string* shownCaption() const override { return &caption_; }
    // An ampersand in the text is an ordinary character here.
    bool captionMarksAltLetter() const override { return false; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) {
        caption_ = std::move(caption);
        changed(Property::Caption);
    }
    Color backColor() const { return backColor_; }
    void setBackColor(Color color) {
        backColor_ = color;
        changed(Property::BackColor);
    }
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color) {
        foreColor_ = color;
        changed(Property::ForeColor);
    }
    BackStyle backStyle() const { return backStyle_; }
    void setBackStyle(BackStyle style) {
        backStyle_ = style;
        changed(Property::BackStyle);
    }
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style) {
        borderStyle_ = style;
        changed(Property::BorderStyle);
    }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) {
        alignment_ = alignment;
        changed(Property::Alignment);
    }
    const Font& font() const { return font_; }
    void setFont(Font font) {
        font_ = std::move(font);
        changed(Property::Font);
    }

private:
    std::string caption_;
    // These starting values are set without a call of changed.
    Color backColor_ = SystemColor::ButtonFace;
    Color foreColor_ = SystemColor::ButtonText;
    BackStyle backStyle_ = BackStyle::Opaque;
    BorderStyle borderStyle_ = BorderStyle::None;
    Alignment alignment_ = Alignment::Left;
    Font font_ = defaultFont();
};

} // namespace ui
