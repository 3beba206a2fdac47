#pragma once

#include <cstdint>

namespace modZahlenreigen {

// What the row and its motions are built on: the count and the measures, set as the sorting
// window loads and builds its row, and the speed, set as the learner chooses it. One object,
// handed to whatever needs it; read at each use, so a speed chosen meanwhile applies from the
// next wait on.
struct Einstellungen {
    // The cells of the row.
    std::int32_t Anzahl = 0;
    // The margin between two cells, and the pitch from one cell to the next.
    std::int32_t AbstandX = 0;
    std::int32_t AbstandY = 0;
    std::int32_t SchrittX = 0;
    std::int32_t SchrittY = 0;
    // The degrees a turn goes on by each step.
    std::int32_t Winkelschritt = 0;
    // The milliseconds of one unit of waiting.
    std::int32_t Verzoegerung = 0;
    double Pi = 0.0;
};

} // namespace modZahlenreigen
