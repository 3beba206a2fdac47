// A display that cannot be opened, of whatever kind and for whatever reason, gets the
// program's own line naming what was tried, and exit status 1: never Qt's abort and a core.
#include "desktop/desktop.h"
#include "smoke/observedprogram.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Whether a server answers on this TCP port of this machine.
bool answersOnPort(int port) {
    const int end = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool answers =
        connect(end, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(end);
    return answers;
}

// Holds an X display number as an X server does, by its lock file /tmp/.X{N}-lock with the
// holder's process id: neither an X server nor a test beside this one takes that number while
// it is held, also under `ctest -j`.
class DisplayNumber {
public:
    DisplayNumber() = default;
    DisplayNumber(const DisplayNumber&) = delete;
    DisplayNumber& operator=(const DisplayNumber&) = delete;
    ~DisplayNumber() {
        if (number_ >= 0)
            unlink(lockFile(number_).c_str());
    }

    // Takes the first number that no server holds on this machine, locally or over TCP, and no
    // lock file names; -1 if there is none.
    int take() {
        for (int number = 57; number < 200 && number_ < 0; ++number) {
            const std::string n = std::to_string(number);
            if (access(("/tmp/.X11-unix/X" + n).c_str(), F_OK) == 0 || answersOnPort(6000 + number))
                continue;
            const int lock =
                open(lockFile(number).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
            if (lock < 0)
                continue;
            char holder[16];
            const int length = std::snprintf(holder, sizeof holder, "%10d\n", getpid());
            const bool written = write(lock, holder, static_cast<std::size_t>(length)) == length;
            close(lock);
            if (!written) {
                unlink(lockFile(number).c_str());
                continue;
            }
            number_ = number;
        }
        return number_;
    }

private:
    static std::string lockFile(int number) { return "/tmp/.X" + std::to_string(number) + "-lock"; }

    int number_ = -1;
};

std::string replaced(std::string text, const std::string& token, const std::string& value) {
    for (std::size_t at; (at = text.find(token)) != std::string::npos;)
        text.replace(at, token.size(), value);
    return text;
}

// A socket that takes connections and never answers on them, as a display whose server has
// stopped; -1 if there is none.
int listenerAt(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() + 1 >= sizeof address.sun_path)
        return -1;
    std::copy(path.begin(), path.end(), address.sun_path + (abstract ? 1 : 0));
    const socklen_t length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
    const int end = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (end < 0 || bind(end, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        listen(end, 8) != 0) {
        if (end >= 0)
            close(end);
        return -1;
    }
    return end;
}

// Who listens where the program will look for its display.
enum class Listening {
    nobody,
    // On the abstract socket of X display {N}, where libxcb looks first.
    onTheXDisplay,
    // On {dir}/wayland-zr.
    onTheWaylandSocket,
    // On {dir}/wayland-zr, closing every connection as soon as it takes it.
    closingOnTheWaylandSocket,
};

struct StartEnvironment {
    const char* name;
    // Added to an environment without any display; {N} is a display number no server holds,
    // {dir} an empty folder of the test's own.
    std::vector<std::string> variables;
    // What the line says was tried.
    const char* tried;
    Listening listening = Listening::nobody;
};

void PrintTo(const StartEnvironment& start, std::ostream* out) {
    *out << start.name;
}

} // namespace

class ProgramStartedIn : public ::testing::TestWithParam<StartEnvironment> {
protected:
    void SetUp() override {
        display = reserved.take();
        if (display < 0)
            GTEST_SKIP() << "every display number is held";
        char folderName[] = "/tmp/zr-displays-XXXXXX";
        ASSERT_TRUE(mkdtemp(folderName));
        folder = folderName;
    }
    void TearDown() override {
        stopClosing = true;
        if (closer.joinable())
            closer.join();
        if (listener >= 0)
            close(listener);
        if (!folder.empty()) {
            unlink((folder + "/wayland-zr").c_str());
            rmdir(folder.c_str());
        }
    }

    void listen(Listening where) {
        if (where == Listening::onTheXDisplay)
            listener = listenerAt("/tmp/.X11-unix/X" + std::to_string(display), true);
        else if (where == Listening::onTheWaylandSocket ||
                 where == Listening::closingOnTheWaylandSocket)
            listener = listenerAt(folder + "/wayland-zr", false);
        else
            return;
        ASSERT_GE(listener, 0) << "no socket to listen on";
        if (where == Listening::closingOnTheWaylandSocket)
            closer = std::thread([this] { closeEveryConnection(); });
    }

    void closeEveryConnection() {
        while (!stopClosing) {
            pollfd wait{listener, POLLIN, 0};
            if (poll(&wait, 1, 50) > 0)
                if (const int taken = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                    taken >= 0) {
                    // The request read first: a socket closed over unread bytes hands its peer
                    // an error rather than the end of the stream.
                    pollfd request{taken, POLLIN, 0};
                    char bytes[64];
                    if (poll(&request, 1, 2000) > 0) {
                        const ssize_t got = recv(taken, bytes, sizeof bytes, 0);
                        static_cast<void>(got);
                    }
                    close(taken);
                }
        }
    }

    std::string filledIn(const std::string& text) const {
        return replaced(replaced(text, "{N}", std::to_string(display)), "{dir}", folder);
    }

    DisplayNumber reserved;
    int display = -1;
    std::string folder;
    int listener = -1;
    std::thread closer;
    std::atomic<bool> stopClosing{false};
};

TEST_P(ProgramStartedIn, SaysWhatItTriedInItsOwnLineAndEndsWithStatusOne) {
    auto environment =
        desktop::environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                     "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"});
    for (const std::string& variable : GetParam().variables)
        environment.push_back(filledIn(variable));
    listen(GetParam().listening);

    const auto run = desktop::runToTheEnd({ZR_PROGRAM}, environment);

    ASSERT_TRUE(run.status) << "it did not end";
    EXPECT_EQ(*run.status, 1) << run.errors;
    EXPECT_EQ(run.output, "");
    const auto lines = desktop::ownLines(run.errors);
    ASSERT_EQ(lines.size(), 1u) << run.errors;
    EXPECT_NE(lines[0].find(filledIn(GetParam().tried)), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("xvfb-run " ZR_PROGRAM), std::string::npos) << lines[0];
    EXPECT_EQ(run.errors, lines[0] + "\n") << "more than the program's line";
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ProgramStartedIn,
    ::testing::Values(
        StartEnvironment{"DisplayUnset", {}, "cannot open an X display (DISPLAY is not set);"},
        StartEnvironment{"DisplayEmpty", {"DISPLAY="}, "an X display (DISPLAY is empty);"},
        StartEnvironment{
            "DisplayUnreachable", {"DISPLAY=:{N}"}, "the X display \":{N}\" (no X server"},
        // What a remote login leaves behind once its forwarding has gone.
        StartEnvironment{"DisplayStaleFromARemoteLogin",
                         {"DISPLAY=localhost:{N}.0"},
                         "the X display \"localhost:{N}.0\" (no X server"},
        StartEnvironment{"DisplayGarbage",
                         {"DISPLAY=garbage"},
                         "the X display \"garbage\" (not a display name)"},
        StartEnvironment{"WaylandToAMissingSocket",
                         {"XDG_RUNTIME_DIR={dir}", "WAYLAND_DISPLAY=wayland-zr"},
                         "the Wayland display \"{dir}/wayland-zr\" (no such socket) nor an X "
                         "display (DISPLAY is not set);"},
        StartEnvironment{"WaylandChosenToAMissingSocket",
                         {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR={dir}",
                          "WAYLAND_DISPLAY=wayland-zr", "DISPLAY=:{N}"},
                         "cannot open the Wayland display \"{dir}/wayland-zr\" (no such socket);"},
        StartEnvironment{"WaylandWithoutARuntimeFolder",
                         {"WAYLAND_DISPLAY=wayland-zr", "DISPLAY=garbage"},
                         "the Wayland display \"wayland-zr\" (XDG_RUNTIME_DIR is not set) nor the "
                         "X display \"garbage\""},
        // A socket that takes the connection and closes it at once: no answer either.
        StartEnvironment{"WaylandToASocketThatClosesAtOnce",
                         {"XDG_RUNTIME_DIR={dir}", "WAYLAND_DISPLAY=wayland-zr"},
                         "cannot open the Wayland display \"{dir}/wayland-zr\" (its compositor "
                         "does not answer) nor an X display (DISPLAY is not set);",
                         Listening::closingOnTheWaylandSocket},
        // A compositor that takes the connection and answers nothing: the check reached it.
        StartEnvironment{"WaylandToACompositorThatDoesNotAnswer",
                         {"XDG_RUNTIME_DIR={dir}", "WAYLAND_DISPLAY=wayland-zr"},
                         "cannot open the Wayland display \"{dir}/wayland-zr\" (its compositor "
                         "does not answer) nor an X display (DISPLAY is not set);",
                         Listening::onTheWaylandSocket},
        // A Wayland session says so, and Qt then looks for its usual socket, wayland-0.
        StartEnvironment{"OnlyTheSessionTypeSaysWayland",
                         {"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR={dir}"},
                         "cannot open the Wayland display \"{dir}/wayland-0\" (no such socket) "
                         "nor an X display (DISPLAY is not set);"},
        // A server that takes the connection and never answers, stopped or hung.
        StartEnvironment{"DisplayThatDoesNotAnswer",
                         {"DISPLAY=:{N}"},
                         "cannot open the X display \":{N}\" (its server does not answer);",
                         Listening::onTheXDisplay},
        StartEnvironment{"APlatformQtDoesNotHave",
                         {"QT_QPA_PLATFORM=zr-no-such-platform"},
                         "Qt starts none of its platforms (zr-no-such-platform);"}),
    [](const auto& info) { return std::string(info.param.name); });

