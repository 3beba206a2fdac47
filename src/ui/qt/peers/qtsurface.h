#pragma once

#include "ui/qt/qtscale.h"

#include <QString>
#include <QWidget>

namespace ui {

class Container;

// The widget of a window's client area, a frame or a picture box: an opaque background, an
// optional edge, and the lines of its container.
class Surface : public QWidget {
public:
    enum class Edge { None, Line, Captioned };

    Surface(QWidget* parent, const Container& content, const TwipsScale& scale);

    void setBackground(const QColor& color);
    void setEdge(Edge edge, const QString& caption = {});
    // Where the container's (0, 0) lies on the widget.
    QPoint origin() const;
    // What the surface shows, while it is there.
    const Container* content() const { return content_; }
    // The container is going away; the widget may outlive it until Qt deletes it.
    void forgetContent() { content_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Container* content_;
    TwipsScale scale_;
    Edge edge_ = Edge::None;
    QString caption_;
};

} // namespace ui
