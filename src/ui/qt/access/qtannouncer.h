#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace ui {

// What a window says at once, whatever has the keyboard: an explanation as it appears, a
// message of the help viewer. Orca speaks a notification when it is shown, and one that lies
// in a status bar without naming its role; it drops the text changes of a label and the name
// changes of anything but the focused control. So each window holds an invisible status bar
// with notifications in it, whose names are the lines to say; each line goes to the next of
// them in turn and shows it anew. A reader asks a notification for its name only when it comes
// to the event, so one line must not overwrite the last before it is asked: a few of them take
// turns. Nothing of it is drawn.
class QtAnnouncer : public QObject {
public:
    // The window's announcer, made on first use.
    static QtAnnouncer& of(QWidget* window);
    // The announcer a window has, if any.
    static QtAnnouncer* existing(const QWidget* window);

    static constexpr int kNotices = 8;

    QWidget* window() const;
    QObject* notice(int index) { return &notices_[index]; }
    // The notice's index, or -1 for another object.
    int indexOf(const QObject* object) const;
    const QString& line(int index) const { return lines_[index]; }

    // Shows the notification with this line. Only the active window speaks.
    void say(const QString& line);

private:
    explicit QtAnnouncer(QWidget* window);

    QObject notices_[kNotices];
    QString lines_[kNotices];
    int next_ = 0;
};

// The interfaces of the status bar and of its notification, for the accessibility factory.
QAccessibleInterface* announcerInterfaceFor(QObject* object);

} // namespace ui
