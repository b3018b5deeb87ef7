/*
 * Searches for the window's place by trying candidates and adding up, for each, the weighted
 * pixels it would cover. ComparisonWindowPlace does this for one size; ComparisonWindowGeometry
 * calls it for every pairing of the widths and heights worth trying and keeps the cheapest result.
 * Nothing is stored between calls.
 */
#include "ui/comparison_place.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace galaxy {

QPoint ComparisonWindowPlace(QSize size, const QRect& screen, const QRect& besides,
                             std::span<const WorkingArea> areas)
{
    // Every place on a grid of 24 pixels over the screen, and the places right of, left of,
    // below and above the main window, so that a screen with room beside it finds that room
    // exactly.
    const int lowestX = screen.left();
    // QRect::right() is the last pixel inside, hence the 1: on a screen 1920 wide starting at 0, a
    // window of 800 may start at 1120 at most. The max keeps the range valid for a window larger
    // than the screen, which then starts at the left edge.
    const int highestX = std::max(lowestX, screen.right() + 1 - size.width());
    const int lowestY = screen.top();
    const int highestY = std::max(lowestY, screen.bottom() + 1 - size.height());
    std::vector<QPoint> places;
    constexpr int kStep = 24;
    // The loops have no condition and end on reaching the highest value, which min meets exactly:
    // 0, 24, ... 1104, 1120. So the places flush with the edge are tried too.
    for (int y = lowestY;; y = std::min(y + kStep, highestY)) {
        for (int x = lowestX;; x = std::min(x + kStep, highestX)) {
            places.emplace_back(x, y);
            if (x == highestX) break;
        }
        if (y == highestY) break;
    }
    const auto inside = [&](int x, int y) {
        return QPoint(std::clamp(x, lowestX, highestX), std::clamp(y, lowestY, highestY));
    };
    const QPoint beside = inside(besides.right() + 1, besides.top());
    places.push_back(beside);
    places.push_back(inside(besides.left() - size.width(), besides.top()));
    places.push_back(inside(besides.left(), besides.bottom() + 1));
    places.push_back(inside(besides.left(), besides.top() - size.height()));

    // Where areas overlap, a covered pixel counts once for each of them.
    const auto cost = [&](const QPoint& at) {
        const QRect window(at, size);
        double sum = 0.0;
        for (const WorkingArea& a : areas) {
            const QRect covered = window.intersected(a.area);
            if (!covered.isEmpty()) sum += a.weight * covered.width() * covered.height();
        }
        return sum;
    };
    const auto distance = [&](const QPoint& at) {
        return std::hypot(double(at.x() - beside.x()), double(at.y() - beside.y()));
    };
    QPoint best = beside;
    double bestCost = cost(beside);
    for (const QPoint& at : places) {
        const double c = cost(at);
        // The costs can be compared exactly for the case that matters most: places covering
        // nothing all sum to 0, and the distance decides between them.
        if (c < bestCost || (c == bestCost && distance(at) < distance(best))) {
            best = at;
            bestCost = c;
        }
    }
    return best;
}

namespace {

double Cost(const QRect& window, std::span<const WorkingArea> areas)
{
    double sum = 0.0;
    for (const WorkingArea& a : areas) {
        const QRect covered = window.intersected(a.area);
        if (!covered.isEmpty()) sum += a.weight * covered.width() * covered.height();
    }
    return sum;
}

} // namespace

QRect ComparisonWindowGeometry(QSize wanted, QSize smallest, const QRect& screen,
                               const QRect& besides, std::span<const WorkingArea> areas)
{
    // In this order, so that smallest <= wanted <= screen holds afterwards.
    wanted = wanted.boundedTo(screen.size());
    smallest = smallest.boundedTo(wanted);
    std::vector<int> widths{wanted.width()};
    std::vector<int> heights{wanted.height()};
    for (const WorkingArea& a : areas) {
        if (a.weight < kMustSee) continue;
        // The free columns left and right of the area. With the screen's last pixel at 1919 and
        // the area's at 1199, 720 remain, tried if that is narrower than `wanted` but not below
        // `smallest`.
        for (const int w : {a.area.left() - screen.left(), screen.right() - a.area.right()}) {
            if (w >= smallest.width() && w < wanted.width()) widths.push_back(w);
        }
        for (const int h : {a.area.top() - screen.top(), screen.bottom() - a.area.bottom()}) {
            if (h >= smallest.height() && h < wanted.height()) heights.push_back(h);
        }
    }
    QRect best;
    double bestCost = 0.0;
    for (const int w : widths) {
        for (const int h : heights) {
            const QSize size(w, h);
            const QRect at(ComparisonWindowPlace(size, screen, besides, areas), size);
            const double c = Cost(at, areas);
            const bool larger = static_cast<long>(w) * h > static_cast<long>(best.width()) * best.height();
            if (best.isNull() || c < bestCost || (c == bestCost && larger)) {
                best = at;
                bestCost = c;
            }
        }
    }
    return best;
}

} // namespace galaxy
