#pragma once

#include "graphwindow/frmgrafisch.h"
#include "sortwindow/sortierfenster.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using Werte = std::vector<std::int32_t>;

// The program started with a row of six cells, and the graph window opened from it by
// "&Grafische Demo".
class Grafikfenster : public Sortierfenster {
protected:
    void SetUp() override {
        starte("6");
        reseedsVorher = platform.reseeds();
        oeffne();
    }

    void oeffne() { klicke(form->cmdGrafisch); }
    frmGrafisch& grafik() const { return *form->Grafikfenster; }

    // Puts these 100 values on display through the window's own "&Alte Werte".
    void zeige(const Werte& werte);
    Werte werte() const;
    Werte altWerte() const;

    // Every exchange waits 10 ms once.
    long tausche() const;
    // Every bar i shows Wert(i): its ends, its colour.
    void pruefeBalken() const;

    // The states of "&Neue Werte", "&Alte Werte", the three sort buttons and "&Ok", in this
    // order, as "1" for enabled and "0" for disabled.
    std::string knoepfe() const;
    // The six buttons in that order.
    std::array<ui::CommandButton*, 6> knopfreihe() const;
    // New seeds that the graph window asked for.
    int neueSaaten() const { return platform.reseeds() - reseedsVorher; }

    int reseedsVorher = 0;
};

// The colour rule worked out afresh: red(v) = v * 255 / 6000, halves to even.
std::uint32_t rotFuer(std::int32_t wert);

// The sets the counts are known for.
Werte aufsteigend();
Werte absteigend();
Werte gleich();
Werte kleinsterAmEnde();

// The values in ascending order.
Werte sortiert(Werte werte);

// Pairs of places k < l with werte[k] > werte[l].
long inversionen(const Werte& werte);
