#pragma once

#include <QAccessible>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <functional>
#include <ostream>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace zrtest {

// Hears what Qt's accessibility sends while it lives, as a screen reader's bridge would: the
// offscreen platform's accessibility is off until a bridge turns it on, so it turns it on.
class Ear {
public:
    struct Heard {
        QAccessible::Event type;
        QObject* object;
        // What a text event inserted.
        QString text;
        // Where a text event inserted it, in the UTF-16 units a reader counts; -1 for others.
        int position = -1;
    };

    // `also` sees each event as it is sent, while what it tells of is still there to ask.
    explicit Ear(std::function<void(QAccessibleEvent*)> also = nullptr) : also_(std::move(also)) {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        current() = this;
        previous_ = QAccessible::installUpdateHandler(hear);
    }
    ~Ear() {
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    Ear(const Ear&) = delete;
    Ear& operator=(const Ear&) = delete;

    // The texts of the events of this type that came from this object.
    std::vector<QString> of(const QObject* object, QAccessible::Event type) const {
        std::vector<QString> texts;
        for (const Heard& h : heard)
            if (h.object == object && h.type == type)
                texts.push_back(h.text);
        return texts;
    }

    std::vector<Heard> heard;

private:
    static Ear*& current() {
        static Ear* ear = nullptr;
        return ear;
    }
    static void hear(QAccessibleEvent* event) {
        Ear* ear = current();
        if (!ear)
            return;
        QString text;
        int position = -1;
        if (event->type() == QAccessible::TextInserted) {
            const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            text = inserted->textInserted();
            position = inserted->changePosition();
        } else if (event->type() == QAccessible::TextUpdated) {
            const auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            text = updated->textInserted();
            position = updated->changePosition();
        }
        ear->heard.push_back({event->type(), event->object(), text, position});
        if (ear->also_)
            ear->also_(event);
    }

    std::function<void(QAccessibleEvent*)> also_;
    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace zrtest
