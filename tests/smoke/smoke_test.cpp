// The real program on an X display (a private Xvfb unless one is set): the count prompt is
// answered with the keyboard, the sorting window comes up, and closing it ends the program.
#include "desktop/desktop.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

// The program started on the screen, its count prompt open.
class ProgramOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string why = screen.open(); !why.empty()) {
            if (why.find("not installed") != std::string::npos)
                GTEST_SKIP() << why;
            FAIL() << why;
        }
        ASSERT_TRUE(program.start({ZR_PROGRAM}, desktop::environmentOn(screen)));
        prompt = screen.waitForWindow("Festlegung");
        ASSERT_NE(prompt, 0u) << "the count prompt did not come up";
    }

    // Types the keys into the prompt and waits for the sorting window.
    unsigned long answer(std::initializer_list<const char*> keys) {
        screen.focus(prompt);
        for (const char* key : keys)
            screen.press(key);
        return screen.waitForWindow("Bubblesort (Demo)");
    }

    void closeAndExpectTheEnd(unsigned long window) {
        screen.close(window);
        const auto status = program.waitForExit(10s);
        ASSERT_TRUE(status) << "the program did not end after its window was closed";
        EXPECT_EQ(*status, 0);
    }

    desktop::Screen screen;
    desktop::Process program;
    unsigned long prompt = 0;
};

TEST_F(ProgramOnScreen, AsksForTheCountShowsItsWindowAndEndsWhenClosed) {
    EXPECT_FALSE(screen.isShowing("Bubblesort (Demo)"))
        << "the sorting window must be hidden while the prompt is open";

    // The default answer: 12 cells.
    const auto window = answer({"Return"});
    ASSERT_NE(window, 0u) << "the sorting window did not show";
    // Width 15060 twips less the border: a client area of 14970 twips, 998 pixels at 96 dpi.
    EXPECT_EQ(screen.width(window), 998);

    closeAndExpectTheEnd(window);
}

