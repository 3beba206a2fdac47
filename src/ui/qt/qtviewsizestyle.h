#pragma once

#include <QProxyStyle>

namespace ui {

// The program's style, whose marks grow with the windows: the boxes of check boxes and option
// buttons are those of the style at the normal size times the size the windows are shown at.
// At the normal size it is the style it wraps, pixel for pixel.
class QtViewSizeStyle : public QProxyStyle {
public:
    explicit QtViewSizeStyle(QStyle* style) : QProxyStyle(style) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    void setFactor(double factor) { factor_ = factor; }

private:
    double factor_ = 1;
};

// A window with a size of its own: the marks of its widgets grow by its factor, not the style's.
void setWindowViewFactor(QWidget& window, double factor);

// The application's style, when it is the program's; else null.
QtViewSizeStyle* programsStyle();

} // namespace ui