// A platform that needs no display of ours is Qt's to start: the program comes up there and
// ends on SIGTERM as anywhere.
TEST(ProgramStartedOnAPlatformNeedingNoDisplay, StartsAndEndsOnSigterm) {
    auto environment = desktop::environmentWithout(
        {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"});
    // X first, as a desktop's setting may name it; with no X display Qt goes on to the next.
    environment.push_back("QT_QPA_PLATFORM=xcb;offscreen");
    observed::Program program;
    ASSERT_TRUE(program.start(environment));

    // Long enough for a start that fails to have ended.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    program.signal(SIGTERM);

    const auto status = program.waitForTheEnd(std::chrono::seconds(10));
    ASSERT_TRUE(status) << "the program lives on";
    ASSERT_TRUE(WIFEXITED(*status)) << "killed by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0) << program.errors();
    EXPECT_EQ(program.errors(), "zahlenreigen: SIGTERM received, so the program ends.\n");
}

// linuxfb starts without a framebuffer, with no screen; Qt would abort at the first window.
TEST(ProgramStartedOnAPlatformWithoutAScreen, SaysSoInItsLineAndEndsWithStatusOne) {
    if (access("/dev/fb0", F_OK) == 0)
        GTEST_SKIP() << "this machine has a framebuffer";
    auto environment = desktop::environmentWithout(
        {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"});
    environment.push_back("QT_QPA_PLATFORM=linuxfb");

    const auto run = desktop::runToTheEnd({ZR_PROGRAM}, environment);

    ASSERT_TRUE(run.status) << "it did not end";
    EXPECT_EQ(*run.status, 1) << run.errors;
    EXPECT_EQ(run.errors, "zahlenreigen: Qt's platform linuxfb has no screen; start it on a "
                          "desktop, or headless with: xvfb-run " ZR_PROGRAM "\n");
}
