/*
 * Opens a control's pop-up menu when the mouse or the keyboard asks for it. An event filter on the
 * owner's widget turns each request into a point on the screen and hands it to open, which decides
 * whether the menu may appear. Without a menu or an owner's widget no filter is installed, and the
 * peer never opens anything.
 */
#include "ui/qt/peers/qtcontextmenupeer.h"

#include "ui/contextmenu.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/qt/peers/qtcontrolpeer.h"
#include "ui/qt/peers/qtformpeer.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <functional>

namespace ui {

namespace {

QMenu* makeMenu(const ContextMenu& menu) {
    auto* form = dynamic_cast<QtFormPeer*>(menu.owner().form().peer());
    return form && form->window() ? new QMenu(form->window()) : nullptr;
}

} // namespace

// Hears the owner's widget ask for its menu.
class QtContextMenuPeer::Watch : public QObject {
public:
    explicit Watch(std::function<void(const QPoint&)> open) : open_(std::move(open)) {}

protected:
    // True ends the event here, so the widget neither shows a menu of its own nor sees the key;
    // everything else passes on untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::ContextMenu) {
            auto* asked = static_cast<QContextMenuEvent*>(event);
            open_(asked->reason() == QContextMenuEvent::Mouse ? asked->globalPos()
                                                              : atTheWidget(*widget));
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool shiftF10 =
                key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
            if (shiftF10 || key->key() == Qt::Key_Menu) {
                open_(atTheWidget(*widget));
                return true;
            }
        }
        return false;
    }

private:
    static QPoint atTheWidget(const QWidget& widget) { return widget.mapToGlobal(QPoint(4, 4)); }

    std::function<void(const QPoint&)> open_;
};

QtContextMenuPeer::QtContextMenuPeer(ContextMenu& menu)
    : QtMenuEntryPeer(menu, makeMenu(menu)), model_(menu), owner_(widgetOf(menu.owner())) {
    if (!this->menu() || !owner_)
        return;
    // The callback holds this peer, so the filter must not outlive it on the widget.
    watch_ = new Watch([this](const QPoint& global) { open(global); });
    watch_->setParent(owner_);
    owner_->installEventFilter(watch_);
}

QtContextMenuPeer::~QtContextMenuPeer() {
    // A widget destroyed first takes the filter, its child, with it and leaves owner_ null, so
    // watch_ is then not touched. Deletion waits because the filter may still be handling an
    // event.
    if (owner_ && watch_) {
        owner_->removeEventFilter(watch_);
        watch_->deleteLater();
    }
}

void QtContextMenuPeer::open(const QPoint& global) {
    QMenu* shown = menu();
    // Also while it is open already: the menu key does not open a second one.
    if (!shown || shown->isVisible() || !model_.isUsable())
        return;
    shown->popup(global);
}

} // namespace ui