TEST_F(ProgramOnScreen, SortierenSortsTypedValuesIntoOrder) {
    const auto window = answer({"End", "BackSpace", "BackSpace", "6", "Return"});
    ASSERT_NE(window, 0u);
    ASSERT_EQ(screen.width(window), 500);
    const int menuBar = screen.height(window) - 218;

    // "&Neue Daten" for six cells, then "Eingabe": the boxes come up over the cells.
    screen.focus(window);
    screen.press("n", true);
    prompt = screen.waitForWindow("Festlegung");
    ASSERT_NE(prompt, 0u);
    ASSERT_EQ(answer({"End", "BackSpace", "BackSpace", "6", "Return"}), window);
    // "Eingabe" stands at 1380, 1920 twips in the client area.
    screen.click(window, 92 + 20, menuBar + 128 + 6);

    // Cell i stands 2 + 83 (i - 1) pixels from the left, 32 below the menu bar, 81 x 24. A
    // click into its box selects the box's text, so typing replaces it.
    const std::vector<std::string> values{"4444", "1", "666666", "22", "55555", "333"};
    for (int i = 1; i <= 6; ++i) {
        screen.click(window, 2 + 83 * (i - 1) + 40, menuBar + 32 + 12);
        screen.type(values[static_cast<std::size_t>(i - 1)]);
    }
    // Right after one another, as a learner types them.
    screen.press("o", true); // "&Ok"
    screen.press("s", true); // "&Sortieren"

    auto allCellsLightBlue = [&] {
        for (int i = 1; i <= 6; ++i)
            if (screen.pixel(window, 2 + 83 * (i - 1) + 4, menuBar + 32 + 4) != 0xC0C0FF)
                return false;
        return true;
    };
    EXPECT_FALSE(allCellsLightBlue());
    // A row of 6 lasts at most 1845 ticks of 15.625 ms, under 29 s.
    const auto end = std::chrono::steady_clock::now() + 45s;
    while (!allCellsLightBlue() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(allCellsLightBlue()) << "the sort did not end";

    // The digits stand right-aligned: a longer number reaches further left. Sorted, the
    // numbers of one to six digits grow from cell to cell.
    auto inkWidth = [&](int i) {
        const int left = 2 + 83 * (i - 1);
        for (int x = left + 2; x < left + 79; ++x)
            for (int y = menuBar + 32 + 2; y < menuBar + 32 + 22; ++y) {
                const unsigned long colour = screen.pixel(window, x, y);
                if (((colour >> 16) & 0xFF) + ((colour >> 8) & 0xFF) + (colour & 0xFF) < 300)
                    return left + 79 - x;
            }
        return 0;
    };
    int previous = 0;
    for (int i = 1; i <= 6; ++i) {
        const int width = inkWidth(i);
        EXPECT_GT(width, previous) << "cell " << i << " is not in order";
        previous = width;
    }

    closeAndExpectTheEnd(window);
}

TEST_F(ProgramOnScreen, TheWindowKeepsThePlaceTheLearnerMovedItToThroughNeueDaten) {
    const auto window = answer({"Return"});
    ASSERT_NE(window, 0u);
    screen.move(window, 300, 200);
    ASSERT_EQ(screen.position(window), std::make_pair(300, 200));

    // "&Neue Daten" hides the window, asks for the count again, and shows the window anew.
    screen.focus(window);
    screen.press("n", true);
    prompt = screen.waitForWindow("Festlegung");
    ASSERT_NE(prompt, 0u) << "the count prompt did not come up";
    const auto again = answer({"Return"});
    ASSERT_EQ(again, window);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(screen.position(window), std::make_pair(300, 200));

    closeAndExpectTheEnd(window);
}

TEST(Smoke, WithoutADisplayTheProgramSaysSoInOneLine) {
    const desktop::Run run =
        desktop::runToTheEnd({ZR_PROGRAM}, desktop::environmentWithoutADisplay());
    const std::string& message = run.errors;

    ASSERT_TRUE(run.status);
    EXPECT_NE(*run.status, 0);
    EXPECT_NE(message.find("xvfb-run"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

TEST_F(ProgramOnScreen, TheKeyboardAloneReachesTheGraphWindowAndComesBack) {
    const auto window = answer({"End", "BackSpace", "BackSpace", "6", "Return"});
    ASSERT_NE(window, 0u);

    // Every window that shows takes the keyboard: no click, no focus given by hand.
    screen.press("g", true);
    const auto graph = screen.waitForWindow("Bubblesort grafisch");
    ASSERT_NE(graph, 0u) << "\"&Grafische Demo\" did not open the graph window";
    EXPECT_FALSE(screen.isShowing("Bubblesort (Demo)"));
    ASSERT_TRUE(screen.waitForKeyboard(graph)) << "the graph window took no keyboard";
    // On its first showing "&Ok" has the focus.
    screen.press("space");
    ASSERT_EQ(screen.waitForWindow("Bubblesort (Demo)"), window)
        << "Space on the graph window's first showing did not press \"&Ok\"";
    EXPECT_FALSE(screen.isShowing("Bubblesort grafisch"));
    ASSERT_TRUE(screen.waitForKeyboard(window)) << "the sorting window took no keyboard";

    screen.press("g", true);
    ASSERT_EQ(screen.waitForWindow("Bubblesort grafisch"), graph);
    ASSERT_TRUE(screen.waitForKeyboard(graph)) << "the graph window shown again took no keyboard";
    screen.press("o", true);
    ASSERT_EQ(screen.waitForWindow("Bubblesort (Demo)"), window)
        << "\"&Ok\" did not bring the sorting window back";
    EXPECT_FALSE(screen.isShowing("Bubblesort grafisch"));
    ASSERT_TRUE(screen.waitForKeyboard(window)) << "the sorting window took no keyboard";

    screen.press("e", true);
    const auto status = program.waitForExit(10s);
    ASSERT_TRUE(status) << "\"&Ende\" did not reach the sorting window";
    EXPECT_EQ(*status, 0);
}
