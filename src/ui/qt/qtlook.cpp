#include "ui/qt/qtlook.h"

#include "ui/qt/qtviewsizestyle.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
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

QFont toQFont(const Font& font, double factor) {
    QFont result(QString::fromStdString(font.name.empty() ? kSansSerif : font.name));
    const double points = font.points > 0 ? std::min(font.points, 1000.0) : defaultFont().points;
    result.setPointSizeF(factor > 0 ? points * factor : points);
    result.setBold(font.bold);
    // Whole-pixel glyph advances, as the classic bitmap face had at 96 dpi: the captions then
    // run as narrow on every platform of Qt's, and fit the widths their windows gave them.
    result.setHintingPreference(QFont::PreferFullHinting);
    return result;
}

void useTheProgramsLook() {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new QtViewSizeStyle(fusion));
    QApplication::setFont(toQFont(defaultFont()));
}

} // namespace ui
