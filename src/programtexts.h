#pragma once

#include "ui/qt/platform/qtplatformtexts.h"

// The program's own words for what the Qt side shows and says of it: its name at the head of its
// lines on stderr, the help viewer's title, buttons and messages, the count prompt's buttons.
namespace programTexts {

inline constexpr const char* kProgramName = "zahlenreigen";

ui::HelpViewerTexts helpViewer();
ui::InputBoxTexts inputBox();
// Both, for the real platform.
ui::QtPlatformTexts qtPlatform();

} // namespace programTexts
