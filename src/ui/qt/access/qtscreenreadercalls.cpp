#include "ui/qt/access/qtscreenreadercalls.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QObject>

namespace ui {

namespace {

// Where Qt's bridge to the AT-SPI bus keeps its connection and its objects.
const char* const kBusConnection = "a11y";
const char* const kAccessibleRoot = "/org/a11y/atspi/accessible";
const char* const kCache = "/org/a11y/atspi/cache";

} // namespace

bool QtScreenReaderCalls::find() {
    receivers_.clear();
    const QDBusConnection bus(QString::fromLatin1(kBusConnection));
    if (!bus.isConnected())
        return false;
    QObject* adaptor = bus.objectRegisteredAt(QString::fromLatin1(kAccessibleRoot));
    if (!adaptor)
        return false;
    // The bridge owns the adaptor of the tree, the one that hands keys to the reader, the
    // cache and the device event controller: each of them is called from the bus.
    QObject* bridge = adaptor->parent() ? adaptor->parent() : adaptor;
    receivers_.append(bridge);
    for (QObject* part : bridge->findChildren<QObject*>())
        receivers_.append(part);
    if (QObject* cache = bus.objectRegisteredAt(QString::fromLatin1(kCache));
        cache && !receivers_.contains(cache))
        receivers_.append(cache);
    return true;
}

bool QtScreenReaderCalls::listening() {
    if (!QAccessible::isActive())
        return false;
    // The bridge connects once a reader turns accessibility on, and stays.
    if (!receivers_.isEmpty() && receivers_.first())
        return true;
    constexpr qint64 kSearchAgainMs = 1000;
    if (sinceSearch_.isValid() && sinceSearch_.elapsed() < kSearchAgainMs)
        return false;
    sinceSearch_.start();
    return find();
}

void QtScreenReaderCalls::answer() {
    for (const QPointer<QObject>& receiver : receivers_)
        if (receiver) // a call of the bus arrives as a meta-call event for its object
            QCoreApplication::sendPostedEvents(receiver, QEvent::MetaCall);
}

} // namespace ui
