#pragma once

#include <QObject>
#include <QPointer>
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
//
// Orca 43 queues every line it is given and speaks them all, one after the other, however far
// the window has gone on meanwhile. It breaks off what it is saying only for a key, a window
// that loses the keyboard, or a new active descendant of a focused object. So before each
// line the status bar tells of a new active descendant: a focused object that stands in no
// list of children, so that the reader breaks off its speech and then, finding the object
// gone, leaves its focus where it was. The line shown next is spoken at once.
class QtAnnouncer : public QObject {
public:
    // The window's announcer, made on first use.
    static QtAnnouncer& of(QWidget* window);
    // The announcer a window has, if any.
    static QtAnnouncer* existing(const QWidget* window);

    static constexpr int kNotices = 8;

    QWidget* window() const;
    QObject* notice(int index) { return &notices_[index]; }
    // The object whose coming breaks off what the reader says.
    QObject* hush() { return &hush_; }
    // The notice's index, or -1 for another object.
    int indexOf(const QObject* object) const;
    const QString& line(int index) const { return lines_[index]; }

    // Shows the notification with this line. Only the active window with no menu open over it
    // speaks; a line said, or one the window says while the learner is elsewhere, takes the
    // place of a kept one.
    void say(const QString& line);
    // The same for a line the learner must not miss, such as the end of a sort: where the
    // window is not the learner's now, or a menu is open, it is kept and said once when the
    // learner is back in the window, as long as `from` still shows `caption`.
    void sayUntilHeard(const QString& line, QWidget* from, const QString& caption);
    // `from` shows this caption now.
    void captionShown(const QWidget* from, const QString& caption);
    // Whether the learner hears what the window says now: it is shown and active, with no
    // menu open over it.
    bool heard() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit QtAnnouncer(QWidget* window);
    // Has the reader break off what it is saying: the active descendant's change, sent on the
    // accessibility bus as Qt sends its own events, which Qt 6.4 does not send.
    void interruptSpeech();

    // Says the line, breaking off what the reader still says or after it.
    void show(const QString& line, bool interrupting);
    // The kept line is said if the learner is back.
    void sayKept();
    void forgetKept();

    QObject notices_[kNotices];
    QObject hush_;
    // The line kept until it is heard, the control it tells of, and that control's caption.
    QString kept_;
    QPointer<QWidget> keptFrom_;
    QString keptCaption_;
    QString lines_[kNotices];
    int next_ = 0;
};

// The interfaces of the status bar and of its notification, for the accessibility factory.
QAccessibleInterface* announcerInterfaceFor(QObject* object);

} // namespace ui
