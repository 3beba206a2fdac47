/*
 * Finds the Qt object behind a component through its peer. The dynamic_cast gives null for a
 * missing peer as well as for one of another type, so the single null test in each function covers
 * both.
 */
#include "ui/qt/peers/qtlookup.h"

#include "ui/form.h"
#include "ui/menuentry.h"
#include "ui/qt/peers/qtcontrolpeer.h"
#include "ui/qt/peers/qtformpeer.h"
#include "ui/qt/peers/qtmenuentrypeer.h"
#include "ui/qt/peers/qtsurface.h"

namespace ui {

namespace {

const QtFormPeer* formPeer(const Form& form) {
    return dynamic_cast<const QtFormPeer*>(form.peer());
}

const QtMenuEntryPeer* entryPeer(const MenuEntry& entry) {
    return dynamic_cast<const QtMenuEntryPeer*>(entry.peer());
}

} // namespace

QWidget* qtWidgetOf(const Component& component) {
    // A form's peer is not a QtControlPeer, so the cast below would miss it. A line's peer is not
    // one either, and a line gives null.
    if (component.kind() == Kind::Form) {
        const QtFormPeer* peer = formPeer(static_cast<const Form&>(component));
        return peer ? peer->window() : nullptr;
    }
    auto* peer = dynamic_cast<const QtControlPeer*>(component.peer());
    return peer ? peer->widget() : nullptr;
}

QWidget* qtClientAreaOf(const Form& form) {
    const QtFormPeer* peer = formPeer(form);
    return peer ? peer->surface() : nullptr;
}

QMenuBar* qtMenuBarOf(const Form& form) {
    const QtFormPeer* peer = formPeer(form);
    return peer ? peer->menuBar() : nullptr;
}

QAction* qtActionOf(const MenuEntry& entry) {
    const QtMenuEntryPeer* peer = entryPeer(entry);
    return peer ? peer->action() : nullptr;
}

QMenu* qtMenuOf(const MenuEntry& entry) {
    const QtMenuEntryPeer* peer = entryPeer(entry);
    // Also null for an entry without entries of its own: its peer makes an action but no menu.
    return peer ? peer->menu() : nullptr;
}

} // namespace ui
