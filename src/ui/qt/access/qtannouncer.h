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
// with one notification in it, whose name is the line to say, shown anew for every line.
// Nothing of it is drawn.
class QtAnnouncer : public QObject {
public:
    // The window's announcer, made on first use.
    static QtAnnouncer& of(QWidget* window);
    // The announcer a window has, if any.
    static QtAnnouncer* existing(const QWidget* window);

    QWidget* window() const;
    QObject* notice() { return &notice_; }
    const QString& line() const { return line_; }

    // Shows the notification with this line. Only the active window speaks.
    void say(const QString& line);

private:
    explicit QtAnnouncer(QWidget* window);

    QObject notice_;
    QString line_;
};

// The interfaces of the status bar and of its notification, for the accessibility factory.
QAccessibleInterface* announcerInterfaceFor(QObject* object);

} // namespace ui
