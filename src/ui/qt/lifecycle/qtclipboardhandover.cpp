#include "ui/qt/lifecycle/qtclipboardhandover.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace ui {

namespace {

// A manager that answers at all answers within milliseconds.
constexpr std::chrono::milliseconds kManagerAnswerTime{500};

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

xcb_window_t ownerOf(xcb_connection_t* connection, xcb_atom_t selection) {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
    std::free(reply);
    return owner;
}

// Ends the wait once the manager's answer to the requestor comes.
class ManagersAnswer : public QAbstractNativeEventFilter {
public:
    ManagersAnswer(xcb_window_t requestor, QEventLoop& wait) : requestor_(requestor), wait_(wait) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY ||
            reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor != requestor_)
            return false;
        wait_.quit();
        return true;
    }

private:
    xcb_window_t requestor_;
    QEventLoop& wait_;
};

// Asks the clipboard manager to save the clipboard, as the freedesktop.org clipboard manager
// protocol asks for it (SAVE_TARGETS), and lets Qt answer the manager's requests for the text
// until the manager says it is done or the time is up.
void askTheManagerToSave(xcb_connection_t* connection) {
    const xcb_atom_t manager = atomNamed(connection, "CLIPBOARD_MANAGER");
    if (manager == XCB_ATOM_NONE || ownerOf(connection, manager) == XCB_WINDOW_NONE)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return;
    const xcb_window_t requestor = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(connection, requestor, manager, atomNamed(connection, "SAVE_TARGETS"),
                          atomNamed(connection, "ZAHLENREIGEN_SAVED"), XCB_CURRENT_TIME);
    xcb_flush(connection);

    QEventLoop wait;
    ManagersAnswer answer(requestor, wait);
    QCoreApplication::instance()->installNativeEventFilter(&answer);
    QTimer::singleShot(kManagerAnswerTime, &wait, &QEventLoop::quit);
    // The learner's input is over; the manager's requests for the text are not.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeNativeEventFilter(&answer);
    xcb_destroy_window(connection, requestor);
    xcb_flush(connection);
}

} // namespace

void handTheClipboardOver() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard())
        askTheManagerToSave(x11->connection());
    // A manager that saved the text takes the clipboard over once the program lets go of it.
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
        if (mode == QClipboard::Clipboard ? clipboard->ownsClipboard() : clipboard->ownsSelection())
            clipboard->clear(mode);
}

} // namespace ui
