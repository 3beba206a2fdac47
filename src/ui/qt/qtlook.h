#pragma once

#include "ui/types.h"

#include <QColor>
#include <QFont>

namespace ui {

// A colour of the model as the screen shows it; a system colour follows the desktop's palette.
QColor toQColor(Color color);
QFont toQFont(const Font& font);

} // namespace ui
