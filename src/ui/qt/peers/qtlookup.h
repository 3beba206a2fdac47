#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

class Component;
class Form;
class MenuEntry;

// The Qt objects that show a component of a loaded window, or null where there are none: the
// way in for render tests and for code that must hand Qt a widget.
QWidget* qtWidgetOf(const Component& component);
QWidget* qtClientAreaOf(const Form& form);
QMenuBar* qtMenuBarOf(const Form& form);
QAction* qtActionOf(const MenuEntry& entry);
QMenu* qtMenuOf(const MenuEntry& entry);

} // namespace ui
