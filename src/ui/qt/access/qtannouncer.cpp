#include "ui/qt/access/qtannouncer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace ui {

namespace {

const char* const kAnnouncerName = "zr-announcer";

// The status bar: invisible, its children the notifications.
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(QtAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer()->window());
    }
    int childCount() const override { return QtAnnouncer::kNotices; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= QtAnnouncer::kNotices)
            return nullptr;
        return QAccessible::queryAccessibleInterface(announcer()->notice(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? announcer()->indexOf(child->object()) : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    QRect rect() const override { return {}; }

private:
    QtAnnouncer* announcer() const { return static_cast<QtAnnouncer*>(object()); }
};

// A notification: its name is the line it says.
class NoticeAccessible : public QAccessibleObject {
public:
    NoticeAccessible(QObject* notice, QtAnnouncer* announcer)
        : QAccessibleObject(notice), announcer_(announcer), index_(announcer->indexOf(notice)) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer_);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer_->line(index_) : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    QRect rect() const override { return {}; }

private:
    QtAnnouncer* announcer_;
    int index_;
};

} // namespace

QtAnnouncer::QtAnnouncer(QWidget* window) : QObject(window) {
    setObjectName(QString::fromLatin1(kAnnouncerName));
    // Members, and children so that they are found from the window down.
    for (QObject& notice : notices_)
        notice.setParent(this);
}

int QtAnnouncer::indexOf(const QObject* object) const {
    for (int i = 0; i < kNotices; ++i)
        if (object == &notices_[i])
            return i;
    return -1;
}

QtAnnouncer& QtAnnouncer::of(QWidget* window) {
    if (QtAnnouncer* announcer = existing(window))
        return *announcer;
    return *new QtAnnouncer(window);
}

QtAnnouncer* QtAnnouncer::existing(const QWidget* window) {
    if (!window)
        return nullptr;
    for (QObject* child : window->children())
        if (child->objectName() == QLatin1String(kAnnouncerName))
            if (auto* announcer = dynamic_cast<QtAnnouncer*>(child))
                return announcer;
    return nullptr;
}

QWidget* QtAnnouncer::window() const {
    return static_cast<QWidget*>(parent());
}

void QtAnnouncer::say(const QString& line) {
    // Only the window the learner works in speaks: a sort that goes on behind the manual
    // does not talk over it, nor does a window still being set up.
    if (line.isEmpty() || !window()->isVisible() || !window()->isActiveWindow() ||
        !QAccessible::isActive())
        return;
    const int index = next_;
    next_ = (next_ + 1) % kNotices;
    lines_[index] = line;
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(&notices_[index]);
    if (!notice)
        return;
    // A reader's cache of the name goes with the change; the showing makes it speak.
    QAccessibleEvent renamed(notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* announcerInterfaceFor(QObject* object) {
    if (auto* announcer = dynamic_cast<QtAnnouncer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* announcer = dynamic_cast<QtAnnouncer*>(object ? object->parent() : nullptr);
        announcer && announcer->indexOf(object) >= 0)
        return new NoticeAccessible(object, announcer);
    return nullptr;
}

} // namespace ui
