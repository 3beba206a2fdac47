#include "ui/qt/peers/qtcommandbuttonpeer.h"

#include "ui/commandbutton.h"
#include "ui/qt/peers/qtcontainerpeer.h"
#include "ui/qt/peers/qtfocushook.h"
#include "ui/qt/peers/qtsurface.h"

#include <QPushButton>
#include <QShortcutEvent>

namespace ui {

namespace {

// The Alt key with a caption's letter presses the button at once, as on the classic desktop;
// Qt would show it pressed first and click a moment later, so that a key typed in between
// (the next Alt shortcut, say) went to the control that had the focus.
class PushButton : public Focusing<QPushButton> {
public:
    // Return on another control does not press it.
    explicit PushButton(QWidget* parent) : Focusing(parent) { setAutoDefault(false); }

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return Focusing::event(event);
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
};

} // namespace

QtCommandButtonPeer::QtCommandButtonPeer(CommandButton& button, QtContainerPeer& container,
                                         const TwipsScale& scale)
    : QtButtonPeer(button, scale, new PushButton(container.surface())) {}

} // namespace ui
