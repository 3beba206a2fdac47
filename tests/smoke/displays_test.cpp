// A display that cannot be opened, of whatever kind and for whatever reason, gets the
// program's own line naming what was tried, and exit status 1: never Qt's abort and a core.
#include "desktop/desktop.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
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

// The number of an X display that no server holds on this machine, locally or over TCP.
int unusedDisplayNumber() {
    for (int number = 57; number < 200; ++number) {
        const std::string n = std::to_string(number);
        if (access(("/tmp/.X11-unix/X" + n).c_str(), F_OK) != 0 &&
            access(("/tmp/.X" + n + "-lock").c_str(), F_OK) != 0 && !answersOnPort(6000 + number))
            return number;
    }
    return -1;
}

std::string replaced(std::string text, const std::string& token, const std::string& value) {
    for (std::size_t at; (at = text.find(token)) != std::string::npos;)
        text.replace(at, token.size(), value);
    return text;
}

struct StartEnvironment {
    const char* name;
    // Added to an environment without any display; {N} is a display number no server holds,
    // {dir} an empty folder of the test's own.
    std::vector<std::string> variables;
    // What the line says was tried.
    const char* tried;
    // Whether the line is all the program writes; Qt names a plugin it cannot find itself.
    bool alone = true;
};

void PrintTo(const StartEnvironment& start, std::ostream* out) {
    *out << start.name;
}

} // namespace

class ProgramStartedIn : public ::testing::TestWithParam<StartEnvironment> {
protected:
    void SetUp() override {
        display = unusedDisplayNumber();
        if (display < 0)
            GTEST_SKIP() << "every display number is held";
        char folderName[] = "/tmp/zr-displays-XXXXXX";
        ASSERT_TRUE(mkdtemp(folderName));
        folder = folderName;
    }
    void TearDown() override {
        if (!folder.empty())
            rmdir(folder.c_str());
    }

    std::string filledIn(const std::string& text) const {
        return replaced(replaced(text, "{N}", std::to_string(display)), "{dir}", folder);
    }

    int display = -1;
    std::string folder;
};

TEST_P(ProgramStartedIn, SaysWhatItTriedInItsOwnLineAndEndsWithStatusOne) {
    auto environment =
        desktop::environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                     "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "XDG_RUNTIME_DIR"});
    for (const std::string& variable : GetParam().variables)
        environment.push_back(filledIn(variable));

    const auto run = desktop::runToTheEnd({ZR_PROGRAM}, environment);

    ASSERT_TRUE(run.status) << "it did not end";
    EXPECT_EQ(*run.status, 1) << run.errors;
    EXPECT_EQ(run.output, "");
    const auto lines = desktop::ownLines(run.errors);
    ASSERT_EQ(lines.size(), 1u) << run.errors;
    EXPECT_NE(lines[0].find(filledIn(GetParam().tried)), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("xvfb-run " ZR_PROGRAM), std::string::npos) << lines[0];
    if (GetParam().alone) {
        EXPECT_EQ(run.errors, lines[0] + "\n");
    }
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
        StartEnvironment{"APlatformQtDoesNotHave",
                         {"QT_QPA_PLATFORM=zr-no-such-platform"},
                         "Qt starts none of its platforms (zr-no-such-platform);",
                         false}),
    [](const auto& info) { return std::string(info.param.name); });
