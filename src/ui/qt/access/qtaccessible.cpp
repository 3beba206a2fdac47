#include "ui/qt/access/qtaccessible.h"

#include "ui/accessible.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/qt/peers/qtcontrolpeer.h"
#include "ui/qt/peers/qtsurface.h"
#include "ui/qt/qttext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRadioButton>

namespace ui {

namespace {

// Qt reports a radio button that is not auto-exclusive as a check box; ours look and behave
// as radio buttons of one group.
class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(QRadioButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = toQString(spokenCaption(toStdString(button()->text())));
        return text;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // A press of a screen reader is a learner's click: the model decides.
        if (action == pressAction() && button()->isEnabled())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

// A label that offers its text, so that a screen reader hears the new text when it changes.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = shown();
        else if (kind == QAccessible::Value)
            text = shown();
        return text;
    }

    // QAccessibleTextInterface: a label has no caret and no selection.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        startOffset = qBound(0, startOffset, all.size());
        endOffset = endOffset < 0 ? all.size() : qBound(startOffset, endOffset, all.size());
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QString shown() const { return static_cast<QLabel*>(widget())->text(); }
};

// A window's client area, a frame or a picture box: its controls in reading order, not in the
// stacking order that Qt keeps and that every raise changes.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(Surface* surface) : QAccessibleWidget(surface, roleOf(*surface)) {}

    int childCount() const override { return static_cast<int>(controls().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = controls();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return static_cast<int>(controls().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    static QAccessible::Role roleOf(const Surface& surface) {
        const Container* content = surface.content();
        if (!content)
            return QAccessible::Pane;
        switch (const_cast<Container*>(content)->asComponent().kind()) {
        case Kind::PictureBox:
            return QAccessible::Graphic;
        case Kind::Frame:
            return QAccessible::Grouping;
        default:
            return QAccessible::Pane;
        }
    }

    QList<QWidget*> controls() const {
        QList<QWidget*> list;
        const Container* content = static_cast<Surface*>(widget())->content();
        if (!content)
            return list;
        for (const Control* control : content->readingOrder())
            if (QWidget* shown = widgetOf(*control))
                if (shown->parentWidget() == widget())
                    list.append(shown);
        return list;
    }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QRadioButton")) {
        auto* button = qobject_cast<QRadioButton*>(object);
        if (button && !button->autoExclusive())
            return new OptionAccessible(button);
    } else if (className == QLatin1String("QLabel")) {
        // A label that names another widget keeps Qt's own interface, with its relations.
        // So does one that is a window of its own, a tool tip.
        auto* label = qobject_cast<QLabel*>(object);
        if (label && !label->buddy() && !label->isWindow())
            return new LabelAccessible(label);
    } else if (className == QLatin1String("QWidget")) {
        if (auto* surface = dynamic_cast<Surface*>(object))
            return new SurfaceAccessible(surface);
        // A plain widget as a window of its own is one, not a filler.
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

void reportTextChange(QWidget* widget, const QString& before, const QString& after) {
    // A hidden widget says its text when it shows again.
    if (!widget || before == after || !widget->isVisible() || !QAccessible::isActive())
        return;
    // An explanation that grows by a line is heard by that line; any other change, whole.
    if (after.startsWith(before)) {
        QAccessibleTextInsertEvent event(widget, static_cast<int>(before.size()),
                                         after.mid(before.size()));
        QAccessible::updateAccessibility(&event);
    } else if (after.isEmpty()) {
        QAccessibleTextRemoveEvent event(widget, 0, before);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(widget, 0, before, after);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace ui
