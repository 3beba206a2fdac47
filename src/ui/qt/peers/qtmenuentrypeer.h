#pragma once

#include "ui/renderer.h"

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>

namespace ui {

class MenuEntry;

// An entry with entries of its own opens a sub-menu; any other is an action.
class QtMenuEntryPeer : public ComponentPeer {
public:
    explicit QtMenuEntryPeer(MenuEntry& entry);
    ~QtMenuEntryPeer() override;
    void update(Property property) override;

    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }

protected:
    // An entry that stands in no menu: `menu` holds its entries, and whoever made it opens it.
    QtMenuEntryPeer(MenuEntry& entry, QMenu* menu);

private:
    void learnerTriggered();
    void showText();
    void showChecked();
    void showShortcut();
    void tellMenuBar();

    MenuEntry& entry_;
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
    QObject connections_;
};

} // namespace ui
