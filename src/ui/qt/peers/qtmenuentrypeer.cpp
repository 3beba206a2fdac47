#include "ui/qt/peers/qtmenuentrypeer.h"

#include "ui/events.h"
#include "ui/form.h"
#include "ui/menuentry.h"
#include "ui/qt/peers/qtformpeer.h"
#include "ui/qt/qttext.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace ui {

namespace {

QtFormPeer* formPeerOf(const MenuEntry& entry) {
    return dynamic_cast<QtFormPeer*>(entry.form().peer());
}

bool inContextMenu(const MenuEntry& entry) {
    const MenuEntry* top = &entry;
    while (top->parentEntry())
        top = top->parentEntry();
    return top->kind() == Kind::ContextMenu;
}

// Where the entry goes: the sub-menu of its parent entry, or the window's menu bar.
QWidget* placeOf(const MenuEntry& entry) {
    if (const MenuEntry* parent = entry.parentEntry()) {
        auto* peer = dynamic_cast<QtMenuEntryPeer*>(parent->peer());
        return peer ? peer->menu() : nullptr;
    }
    QtFormPeer* form = formPeerOf(entry);
    return form ? form->menuBar() : nullptr;
}

} // namespace

QtMenuEntryPeer::QtMenuEntryPeer(MenuEntry& entry) : entry_(entry) {
    QWidget* place = placeOf(entry);
    if (!place)
        return;
    if (!entry.entries().empty()) {
        menu_ = new QMenu(place);
        action_ = menu_->menuAction();
    } else {
        action_ = new QAction(place);
        QObject::connect(action_, &QAction::triggered, &connections_,
                         [this] { learnerTriggered(); });
    }
    showText();
    showShortcut();
    action_->setEnabled(entry.enabled());
    action_->setVisible(entry.visible());
    showChecked();
    place->addAction(action_);
    // A closed context menu is no part of the window: its entry's key is the window's too.
    const MenuEntry* parent = entry.parentEntry();
    if (!menu_ && parent && parent->kind() == Kind::ContextMenu)
        if (QtFormPeer* form = formPeerOf(entry); form && form->window())
            form->window()->addAction(action_);
    tellMenuBar();
}

QtMenuEntryPeer::QtMenuEntryPeer(MenuEntry& entry, QMenu* menu) : entry_(entry), menu_(menu) {
    if (!menu)
        return;
    action_ = menu->menuAction();
    showText();
    action_->setEnabled(entry.enabled());
}

QtMenuEntryPeer::~QtMenuEntryPeer() {
    // The entry itself is already gone here: only the widgets are left to clear away.
    if (!action_)
        return;
    action_->setVisible(false);
    if (menu_)
        menu_->deleteLater();
    else
        action_->deleteLater();
}

void QtMenuEntryPeer::update(Property property) {
    if (!action_)
        return;
    switch (property) {
    case Property::Caption:
        showText();
        break;
    case Property::Enabled:
        action_->setEnabled(entry_.enabled());
        break;
    case Property::Visible:
        action_->setVisible(entry_.visible());
        tellMenuBar();
        break;
    case Property::Checked:
        showChecked();
        break;
    case Property::Shortcut:
        showShortcut();
        break;
    default:
        break;
    }
}

void QtMenuEntryPeer::learnerTriggered() {
    QPointer<QObject> alive(&connections_);
    MenuEntry& entry = entry_;
    deliverLearnerEvent([&entry] { entry.learnerClick(); });
    // Qt turned the check mark over by itself; the model says whether it stays.
    if (alive)
        showChecked();
}

void QtMenuEntryPeer::showText() {
    // "-" is the classic toolkit's way of asking for a separator line.
    const bool separator = entry_.caption() == "-";
    action_->setSeparator(separator);
    // A line and nothing else: some styles would write a separator's text beside it.
    action_->setText(separator ? QString() : toQString(entry_.caption()));
}

void QtMenuEntryPeer::showShortcut() {
    // Qt shows the key beside the caption and answers to it only while the entry is enabled,
    // anywhere in the window, also with the menu closed.
    action_->setShortcut(QKeySequence(toQString(entry_.shortcut()), QKeySequence::PortableText));
    // A closed context menu is no part of its window: its keys are given to the window.
    if (entry_.shortcut().empty() || !inContextMenu(entry_))
        return;
    if (QtFormPeer* form = formPeerOf(entry_); form && form->window())
        form->window()->addAction(action_);
}

void QtMenuEntryPeer::showChecked() {
    if (!action_)
        return;
    // Only a checked entry is checkable, so an unchecked one shows no empty box.
    action_->setCheckable(entry_.checked());
    action_->setChecked(entry_.checked());
}

void QtMenuEntryPeer::tellMenuBar() {
    if (entry_.parentEntry())
        return;
    if (QtFormPeer* form = formPeerOf(entry_))
        form->menuBarChanged();
}

} // namespace ui
