/*
 * Draws a container's visible lines and works out the area each may cover. Both jobs take their
 * end points from start and end, so what is drawn and what is repainted agree for the same scale
 * and origin.
 */
#include "ui/qt/peers/qtlines.h"

#include "ui/control.h"
#include "ui/line.h"
#include "ui/qt/qtlook.h"

#include <QPainter>
#include <QPen>

namespace ui {

namespace {

QPoint start(const Line& line, const TwipsScale& scale, QPoint origin) {
    return origin + QPoint(scale.toPixelsX(line.x1()), scale.toPixelsY(line.y1()));
}

QPoint end(const Line& line, const TwipsScale& scale, QPoint origin) {
    return origin + QPoint(scale.toPixelsX(line.x2()), scale.toPixelsY(line.y2()));
}

} // namespace

void paintLines(QPainter& painter, const Container& container, const TwipsScale& scale,
                QPoint origin) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const Control* child : container.children()) {
        if (child->kind() != Kind::Line || !child->visible())
            continue;
        const auto& line = static_cast<const Line&>(*child);
        // Flat ends: a bar is exactly as long as its ends say.
        painter.setPen(QPen(toQColor(line.borderColor()), scale.widthInPixels(line.borderWidth()),
                            Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(start(line, scale, origin), end(line, scale, origin));
    }
}

QRect lineBounds(const Line& line, const TwipsScale& scale, QPoint origin) {
    // Half the pen's width lies on either side of the line, and two pixels are spare for rounding:
    // a pen of 5 gives 5 / 2 + 2 = 4.
    const int reach = scale.widthInPixels(line.borderWidth()) / 2 + 2;
    // A line may run leftwards or upwards; normalized puts the corners in order before the
    // rectangle grows.
    return QRect(start(line, scale, origin), end(line, scale, origin))
        .normalized()
        .adjusted(-reach, -reach, reach, reach);
}

} // namespace ui
