#pragma once

#include "control.h"

namespace ui {

// A drawing surface; the lines on it use its inner coordinates in twips.
class PictureBox : public Control, public Container {
public:
    PictureBox(Container& parent, std::string name) : Control(parent, std::move(name)) {}
    Kind kind() const override { return Kind::PictureBox; }
    Form& form() override { return Control::form(); }
    Component& asComponent() override { return *this; }
    // A stop of the Tab key of its own, as a drawing surface a learner may look at.
    bool canTakeFocus() const override { return true; }

    Color backColor() const { return backColor_; }
    void setBackColor(Color color) {
        backColor_ = color;
        changed(Property::BackColor);
    }
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style) {
        borderStyle_ = style;
        changed(Property::BorderStyle);
    }

private:
    Color backColor_ = SystemColor::ButtonFace;
    BorderStyle borderStyle_ = BorderStyle::None;
};

} // namespace ui
