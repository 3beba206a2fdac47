/*
 * Joins the two roles of a frame: a control inside its parent and a container for controls of its
 * own.
 */
#pragma once

#include "control.h"

namespace ui {

// Groups controls; its option buttons form one group. Without a border it shows no caption.
class Frame : public Control, public Container {
public:
    Frame(Container& parent, std::string name) : Control(parent, std::move(name)) {}
    Kind kind() const override { return Kind::Frame; }
    // Both bases ask for the window; the control side answers. The qualified name is needed, since
    // a plain form() would call itself without end.
    Form& form() override { return Control::form(); }
    Component& asComponent() override { return *this; }
    const std::string* shownCaption() const override {
        // Without a border the text is kept and only withheld, so it shows again when the border
        // returns.
        return borderStyle_ == BorderStyle::FixedSingle ? &caption_ : nullptr;
    }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) {
        caption_ = std::move(caption);
        changed(Property::Caption);
    }
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style) {
        borderStyle_ = style;
        changed(Property::BorderStyle);
    }

private:
    std::string caption_;
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
};

} // namespace ui
