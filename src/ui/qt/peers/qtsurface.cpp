/*
 * Draws the ground on which a container's child widgets stand. Qt fills the background from the
 * palette, then paintEvent draws the container's lines, shifted by origin(), and last the edge,
 * which therefore covers any line that runs into it.
 */
#include "ui/qt/peers/qtsurface.h"

#include "ui/qt/peers/qtlines.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

namespace ui {

Surface::Surface(QWidget* parent, const Container& content, const TwipsScale& scale)
    : QWidget(parent), content_(&content), scale_(scale) {
    // Makes Qt fill the widget with the palette's Window colour, the one setBackground changes.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

void Surface::setBackground(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

void Surface::setEdge(Edge edge, const QString& caption) {
    if (edge == edge_ && caption == caption_)
        return;
    edge_ = edge;
    caption_ = caption;
    update();
}

QPoint Surface::origin() const {
    return edge_ == Edge::Line ? QPoint(edgeWidth(), edgeWidth()) : QPoint(0, 0);
}

void Surface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (content_)
        paintLines(painter, *content_, scale_, origin());
    if (edge_ == Edge::Line) {
        painter.setPen(palette().color(QPalette::Dark));
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // extra -1. On a widget 100 pixels wide, inset 0 covers columns 0 to 99 and inset 1 covers
        // 1 to 98.
        for (int inset = 0, width = edgeWidth(); inset < width; ++inset)
            painter.drawRect(rect().adjusted(inset, inset, -1 - inset, -1 - inset));
    } else if (edge_ == Edge::Captioned) {
        // A group frame: an etched rectangle whose top edge runs through the caption.
        const QFontMetrics metrics = fontMetrics();
        const int top = metrics.height() / 2;
        const QRect box = rect().adjusted(0, top, -1, -1);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(box.adjusted(1, 1, 0, 0));
        if (!caption_.isEmpty()) {
            const QRect label(8, 0, metrics.horizontalAdvance(caption_) + 4, metrics.height());
            // Has to follow both rectangles: the fill cuts the gap in their top edge where the
            // caption goes.
            painter.fillRect(label, palette().color(QPalette::Window));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
        }
    }
}

} // namespace ui
