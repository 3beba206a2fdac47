#include "ui/qt/qtviewsizestyle.h"

#include <QApplication>
#include <cmath>

namespace ui {

int QtViewSizeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    const int normal = QProxyStyle::pixelMetric(metric, option, widget);
    if (factor_ == 1)
        return normal;
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        // The room beside the box stays: the text has all the width the box leaves it.
        return static_cast<int>(std::lround(normal * factor_));
    default:
        return normal;
    }
}

QtViewSizeStyle* programsStyle() {
    return dynamic_cast<QtViewSizeStyle*>(QApplication::style());
}

} // namespace ui
