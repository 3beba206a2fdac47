/*
 * Gives the tests of the bars their fixture methods and ready-made sets of values. zeige() puts a
 * set on display through the window's own "&Alte Werte" button, werte() and altWerte() read the
 * values back, and pruefeBalken() compares each line with the value behind it. The window keeps
 * its values in places 1 to 100, while a Werte counts from 0, and the methods convert between the
 * two. The free functions build or measure sets without a window.
 */
#include "grafikfenster.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

// Overwrites the saved set, so altWerte() gives the same values afterwards. The size is checked
// first because the loop reads exactly 100 entries.
void Grafikfenster::zeige(const Werte& werte) {
    ASSERT_EQ(werte.size(), 100u);
    for (int i = 1; i <= 100; ++i)
        grafik().AltWert[i] = werte[i - 1];
    grafik().cmdAlteWerte.setValue(true);
}

Werte Grafikfenster::werte() const {
    return Werte(grafik().Wert.begin() + 1, grafik().Wert.end());
}

Werte Grafikfenster::altWerte() const {
    return Werte(grafik().AltWert.begin() + 1, grafik().AltWert.end());
}

// Counts exchanges by their wait of 10 ms, so sleeps recorded earlier have to be cleared before
// the run.
long Grafikfenster::tausche() const {
    long anzahl = 0;
    for (std::uint32_t ms : platform.sleeps())
        anzahl += ms == 10;
    return anzahl;
}

void Grafikfenster::pruefeBalken() const {
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE("bar " + std::to_string(i));
        const ui::Line& balken = grafik().linEL(i);
        const std::int32_t wert = grafik().Wert[i];
        EXPECT_FLOAT_EQ(balken.y1(), 6060);
        EXPECT_FLOAT_EQ(balken.y2(), 6060.0f - static_cast<float>(wert));
        EXPECT_EQ(balken.borderColor(), rotFuer(wert));
        // 105 twips are seven pixels of 15, so this holds only on a screen with that factor.
        EXPECT_FLOAT_EQ(balken.x1(), 60.0f + 105.0f * static_cast<float>(i - 1));
        EXPECT_FLOAT_EQ(balken.x2(), balken.x1());
        EXPECT_TRUE(balken.visible());
    }
}

std::string Grafikfenster::knoepfe() const {
    std::string zustand;
    for (const ui::CommandButton* knopf : knopfreihe())
        zustand += knopf->enabled() ? '1' : '0';
    return zustand;
}

std::array<ui::CommandButton*, 6> Grafikfenster::knopfreihe() const {
    frmGrafisch& g = grafik();
    return {&g.cmdNeu, &g.cmdAlteWerte, &g.cmdSort, &g.cmdAlt1, &g.cmdAlt2, &g.cmdOk};
}

Werte sortiert(Werte werte) {
    std::sort(werte.begin(), werte.end());
    return werte;
}

std::uint32_t rotFuer(std::int32_t wert) {
    // nearbyint rounds halves to the even neighbour in the default mode: 1000 gives 42.5 and so
    // 42, where std::round would give 43.
    return static_cast<std::uint32_t>(std::nearbyint(wert * 255.0 / 6000.0));
}

Werte aufsteigend() {
    Werte werte;
    for (int i = 0; i < 100; ++i)
        werte.push_back(500 + 55 * i);
    return werte;
}

Werte absteigend() {
    Werte werte = aufsteigend();
    return Werte(werte.rbegin(), werte.rend());
}

Werte gleich() {
    return Werte(100, 3000);
}

Werte kleinsterAmEnde() {
    Werte werte;
    for (int i = 0; i < 99; ++i)
        werte.push_back(1000 + 50 * i);
    werte.push_back(500);
    return werte;
}

// Compares each value with all those behind it; equal values do not count.
long inversionen(const Werte& werte) {
    long anzahl = 0;
    for (std::size_t k = 0; k < werte.size(); ++k)
        for (std::size_t l = k + 1; l < werte.size(); ++l)
            anzahl += werte[k] > werte[l];
    return anzahl;
}
