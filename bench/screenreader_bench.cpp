/*
 * Measures how quickly the program answers accessibility calls over D-Bus while it does other
 * work. The constructor looks up the bus address and the program's name there; start() then runs a
 * thread that asks for the root object's role again and again, and stop() joins it and hands over
 * the times in milliseconds. Without an address, start() does nothing and stop() returns an empty
 * list. The atomic flag ends the loop, and the mutex guards the collected times.
 */
#include "screenreader_bench.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace bench {

struct ScreenReaderQuestions::Reader {
    QString address;
    QString program;
    std::atomic<bool> running{false};
    std::mutex mutex;
    std::vector<double> answers;
    std::thread thread;

    void ask() {
        const QString name = QStringLiteral("zr-bench-reader");
        {
            // The thread has a connection of its own, and the inner block drops this handle before
            // disconnectFromBus, since Qt closes a connection only once its last reference is
            // gone.
            QDBusConnection bus = QDBusConnection::connectToBus(address, name);
            const QDBusMessage question = QDBusMessage::createMethodCall(
                program, QStringLiteral("/org/a11y/atspi/accessible/root"),
                QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRole"));
            while (running) {
                const auto sent = std::chrono::steady_clock::now();
                const QDBusMessage reply = bus.call(question, QDBus::Block, 5000);
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - sent;
                // Errors and calls that time out after 5 s leave no entry, so the list can be
                // shorter than the number of questions.
                if (reply.type() == QDBusMessage::ReplyMessage) {
                    std::lock_guard lock(mutex);
                    answers.push_back(took.count());
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        QDBusConnection::disconnectFromBus(name);
    }
};

ScreenReaderQuestions::ScreenReaderQuestions() : reader_(std::make_unique<Reader>()) {
    // The program's own connection to the accessibility bus tells where the bus is and what
    // the program is called on it.
    const QDBusConnection own(QStringLiteral("a11y"));
    if (!own.isConnected())
        return;
    const QDBusMessage address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    if (address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty())
        return;
    reader_->address = address.arguments().constFirst().toString();
    reader_->program = own.baseService();
}

ScreenReaderQuestions::~ScreenReaderQuestions() {
    // Destroying a thread that is still joinable would terminate the program.
    stop();
}

bool ScreenReaderQuestions::asking() const {
    return !reader_->address.isEmpty();
}

void ScreenReaderQuestions::start() {
    if (!asking() || reader_->running)
        return;
    reader_->running = true;
    reader_->thread = std::thread([reader = reader_.get()] { reader->ask(); });
}

std::vector<double> ScreenReaderQuestions::stop() {
    if (reader_->running) {
        reader_->running = false;
        // Can block for as long as an outstanding call takes, up to its 5 s timeout, plus the 50
        // ms pause.
        reader_->thread.join();
    }
    std::lock_guard lock(reader_->mutex);
    return std::exchange(reader_->answers, {});
}

double median(std::vector<double> values) {
    // Takes its own copy because nth_element reorders it. For an even count the upper middle value
    // is returned: 1, 2, 3, 4 gives 3.
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace bench
