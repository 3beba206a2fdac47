#include "ui/qt/help/qthelpstatusline.h"

#include <QPainter>
#include <QStyle>

namespace ui {

HelpStatusLine::HelpStatusLine(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // The width a message would want is not asked for: the line takes the room there is.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void HelpStatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}

} // namespace ui
