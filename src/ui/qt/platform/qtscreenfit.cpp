#include "ui/qt/platform/qtscreenfit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {

// As the windows lay out their own bar: a bar of the window's, in that font.
int menuBarHeight(const QFont& font) {
    QMenuBar bar;
    bar.setNativeMenuBar(false);
    bar.setFont(font);
    // Every entry is a line of the font high; which one does not matter.
    bar.addAction(QStringLiteral("X"));
    return bar.sizeHint().height();
}

// The frame around a window shown by the window system: title bar and edges. None where no
// window is shown or no window manager frames them.
QMargins windowFrame() {
    QMargins frame;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isWindow() || !widget->isVisible() || widget->windowType() == Qt::Popup)
            continue;
        const QRect outer = widget->frameGeometry();
        const QRect inner = widget->geometry();
        frame.setLeft(std::max(frame.left(), inner.left() - outer.left()));
        frame.setTop(std::max(frame.top(), inner.top() - outer.top()));
        frame.setRight(std::max(frame.right(), outer.right() - inner.right()));
        frame.setBottom(std::max(frame.bottom(), outer.bottom() - inner.bottom()));
    }
    return frame;
}

} // namespace

QSize contentSizeOf(const WindowMeasure& window, const TwipsScale& scale, const QFont& font) {
    const int width = std::max(0, scale.toPixelsX(window.clientWidth));
    const int height = std::max(0, scale.toPixelsY(window.clientHeight)) +
                       (window.menuBar ? menuBarHeight(font) : 0);
    return {width, height};
}

QSize outerSizeOf(const WindowMeasure& window, const TwipsScale& scale, const QFont& font) {
    const QMargins frame = windowFrame();
    const QSize content = contentSizeOf(window, scale, font);
    return {content.width() + frame.left() + frame.right(),
            content.height() + frame.top() + frame.bottom()};
}

QSize wholeScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

bool fitsOnTheScreen(QSize outer) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return true;
    const QRect area = screen->availableGeometry();
    return outer.width() <= area.width() && outer.height() <= area.height();
}

} // namespace ui
