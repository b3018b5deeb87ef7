#pragma once
// Where the comparison window opens: the place on the screen where it covers the least of the
// main window's working areas, each weighed by how much a class needs to see it while comparing.

#include <span>

#include <QPoint>
#include <QRect>
#include <QSize>

namespace galaxy {

struct WorkingArea {
    QRect area;      // in screen coordinates
    double weight;   // per covered pixel
};

// The top left corner of a window of `size` (its frame included) inside `screen`, covering the
// least weighted area; on a tie the place nearest to the right of `besides` (the main window).
QPoint ComparisonWindowPlace(QSize size, const QRect& screen, const QRect& besides,
                             std::span<const WorkingArea> areas);

// Place and size together: `wanted` where that covers nothing of weight kMustSee or more, else
// narrower or shorter, down to `smallest`, as far as it takes to fit into the room beside such
// an area (the window's column of controls scrolls); the least weighted cover wins, then the
// larger window.
inline constexpr double kMustSee = 1000.0;
QRect ComparisonWindowGeometry(QSize wanted, QSize smallest, const QRect& screen,
                               const QRect& besides, std::span<const WorkingArea> areas);

} // namespace galaxy
