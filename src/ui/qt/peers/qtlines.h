#pragma once

#include "ui/qt/qtscale.h"

#include <QPoint>
#include <QRect>

class QPainter;

namespace ui {

class Container;
class Line;

// Lines are not widgets: their container draws them, back to front, under its child widgets.
void paintLines(QPainter& painter, const Container& container, const TwipsScale& scale,
                QPoint origin);
// The pixels a line may cover, for repainting no more than it.
QRect lineBounds(const Line& line, const TwipsScale& scale, QPoint origin);

} // namespace ui
