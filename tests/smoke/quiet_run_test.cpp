// A whole run of the real program, from its start to its end, as a learner starts it from a
// plain terminal (no runtime folder, no session bus): stderr holds the program's one line about
// its end or nothing, never Qt's own messages; and it leaves no process behind.
#include "desktop/desktop.h"
#include "smoke/observedprogram.h"

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/prctl.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The living processes whose parent is this test: those it started, and those that a program
// it started left behind, which come to it as their subreaper.
std::vector<pid_t> livingChildren() {
    std::vector<pid_t> children;
    DIR* processes = opendir("/proc");
    if (!processes)
        return children;
    while (const dirent* entry = readdir(processes)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(entry->d_name));
        if (pid <= 0)
            continue;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream fields(line.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        fields >> state >> parent;
        if (parent != getpid())
            continue;
        if (state == 'Z')
            waitpid(pid, nullptr, WNOHANG);
        else
            children.push_back(pid);
    }
    closedir(processes);
    return children;
}

std::string commandOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
    std::string command((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::replace(command.begin(), command.end(), '\0', ' ');
    return command;
}

} // namespace

class QuietRun : public ::testing::Test {
protected:
    void SetUp() override { start({}); }

    // Starts the program with these variables added to its environment.
    void start(const std::vector<std::string>& extra) {
        // What the program leaves behind comes to the test, to be seen and ended.
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        if (std::string why = screen.open(); !why.empty()) {
            if (why.find("not installed") != std::string::npos)
                GTEST_SKIP() << why;
            FAIL() << why;
        }
        before = livingChildren();
        auto environment = desktop::environmentOn(screen);
        std::erase_if(environment, [](const std::string& entry) {
            return entry.rfind("XDG_RUNTIME_DIR=", 0) == 0 ||
                   entry.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) == 0 ||
                   entry.rfind("QT_LOGGING_RULES=", 0) == 0 || entry.rfind("ASAN_OPTIONS=", 0) == 0;
        });
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        if (sanitizer)
            environment.push_back("ASAN_OPTIONS=" + std::string(sanitizer));
        for (const std::string& variable : extra) {
            const std::string name = variable.substr(0, variable.find('=') + 1);
            std::erase_if(environment,
                          [&](const std::string& entry) { return entry.rfind(name, 0) == 0; });
            environment.push_back(variable);
        }
        ASSERT_TRUE(program.start(environment));
        prompt = screen.waitForWindow("Festlegung");
        ASSERT_NE(prompt, 0u) << "the count prompt did not come up";
    }

    void TearDown() override {
        for (pid_t pid : leftBehind())
            kill(pid, SIGTERM);
    }

    // The sorting window, the count prompt answered by typing 6.
    unsigned long sortingWindow() {
        screen.focus(prompt);
        for (const char* key : {"End", "BackSpace", "BackSpace", "6", "Return"})
            screen.press(key);
        const unsigned long window = screen.waitForWindow("Bubblesort (Demo)");
        if (window)
            screen.focus(window);
        return window;
    }

    // What the program left behind once it has ended.
    std::vector<pid_t> leftBehind() {
        std::vector<pid_t> left;
        for (pid_t pid : livingChildren())
            if (std::find(before.begin(), before.end(), pid) == before.end())
                left.push_back(pid);
        return left;
    }

    void expectNothingLeftBehind() {
        // A bus launched for the display would have been launched while the program ran.
        std::string commands;
        for (pid_t pid : leftBehind())
            commands += "\n  " + commandOf(pid);
        EXPECT_TRUE(commands.empty()) << "the program left behind:" << commands;
    }

    int expectAnExit() {
        const auto status = program.waitForTheEnd(10s);
        if (!status) {
            ADD_FAILURE() << "the program lives on";
            return -1;
        }
        if (!WIFEXITED(*status)) {
            ADD_FAILURE() << "killed by signal " << WTERMSIG(*status);
            return -1;
        }
        return WEXITSTATUS(*status);
    }

    desktop::Screen screen;
    observed::Program program;
    unsigned long prompt = 0;
    std::vector<pid_t> before;
};

TEST_F(QuietRun, EndeAfterASortLeavesNothingOnStderrAndNoProcess) {
    ASSERT_NE(sortingWindow(), 0u);
    screen.press("s", true); // "&Sortieren"
    std::this_thread::sleep_for(1500ms);
    screen.press("e", true); // "&Ende"

    EXPECT_EQ(expectAnExit(), 0);
    EXPECT_EQ(program.errors(), "");
    expectNothingLeftBehind();
}

TEST_F(QuietRun, SigtermLeavesOnlyItsLine) {
    ASSERT_NE(sortingWindow(), 0u);
    program.signal(SIGTERM);

    EXPECT_EQ(expectAnExit(), 0);
    EXPECT_EQ(program.errors(), "zahlenreigen: SIGTERM received, so the program ends.\n");
    expectNothingLeftBehind();
}

class QuietRunLosingItsXServer : public QuietRun {
protected:
    // Qt ends the program with exit() deep inside its event loop, where nothing is freed by
    // design: a leak check there would only report the libraries' caches.
    void SetUp() override {
        const char* options = std::getenv("ASAN_OPTIONS");
        start({"ASAN_OPTIONS=" + std::string(options ? options : "") + ":detect_leaks=0"});
    }
};

// Qt says that the connection broke and ends the program itself; the program says it instead.
TEST_F(QuietRunLosingItsXServer, LeavesOnlyItsLine) {
    ASSERT_NE(sortingWindow(), 0u);
    if (!screen.shutDown())
        GTEST_SKIP() << "the display is not a private one that the test may end";

    EXPECT_EQ(expectAnExit(), 1);
    EXPECT_EQ(program.errors(),
              "zahlenreigen: the connection to the display is lost, so the program ends.\n");
}
