#pragma once

// The moves of a sort by hand as a lesson writes them, for the tests of the checker and of its
// words.

#include "bubblesort/handsortierung.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace handmoves {

using bubblesort::Handsortierung;
using bubblesort::Urteil;
using bubblesort::Zug;

// The moves as a lesson writes them: T exchange, W on without exchange, N one more pass,
// F the end; a blank only parts the passes for the reader.
inline std::vector<Zug> moves(const std::string& written) {
    std::vector<Zug> result;
    for (const char c : written) {
        switch (c) {
        case 'T':
            result.push_back(Zug::Tauschen);
            break;
        case 'W':
            result.push_back(Zug::Weiter);
            break;
        case 'N':
            result.push_back(Zug::NochEinDurchlauf);
            break;
        case 'F':
            result.push_back(Zug::Fertig);
            break;
        default:
            break;
        }
    }
    return result;
}

// Plays the moves; each must be right. Returns the verdict on the last.
inline Urteil play(Handsortierung& sort, const std::string& written) {
    Urteil urteil;
    int n = 0;
    for (const Zug zug : moves(written)) {
        ++n;
        urteil = sort.ziehen(zug);
        EXPECT_EQ(urteil.art, Urteil::Art::Richtig) << "move " << n << " of " << written;
    }
    return urteil;
}

} // namespace handmoves
