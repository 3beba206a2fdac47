#pragma once

#include "graphwindow/frmgrafisch.h"
#include "sortwindow/sorting_window.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using BarValues = std::vector<std::int32_t>;

// The program started with a row of six cells, and the graph window opened from it by
// "&Grafische Demo".
class GraphWindow : public SortingWindow {
protected:
    void SetUp() override {
        start("6");
        reseedsBefore = platform.reseeds();
        openGraphWindow();
        ASSERT_NE(form->Grafikfenster, nullptr) << "\"&Grafische Demo\" opened no graph window";
    }

    void openGraphWindow() { click(form->cmdGrafisch); }
    frmGrafisch& graph() const { return *form->Grafikfenster; }

    // Puts these 100 values on display through the window's own "&Alte Werte".
    void display(const BarValues& values);
    BarValues shownValues() const;
    BarValues savedValues() const;

    // Every exchange waits 10 ms once.
    long exchanges() const;
    // Every bar i shows Wert(i): its ends, its colour.
    void checkBars() const;

    // The states of "&Neue Werte", "&Alte Werte", the three sort buttons and "&Ok", in this
    // order, as "1" for enabled and "0" for disabled.
    std::string buttonStates() const;
    // The six buttons in that order.
    std::array<ui::CommandButton*, 6> buttons() const;
    // New seeds that the graph window asked for.
    int newSeeds() const { return platform.reseeds() - reseedsBefore; }

    int reseedsBefore = 0;
};

// The colour rule worked out afresh: red(v) = v * 255 / 6000, halves to even.
std::uint32_t redFor(std::int32_t value);

// The sets the counts are known for.
BarValues ascending();
BarValues descending();
BarValues allEqual();
BarValues smallestLast();

// The values in ascending order.
BarValues sorted(BarValues values);

// Pairs of places k < l with values[k] > values[l].
long inversions(const BarValues& values);
