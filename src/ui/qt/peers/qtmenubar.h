#pragma once

#include <QMenuBar>

namespace ui {

// A window's menu bar that takes the keyboard on a press and release of Alt alone, as any
// does, but never on the release of an Alt that served another key (Alt+W). With a screen
// reader running, Qt hands the key events of the window to it and delivers them again when
// it has seen them: the bar would then meet the release of Alt without the key between and
// take the keyboard from the control the learner left it at.
class QtMenuBar : public QMenuBar {
public:
    explicit QtMenuBar(QWidget* window) : QMenuBar(window) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Alt is held and has served another key since it went down.
    bool altServedAKey_ = false;
    // Alt went down and the bar has not yet seen it come up.
    bool releasePending_ = false;
};

} // namespace ui
