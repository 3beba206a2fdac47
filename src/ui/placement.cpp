/*
 * Works out where a window goes beside another one, in whole pixels and from its arguments alone;
 * nothing is kept between calls. fitBeside settles only the size, by measuring the free strips
 * around the neighbour, and hands it to placeBeside, which settles the position. Both cut the
 * sizes to the screen first and try right, below, left, above in that order, which also decides
 * ties.
 */
#include "placement.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ui {

namespace {

// Where the length exceeds the range, the outer max wins and the result is `from`. Length 300 at
// 900 in 0 to 1000 gives 700.
int clampInto(int at, int length, int from, int to) {
    return std::max(from, std::min(at, to - length));
}

// Both measures must be positive: for rectangles apart in both directions, two negatives would
// multiply to a false area.
std::int64_t overlap(const ScreenRect& a, const ScreenRect& b) {
    const int across = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const int down = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return across > 0 && down > 0 ? static_cast<std::int64_t>(across) * down : 0;
}

} // namespace

ScreenRect placeBeside(const ScreenRect& screen, const ScreenRect& neighbour, int width, int height,
                       int gap) {
    width = std::max(0, std::min(width, screen.width));
    height = std::max(0, std::min(height, screen.height));
    const int nearestTop = clampInto(neighbour.top, height, screen.top, screen.bottom());
    const int nearestLeft = clampInto(neighbour.left, width, screen.left, screen.right());
    // Right, below, left, above: each slid along its side to stay on the screen.
    const std::array<ScreenRect, 4> sides{{
        {neighbour.right() + gap, nearestTop, width, height},
        {nearestLeft, neighbour.bottom() + gap, width, height},
        {neighbour.left - gap - width, nearestTop, width, height},
        {nearestLeft, neighbour.top - gap - height, width, height},
    }};
    for (const ScreenRect& side : sides)
        if (side.left >= screen.left && side.right() <= screen.right() && side.top >= screen.top &&
            side.bottom() <= screen.bottom())
            return side;

    // No side has room: each side pushed onto the screen, and the screen's corners.
    std::array<ScreenRect, 8> places{};
    // The coordinate pointing away from the neighbour was not clamped above, so both are clamped
    // here; the gap may be lost.
    for (std::size_t i = 0; i < sides.size(); ++i)
        places[i] = {clampInto(sides[i].left, width, screen.left, screen.right()),
                     clampInto(sides[i].top, height, screen.top, screen.bottom()), width, height};
    const int farLeft = screen.right() - width;
    const int farTop = screen.bottom() - height;
    places[4] = {screen.left, screen.top, width, height};
    places[5] = {farLeft, screen.top, width, height};
    places[6] = {screen.left, farTop, width, height};
    places[7] = {farLeft, farTop, width, height};
    // Only a strictly smaller overlap replaces the choice, so on a tie a pushed side goes before a
    // corner.
    const ScreenRect* least = &places[0];
    for (const ScreenRect& place : places)
        if (overlap(place, neighbour) < overlap(*least, neighbour))
            least = &place;
    return *least;
}

ScreenRect fitBeside(const ScreenRect& screen, const ScreenRect& neighbour, int width, int height,
                     int leastWidth, int leastHeight, int gap) {
    width = std::max(0, std::min(width, screen.width));
    height = std::max(0, std::min(height, screen.height));
    // Capped by the wanted size, so a larger least size cannot rule out every side.
    leastWidth = std::max(0, std::min(leastWidth, width));
    leastHeight = std::max(0, std::min(leastHeight, height));
    // The screen's room on each side of the neighbour, the gap kept: right, below, left, above.
    const int rightFrom = std::max(screen.left, neighbour.right() + gap);
    const int belowFrom = std::max(screen.top, neighbour.bottom() + gap);
    const std::array<ScreenRect, 4> rooms{{
        {rightFrom, screen.top, screen.right() - rightFrom, screen.height},
        {screen.left, belowFrom, screen.width, screen.bottom() - belowFrom},
        {screen.left, screen.top, std::min(screen.right(), neighbour.left - gap) - screen.left,
         screen.height},
        {screen.left, screen.top, screen.width,
         std::min(screen.bottom(), neighbour.top - gap) - screen.top},
    }};
    int bestWidth = 0, bestHeight = 0;
    std::int64_t bestArea = -1;
    for (const ScreenRect& room : rooms) {
        const int across = std::min(width, room.width);
        const int down = std::min(height, room.height);
        // A strip's measure is negative where the neighbour reaches past the screen's edge, and
        // the least size may be 0, hence the separate test against 0.
        if (across <= 0 || down <= 0 || across < leastWidth || down < leastHeight)
            continue;
        const std::int64_t area = static_cast<std::int64_t>(across) * down;
        // Screen 1000 by 700, neighbour 500 by 500 in its top left corner, gap 8, wanted 600 by
        // 400: right gives 492 by 400, below 600 by 192, so right wins.
        if (area > bestArea) {
            bestArea = area;
            bestWidth = across;
            bestHeight = down;
        }
    }
    if (bestArea < 0)
        return placeBeside(screen, neighbour, width, height, gap);
    // The side is searched anew with the shrunk size: 492 from 508 ends exactly at 1000 and fits.
    return placeBeside(screen, neighbour, bestWidth, bestHeight, gap);
}

} // namespace ui
