#pragma once

#include "ui/qt/platform/qtplatformtexts.h"
#include "ui/qt/platform/qtsettings.h"

// The program's own words for what the Qt side shows and says of it: its name at the head of its
// lines on stderr, the help viewer's title, buttons and messages, the count prompt's buttons;
// and the name its remembered setting is filed under.
namespace programTexts {

inline constexpr const char* kProgramName = "zahlenreigen";

ui::HelpViewerTexts helpViewer();
ui::InputBoxTexts inputBox();
// Both, for the real platform.
ui::QtPlatformTexts qtPlatform();
// Where the program keeps the size of its windows for the next start.
ui::SettingsPlace settingsPlace();

} // namespace programTexts
