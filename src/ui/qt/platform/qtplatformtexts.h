#pragma once

#include "ui/qt/help/qthelpviewertexts.h"
#include "ui/qt/platform/qtinputboxtexts.h"

namespace ui {

// Every word the real platform shows of its own, in the program's language: the help viewer's
// and the input box's.
struct QtPlatformTexts {
    HelpViewerTexts helpViewer;
    InputBoxTexts inputBox;
};

} // namespace ui
