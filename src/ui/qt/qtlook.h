#pragma once

#include "ui/types.h"

#include <QColor>
#include <QFont>

namespace ui {

// A colour of the model as the screen shows it; a system colour follows the desktop's palette.
QColor toQColor(Color color);
// `factor` is the size the windows are shown at (1: the normal size).
QFont toQFont(const Font& font, double factor = 1);

// The style and default font of the program's windows and dialogs, the same for the program
// and its tests, so that what the tests grab is what a learner sees.
void useTheProgramsLook();

} // namespace ui
