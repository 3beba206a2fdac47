/*
 * Feeds value sets into the graph window, reads back what it shows, and works out what a sort must
 * leave behind. A test can put a set in with display(), have it sorted, and then compare
 * exchanges() with inversions() of the set and shownValues() with sorted(). The expected bar
 * positions and colours are computed here from the values, not taken from the window's own code.
 */
#include "graph_window.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

void GraphWindow::display(const BarValues& values) {
    ASSERT_EQ(values.size(), 100u);
    for (int i = 1; i <= 100; ++i)
        graph().AltWert[i] = values[i - 1];
    // Setting the value works right after loading too, while the button is still disabled for the
    // learner.
    graph().cmdAlteWerte.setValue(true);
}

BarValues GraphWindow::shownValues() const {
    return BarValues(graph().Wert.begin() + 1, graph().Wert.end());
}

BarValues GraphWindow::savedValues() const {
    return BarValues(graph().AltWert.begin() + 1, graph().AltWert.end());
}

long GraphWindow::exchanges() const {
    long count = 0;
    // Sleeps left from an earlier sort count as well until the platform's list is cleared.
    for (std::uint32_t ms : platform.sleeps())
        count += ms == 10;
    return count;
}

void GraphWindow::checkBars() const {
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE("bar " + std::to_string(i));
        const ui::Line& bar = graph().linEL(i);
        const std::int32_t value = graph().Wert[i];
        EXPECT_FLOAT_EQ(bar.y1(), 6060);
        EXPECT_FLOAT_EQ(bar.y2(), 6060.0f - static_cast<float>(value));
        EXPECT_EQ(bar.borderColor(), redFor(value));
        EXPECT_FLOAT_EQ(bar.x1(), 60.0f + 105.0f * static_cast<float>(i - 1));
        EXPECT_FLOAT_EQ(bar.x2(), bar.x1());
        EXPECT_TRUE(bar.visible());
    }
}

std::string GraphWindow::buttonStates() const {
    std::string states;
    for (const ui::CommandButton* button : buttons())
        states += button->enabled() ? '1' : '0';
    return states;
}

std::array<ui::CommandButton*, 6> GraphWindow::buttons() const {
    frmGrafisch& g = graph();
    return {&g.cmdNeu, &g.cmdAlteWerte, &g.cmdSort, &g.cmdAlt1, &g.cmdAlt2, &g.cmdOk};
}

BarValues sorted(BarValues values) {
    std::sort(values.begin(), values.end());
    return values;
}

std::uint32_t redFor(std::int32_t value) {
    // Exact halves do occur in the sets: 1000 gives 42.5 and so 42, 3000 gives 127.5 and so 128.
    return static_cast<std::uint32_t>(std::nearbyint(value * 255.0 / 6000.0));
}

BarValues ascending() {
    BarValues values;
    for (int i = 0; i < 100; ++i)
        values.push_back(500 + 55 * i);
    return values;
}

BarValues descending() {
    BarValues values = ascending();
    return BarValues(values.rbegin(), values.rend());
}

BarValues allEqual() {
    return BarValues(100, 3000);
}

BarValues smallestLast() {
    BarValues values;
    for (int i = 0; i < 99; ++i)
        values.push_back(1000 + 50 * i);
    values.push_back(500);
    return values;
}

// Equal values add nothing; descending() gives 99 + 98 + ... + 1 = 4950.
long inversions(const BarValues& values) {
    long count = 0;
    for (std::size_t k = 0; k < values.size(); ++k)
        for (std::size_t l = k + 1; l < values.size(); ++l)
            count += values[k] > values[l];
    return count;
}
