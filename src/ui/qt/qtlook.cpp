#include "ui/qt/qtlook.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

namespace ui {

namespace {

QPalette::ColorRole roleOf(Color color) {
    switch (color) {
    case SystemColor::ButtonFace:
        return QPalette::Button;
    case SystemColor::ButtonText:
        return QPalette::ButtonText;
    case SystemColor::Window:
        return QPalette::Base;
    case SystemColor::WindowText:
        return QPalette::WindowText;
    default:
        // A scheme colour we do not know: the face of a dialog is the least surprising.
        return QPalette::Window;
    }
}

} // namespace

QColor toQColor(Color color) {
    if (isSystemColor(color))
        return QApplication::palette().color(QPalette::Active, roleOf(color));
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

QFont toQFont(const Font& font) {
    QFont result(QString::fromStdString(font.name.empty() ? kSansSerif : font.name));
    const double points = font.points > 0 ? std::min(font.points, 1000.0) : defaultFont().points;
    result.setPointSizeF(points);
    result.setBold(font.bold);
    // Whole-pixel glyph advances, as the classic bitmap face had at 96 dpi: the captions then
    // run as narrow on every platform of Qt's, and fit the widths their windows gave them.
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

void useTheProgramsLook() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(toQFont(defaultFont()));
}

} // namespace ui
