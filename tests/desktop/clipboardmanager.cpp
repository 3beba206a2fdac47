/*
 * Plays the manager's side of a clipboard handover on an X connection of its own. take() connects
 * and claims CLIPBOARD_MANAGER and has to come before serve(), which feeds waiting events to
 * handle(). A save takes two events: the SAVE_TARGETS request is noted and the text asked for,
 * then the SelectionNotify answering that stores the text and sends the requestor its
 * confirmation. The members requestor_, property_ and time_ carry the request from one event to
 * the other.
 */
#include "clipboardmanager.h"

#include <thread>

// clang-format off
// Xlib's macros (None, Bool, Status) must come after every C++ header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// clang-format on

namespace desktop {

namespace {

Display* asDisplay(void* display) {
    return static_cast<Display*>(display);
}

Atom atom(Display* display, const char* name) {
    // False has the server create a name it does not know yet, so the order in which programs
    // start does not matter.
    return XInternAtom(display, name, False);
}

} // namespace

ClipboardManager::~ClipboardManager() {
    if (display_)
        XCloseDisplay(asDisplay(display_));
}

std::string ClipboardManager::take(const std::string& name, Kind kind) {
    kind_ = kind;
    Display* display = XOpenDisplay(name.c_str());
    if (!display)
        return "cannot open display " + name;
    // Stored before the claim, so the destructor closes the connection even when take() reports a
    // failure below.
    display_ = display;
    // Never mapped: the window exists to own the selection and to receive the text as a property.
    window_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom manager = atom(display, "CLIPBOARD_MANAGER");
    XSetSelectionOwner(display, manager, window_, CurrentTime);
    // XSetSelectionOwner reports no result, so the owner is read back from the server.
    if (XGetSelectionOwner(display, manager) != window_)
        return "another clipboard manager holds the display";
    XSync(display, False);
    return "";
}

void ClipboardManager::serve(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    do {
        // XNextEvent blocks on an empty queue, so XPending is asked first; otherwise the time
        // limit would not hold.
        while (kind_ == Kind::answering && display_ && XPending(asDisplay(display_)) > 0) {
            XEvent event;
            XNextEvent(asDisplay(display_), &event);
            handle(&event);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
}

void ClipboardManager::handle(void* raw) {
    Display* display = asDisplay(display_);
    const XEvent& event = *static_cast<XEvent*>(raw);
    if (event.type == SelectionRequest &&
        event.xselectionrequest.selection == atom(display, "CLIPBOARD_MANAGER")) {
        const XSelectionRequestEvent& request = event.xselectionrequest;
        if (request.target != atom(display, "SAVE_TARGETS")) {
            // By the selection convention, a SelectionNotify whose property is None tells the
            // requestor that the target is refused.
            XEvent refusal{};
            refusal.xselection.type = SelectionNotify;
            refusal.xselection.requestor = request.requestor;
            refusal.xselection.selection = request.selection;
            refusal.xselection.target = request.target;
            refusal.xselection.property = None;
            refusal.xselection.time = request.time;
            XSendEvent(display, request.requestor, False, NoEventMask, &refusal);
            XFlush(display);
            return;
        }
        // The text arrives with a later event, so what the final reply must repeat is kept here.
        requestor_ = request.requestor;
        property_ = request.property;
        time_ = request.time;
        XConvertSelection(display, atom(display, "CLIPBOARD"), atom(display, "UTF8_STRING"),
                          atom(display, "ZR_TEST_SAVED"), window_, CurrentTime);
        XFlush(display);
        return;
    }
    // A zero requestor_ means that no save is pending, so a stray notification is ignored.
    if (event.type != SelectionNotify || event.xselection.requestor != window_ || !requestor_)
        return;
    if (event.xselection.property != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, rest = 0;
        unsigned char* data = nullptr;
        // The length counts 32-bit units: 1 << 20 of them allow 4 MiB. True deletes the property
        // once it has been read to its end.
        if (XGetWindowProperty(display, window_, event.xselection.property, 0, 1 << 20, True,
                               AnyPropertyType, &type, &format, &count, &rest, &data) == Success &&
            data) {
            saved_.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
    }
    // Saved: the program that asked may go.
    XEvent done{};
    done.xselection.type = SelectionNotify;
    done.xselection.requestor = requestor_;
    done.xselection.selection = atom(display, "CLIPBOARD_MANAGER");
    done.xselection.target = atom(display, "SAVE_TARGETS");
    done.xselection.property = property_;
    done.xselection.time = time_;
    XSendEvent(display, requestor_, False, NoEventMask, &done);
    XFlush(display);
    // Marks the request as answered, so that a second notification does not confirm it again.
    requestor_ = 0;
}

} // namespace desktop
