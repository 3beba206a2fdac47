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
    // Where the container's (0, 0) lies on the widget: inside its edge.
    QPoint origin() const;
    // What the surface shows, while it is there.
    const Container* content() const { return content_; }
    // The container is going away; the widget may outlive it until Qt deletes it.
    void forgetContent() { content_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The width of a single-line edge at the size the windows are shown at.
    int edgeWidth() const { return scale_.widthInPixels(1); }

    const Container* content_;
    // The window's: it changes when the window is shown at another size.
    const TwipsScale& scale_;
    Edge edge_ = Edge::None;
    QString caption_;
};

} // namespace ui
