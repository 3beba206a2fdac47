#include "ui/qt/access/qtaccessible.h"

#include "ui/accessible.h"
#include "ui/component.h"
#include "ui/control.h"
#include "ui/qt/access/qtannouncer.h"
#include "ui/qt/access/qtspeakable.h"
#include "ui/qt/access/qttextaccess.h"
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
            text = speakable(toQString(spokenCaption(toStdString(button()->text()))));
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

// A window lists its controls as Qt does, and last its announcer, once it has one.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name ? speakable(text) : text;
    }
    int childCount() const override {
        return QAccessibleWidget::childCount() + (announcer() ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index == own && announcer())
            return QAccessible::queryAccessibleInterface(announcer());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && announcer() && child->object() == announcer())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QtAnnouncer* announcer() const { return QtAnnouncer::existing(widget()); }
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
                if (shown->parentWidget() == widget() && !twinOfOneListed(shown, list))
                    list.append(shown);
        return list;
    }

    // A text drawn twice, the second a shade beside the first as the credit line is, is read
    // once: a label over another of the same name and text.
    static bool twinOfOneListed(const QWidget* shown, const QList<QWidget*>& listed) {
        const auto* label = qobject_cast<const QLabel*>(shown);
        if (!label)
            return false;
        for (const QWidget* other : listed) {
            const auto* twin = qobject_cast<const QLabel*>(other);
            if (twin && twin->text() == label->text() &&
                twin->accessibleName() == label->accessibleName() &&
                twin->geometry().intersects(label->geometry()))
                return true;
        }
        return false;
    }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (QAccessibleInterface* text = textInterfaceFor(className, object))
        return text;
    if (className == QLatin1String("QRadioButton")) {
        auto* button = qobject_cast<QRadioButton*>(object);
        if (button && !button->autoExclusive())
            return new OptionAccessible(button);
    } else if (className == QLatin1String("QWidget")) {
        if (auto* surface = dynamic_cast<Surface*>(object))
            return new SurfaceAccessible(surface);
        // A plain widget as a window of its own is one, not a filler.
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget->isWindow())
            return new WindowAccessible(widget);
    } else if (className == QLatin1String("QObject")) {
        return announcerInterfaceFor(object);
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

namespace ui {

void announce(QWidget* from, const QString& line) {
    if (!from || !QAccessible::isActive())
        return;
    QtAnnouncer::of(from->window()).say(speakable(line));
}

void announceUntilHeard(QWidget* from, const QString& line, const QString& caption) {
    if (!from || !QAccessible::isActive())
        return;
    QtAnnouncer::of(from->window()).sayUntilHeard(speakable(line), from, caption);
}

void reportCaption(QWidget* from, const QString& caption) {
    if (QtAnnouncer* announcer = from ? QtAnnouncer::existing(from->window()) : nullptr)
        announcer->captionShown(from, caption);
}

} // namespace ui
