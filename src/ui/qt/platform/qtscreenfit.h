#pragma once

#include "ui/platform.h"
#include "ui/qt/qtscale.h"

#include <QFont>
#include <QSize>

namespace ui {

// The outer size of a window of these measures at `scale`, its menu bar in `font`: client area,
// menu bar and the frame the window system gives the program's windows.
QSize outerSizeOf(const WindowMeasure& window, const TwipsScale& scale, const QFont& font);

// The size of a window of these measures at `scale` without a frame: client area and menu bar.
QSize contentSizeOf(const WindowMeasure& window, const TwipsScale& scale, const QFont& font);

// The whole of the primary screen, panels included, in pixels; empty where there is none.
QSize wholeScreen();

// Whether a window of that outer size fits into the primary screen's area for windows.
bool fitsOnTheScreen(QSize outer);

} // namespace ui
