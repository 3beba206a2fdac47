/*
 * Enlarges the marks of check boxes and option buttons with the view size and leaves the other
 * metrics to the wrapped style. The factor comes from a property on the widget's window if one is
 * set, otherwise from the style itself.
 */
#include "ui/qt/qtviewsizestyle.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace ui {

namespace {
constexpr const char* kWindowFactor = "viewFactor";
} // namespace

void setWindowViewFactor(QWidget& window, double factor) {
    window.setProperty(kWindowFactor, factor);
}

int QtViewSizeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    const int normal = QProxyStyle::pixelMetric(metric, option, widget);
    double factor = factor_;
    // Without a widget there is no window to ask, and the style's own factor stands.
    if (const QWidget* window = widget ? widget->window() : nullptr)
        if (const QVariant own = window->property(kWindowFactor); own.isValid())
            factor = own.toDouble();
    if (factor == 1)
        return normal;
    // Only the mark's width and height grow, rounded to whole pixels: 13 at a factor of 1.5 is
    // 19.5 and becomes 20.
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // The room beside the box stays: the text has all the width the box leaves it.
        return static_cast<int>(std::lround(normal * factor));
    default:
        return normal;
    }
}

QtViewSizeStyle* programsStyle() {
    return dynamic_cast<QtViewSizeStyle*>(QApplication::style());
}

} // namespace ui
