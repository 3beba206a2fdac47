// Text that the learner put on the clipboard outlives the program where the desktop's clipboard
// manager keeps it, and a manager that never answers does not hold the program after "&Ende".
#include "desktop/clipboardmanager.h"
#include "desktop/desktop.h"
#include "smoke/observedprogram.h"

#include <gtest/gtest.h>
#include <iostream>
#include <string>

using namespace std::chrono_literals;

namespace {

// Runs the real program on a test screen against a clipboard manager played by the test, once
// answering and once silent. The fixture opens the screen and takes the manager's place before the
// program starts; the test then copies text in the count prompt, ends the program and serves the
// manager until the exit. Each case carries the text the manager should hold afterwards.
struct ClipboardManagerCase {
    const char* name;
    desktop::ClipboardManager::Kind kind;
    // What the manager holds once the program has ended.
    const char* saved;
};

void PrintTo(const ClipboardManagerCase& manager, std::ostream* out) {
    *out << manager.name;
}

} // namespace

class ProgramEndedWithTextOnTheClipboard : public ::testing::TestWithParam<ClipboardManagerCase> {
protected:
    // The manager needs the name of an open screen, so the screen comes first. A missing tool
    // skips the test, while another failure to open the screen fails it.
    void SetUp() override {
        if (std::string why = screen.open(); !why.empty()) {
            if (why.find("not installed") != std::string::npos)
                GTEST_SKIP() << why;
            FAIL() << why;
        }
        if (std::string why = manager.take(screen.name(), GetParam().kind); !why.empty())
            GTEST_SKIP() << why;
    }

    // Members are destroyed in reverse order, so the program goes before the manager and the
    // screen it uses.
    desktop::Screen screen;
    desktop::ClipboardManager manager;
    observed::Program program;
};

TEST_P(ProgramEndedWithTextOnTheClipboard, EndsOnEndeAndLeavesTheTextToAManagerThatAnswers) {
    ASSERT_TRUE(program.start(desktop::environmentOn(screen)));
    const unsigned long prompt = screen.waitForWindow("Festlegung");
    ASSERT_NE(prompt, 0u) << "the count prompt did not come up: " << program.errors();
    screen.focus(prompt);
    // Clears up to two characters of the suggested count and types 7, which is then selected and
    // copied.
    for (const char* key : {"End", "BackSpace", "BackSpace", "7"})
        screen.press(key);
    screen.pressWithControl("a");
    screen.pressWithControl("c");
    screen.press("Return");
    const unsigned long window = screen.waitForWindow("Bubblesort (Demo)");
    ASSERT_NE(window, 0u);
    screen.focus(window);

    screen.press("e", true); // "&Ende"
    const auto pressed = std::chrono::steady_clock::now();
    std::optional<int> status;
    // Serving and waiting alternate in short turns on one thread: waiting alone would leave even
    // the answering manager silent while the program ends.
    while (!status && std::chrono::steady_clock::now() < pressed + 15s) {
        manager.serve(20ms);
        status = program.waitForTheEnd(20ms);
    }
    const auto took = std::chrono::steady_clock::now() - pressed;

    ASSERT_TRUE(status) << "the program lives on";
    ASSERT_TRUE(WIFEXITED(*status)) << "killed by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(program.errors(), "");
    EXPECT_EQ(manager.saved(), GetParam().saved);
    std::cout << "ended " << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
              << " ms after \"&Ende\"\n";
}

INSTANTIATE_TEST_SUITE_P(
    Managers, ProgramEndedWithTextOnTheClipboard,
    ::testing::Values(
        ClipboardManagerCase{"ThatAnswers", desktop::ClipboardManager::Kind::answering, "7"},
        ClipboardManagerCase{"ThatNeverAnswers", desktop::ClipboardManager::Kind::silent, ""}),
    [](const auto& info) { return std::string(info.param.name); });
