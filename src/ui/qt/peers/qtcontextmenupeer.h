#pragma once

#include "ui/qt/peers/qtmenuentrypeer.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace ui {

class ContextMenu;

// A context menu: a pop-up menu on its control's widget. It opens at a right click where the
// pointer stands, and at the menu key or Shift+F10 at the widget's top left corner. It opens
// without waiting for a choice, so that nothing running stops while it is open; a chosen
// entry is a learner's event of its own.
class QtContextMenuPeer : public QtMenuEntryPeer {
public:
    explicit QtContextMenuPeer(ContextMenu& menu);
    ~QtContextMenuPeer() override;

private:
    class Watch;
    void open(const QPoint& global);

    ContextMenu& model_;
    QPointer<QWidget> owner_;
    Watch* watch_ = nullptr;
};

} // namespace ui
