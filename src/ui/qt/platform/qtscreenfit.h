#pragma once

#include "ui/platform.h"
#include "ui/qt/qtscale.h"

#include <QFont>
#include <QSize>

namespace ui {

// The outer size of a window of these measures at `scale`, its menu bar in `font`: client area,
// menu bar and the frame the window system gives the program's windows.
QSize outerSizeOf(const WindowMeasure& window, const TwipsScale& scale, const QFont& font);

// Whether a window of that outer size fits into the primary screen's area for windows.
bool fitsOnTheScreen(QSize outer);

} // namespace ui
