#pragma once

#include "ui/qt/platform/qtinputboxtexts.h"

#include <QInputDialog>
#include <optional>
#include <string>

namespace ui {

// The input box, one window for every question of a lesson: a dialog that is closed loses its
// window to the display, and every new one leaves a little behind in Qt and Xlib, the icons of
// its buttons most of all, until the program ends.
class QtInputBox : public QInputDialog {
public:
    explicit QtInputBox(const InputBoxTexts& texts);

    // Shows the question and waits; nothing when the box was cancelled or closed.
    std::optional<std::string> ask(const std::string& prompt, const std::string& title,
                                   const std::string& defaultAnswer);

    // Hides the box and keeps its window for the next question.
    void done(int result) override;

private:
    // The font of the last question: a box shown at another size of the windows since takes
    // the size its new font asks for.
    QFont askedIn_;
};

} // namespace ui
