#include "ui/qt/access/qtannouncer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEvent>
#include <QTimer>
#include <QVariantMap>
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

// An invisible object of the status bar, with nothing beneath it and nothing drawn.
class LeafAccessible : public QAccessibleObject {
public:
    LeafAccessible(QObject* leaf, QtAnnouncer* announcer)
        : QAccessibleObject(leaf), announcer_(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcer_);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    QRect rect() const override { return {}; }

protected:
    QtAnnouncer* announcer_;
};

// A notification: its name is the line it says.
class NoticeAccessible : public LeafAccessible {
public:
    NoticeAccessible(QObject* notice, QtAnnouncer* announcer)
        : LeafAccessible(notice, announcer), index_(announcer->indexOf(notice)) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? announcer_->line(index_) : QString();
    }

private:
    int index_;
};

// What breaks off the reader's speech: focused, so that a reader takes its coming as a change
// of focus, and in no list of children, so that it then finds it gone (index -1).
class HushAccessible : public LeafAccessible {
public:
    using LeafAccessible::LeafAccessible;

    QAccessible::State state() const override {
        QAccessible::State state = LeafAccessible::state();
        state.focused = true;
        return state;
    }
};

// The connection Qt's bridge holds to the accessibility bus, by the name it gives it.
const char* const kBridgeConnection = "a11y";

// Where Qt's bridge puts an object on the bus.
QString busPath(QAccessibleInterface* object) {
    return QStringLiteral("/org/a11y/atspi/accessible/") +
           QString::number(QAccessible::uniqueId(object));
}

} // namespace

QtAnnouncer::QtAnnouncer(QWidget* window) : QObject(window) {
    setObjectName(QString::fromLatin1(kAnnouncerName));
    // Members, and children so that they are found from the window down.
    for (QObject& notice : notices_)
        notice.setParent(this);
    hush_.setParent(this);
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
    show(line, true);
}

void QtAnnouncer::show(const QString& line, bool interrupting) {
    if (line.isEmpty())
        return;
    // An announcement is an event: a newer one makes the kept line a thing of the past.
    forgetKept();
    // Only the window the learner works in speaks: a sort that goes on behind the manual or
    // under an open menu does not break off what the reader says of them, nor does a window
    // still being set up.
    if (!heard())
        return;
    const int index = next_;
    next_ = (next_ + 1) % kNotices;
    lines_[index] = line;
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(&notices_[index]);
    if (!notice)
        return;
    // What the reader has not yet said of the last line is of a moment gone.
    if (interrupting)
        interruptSpeech();
    // A reader's cache of the name goes with the change; the showing makes it speak.
    QAccessibleEvent renamed(notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

bool QtAnnouncer::heard() const {
    return window()->isVisible() && window()->isActiveWindow() &&
           !QApplication::activePopupWidget() && QAccessible::isActive();
}

void QtAnnouncer::sayUntilHeard(const QString& line, QWidget* from, const QString& caption) {
    if (line.isEmpty())
        return;
    if (heard()) {
        say(line);
        return;
    }
    forgetKept();
    kept_ = line;
    keptFrom_ = from;
    keptCaption_ = caption;
    // The learner comes back by activating the window or by closing a menu over it.
    qApp->installEventFilter(this);
}

void QtAnnouncer::captionShown(const QWidget* from, const QString& caption) {
    if (!kept_.isEmpty() && from == keptFrom_ && caption != keptCaption_)
        forgetKept();
}

void QtAnnouncer::forgetKept() {
    if (kept_.isEmpty())
        return;
    kept_.clear();
    keptFrom_ = nullptr;
    keptCaption_.clear();
    qApp->removeEventFilter(this);
}

bool QtAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    const bool back = (event->type() == QEvent::WindowActivate && watched == window()) ||
                      (event->type() == QEvent::Hide && watched->isWidgetType() &&
                       static_cast<QWidget*>(watched)->windowType() == Qt::Popup);
    // Once the window has settled: a menu closes before its entry acts, and the entry may
    // open a dialog or begin something new.
    if (back)
        QTimer::singleShot(0, this, &QtAnnouncer::sayKept);
    return false;
}

void QtAnnouncer::sayKept() {
    if (kept_.isEmpty() || !heard())
        return;
    // After what the reader says of the window it comes back to: nothing has gone on since.
    const QString line = kept_;
    show(line, false);
}

void QtAnnouncer::interruptSpeech() {
    QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* hush = QAccessible::queryAccessibleInterface(&hush_);
    if (!bus.isConnected() || !bar || !hush)
        return;
    // The descendant as AT-SPI refers to an object: the bus name and the path.
    QDBusArgument descendant;
    descendant.beginStructure();
    descendant << bus.baseService() << QDBusObjectPath(busPath(hush));
    descendant.endStructure();
    QDBusMessage event =
        QDBusMessage::createSignal(busPath(bar), QStringLiteral("org.a11y.atspi.Event.Object"),
                                   QStringLiteral("ActiveDescendantChanged"));
    event << QString() << 0 << 0
          << QVariant::fromValue(QDBusVariant(QVariant::fromValue(descendant))) << QVariantMap();
    bus.send(event);
}

QAccessibleInterface* announcerInterfaceFor(QObject* object) {
    if (auto* announcer = dynamic_cast<QtAnnouncer*>(object))
        return new AnnouncerAccessible(announcer);
    if (auto* announcer = dynamic_cast<QtAnnouncer*>(object ? object->parent() : nullptr)) {
        if (announcer->indexOf(object) >= 0)
            return new NoticeAccessible(object, announcer);
        if (object == announcer->hush())
            return new HushAccessible(object, announcer);
    }
    return nullptr;
}

} // namespace ui
