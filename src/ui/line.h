#pragma once

#include "control.h"

namespace ui {

// A straight line on a picture box, from (X1, Y1) to (X2, Y2) in twips. A wide line is drawn
// with flat ends, centred on the segment across its width and no longer than the segment:
// a bar from Y 6060 up to Y 5560 is 500 twips tall, however wide it is.
class Line : public Control {
public:
    Line(Container& parent, std::string name) : Control(parent, std::move(name)) {}
    Line(const Line&) = default;
    Kind kind() const override { return Kind::Line; }
    bool isWindowed() const override { return false; }

    float x1() const { return x1_; }
    float y1() const { return y1_; }
    float x2() const { return x2_; }
    float y2() const { return y2_; }
    void setX1(float x) { setEnd(x1_, x); }
    void setY1(float y) { setEnd(y1_, y); }
    void setX2(float x) { setEnd(x2_, x); }
    void setY2(float y) { setEnd(y2_, y); }

    Color borderColor() const { return borderColor_; }
    void setBorderColor(Color color) {
        borderColor_ = color;
        changed(Property::BorderColor);
    }
    // In pixels.
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels) {
        borderWidth_ = pixels < 1 ? 1 : pixels;
        changed(Property::BorderWidth);
    }

private:
    void setEnd(float& end, float value) {
        end = value;
        changed(Property::LineEnds);
    }

    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Color borderColor_ = SystemColor::WindowText;
    int borderWidth_ = 1;
};

} // namespace ui
