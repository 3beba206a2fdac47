#pragma once

#include "ui/icon.h"

// The window's icon: a row of bars rising from left to right, in the 16 colours of the
// classic desktop palette.
ui::Icon BalkenIcon();
