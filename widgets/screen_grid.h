#pragma once
// Where the layout's pixels of a surface fall on the screen at a fractional zoom (125, 150,
// 250 %), for drawing at the screen's own pixels.
//
// A press on screen pixel X (counted in the window's screen pixels) names layout pixel
// floor(X / scale) (widgets/pixel_snap.h), so layout column L of the window owns the screen
// columns ceil(scale·L) .. ceil(scale·(L + 1)) - 1: blocks of uneven width (1 or 2 at 125 and
// 150 %, 2 or 3 at 250 %). Two mappings follow from that:
//   - Areas (fills, text boxes, copied pictures) cover exactly their layout pixels' blocks, so
//     that what a press hits is what is shown there, and areas side by side meet without a gap.
//   - Shapes (points, lines, outlines, ellipses) keep one size wherever they lie: a span of w
//     layout pixels becomes round(scale·w) screen pixels centred on the span's own centre, so
//     every star dot and every marker is the same number of screen pixels, and a dot starts
//     on its pixel's block.
// Qt places a widget whose layout position o is not a whole number of screen pixels at the
// screen pixel round(scale·o); the surface's screen image starts there (Origin), and its column
// 0 shows layout column 0 even where that pixel lies in the block of the column before.
//
// All in exact integer arithmetic on the percentage: no rounding drift across a wide surface.

#include <QPoint>

namespace galaxy {

class TScreenGrid {
public:
    // `percent`: the zoom (e.g. 150); `origin`: the surface's top-left in the window's layout
    // pixels.
    TScreenGrid(int percent, QPoint origin) : percent_(percent), origin_(origin) {}

    int Percent() const { return percent_; }
    QPoint Origin() const { return origin_; }
    double Scale() const { return percent_ / 100.0; }

    // The screen pixel (of the window) where the surface's screen image starts.
    long long ScreenOriginX() const { return RoundHalfUp(Scaled(origin_.x())); }
    long long ScreenOriginY() const { return RoundHalfUp(Scaled(origin_.y())); }

    // The first screen column (row) of the image that belongs to layout column (row) x of the
    // surface; x = width gives the image's width.
    long long AreaX(long long x) const { return Area(x, origin_.x(), ScreenOriginX()); }
    long long AreaY(long long y) const { return Area(y, origin_.y(), ScreenOriginY()); }
    // The layout column (row) of the surface a column (row) of the image shows.
    long long LayoutX(long long screenX) const
    {
        return FloorDiv((ScreenOriginX() + screenX) * 100, percent_) - origin_.x();
    }
    long long LayoutY(long long screenY) const
    {
        return FloorDiv((ScreenOriginY() + screenY) * 100, percent_) - origin_.y();
    }

    // The screen size of a shape's span of `length` layout pixels: round(scale·length), at
    // least 1 for a span of at least one pixel.
    long long ShapeSize(long long length) const
    {
        if (length <= 0) return 0;
        const long long s = FloorDiv(length * percent_ + 50, 100);
        return s < 1 ? 1 : s;
    }
    // The first image column (row) of the shape spanning layout columns from..to-1, ShapeSize
    // wide, centred on the span.
    long long ShapeX(long long from, long long to) const
    {
        return Shape(from, to, origin_.x()) - ScreenOriginX();
    }
    long long ShapeY(long long from, long long to) const
    {
        return Shape(from, to, origin_.y()) - ScreenOriginY();
    }

    // The grid of a surface drawn at (dx, dy) on this one.
    TScreenGrid Shifted(int dx, int dy) const
    {
        return TScreenGrid(percent_, origin_ + QPoint(dx, dy));
    }

    bool operator==(const TScreenGrid&) const = default;

private:
    static long long FloorDiv(long long a, long long b)
    {
        const long long q = a / b;
        return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
    }
    // A layout position in hundredths of a screen pixel.
    long long Scaled(long long layout) const { return layout * percent_; }
    static long long RoundHalfUp(long long hundredths) { return FloorDiv(hundredths + 50, 100); }
    static long long Ceil(long long hundredths) { return -FloorDiv(-hundredths, 100); }

    long long Area(long long x, long long origin, long long screenOrigin) const
    {
        if (x == 0) return 0;
        return Ceil(Scaled(origin + x)) - screenOrigin;
    }
    long long Shape(long long from, long long to, long long origin) const
    {
        const long long size = ShapeSize(to - from);
        // ceil(centre·scale - size / 2), the centre being origin + (from + to) / 2: the first
        // screen pixel whose press lands at or after that point, so a dot starts on its block.
        return -FloorDiv(100 * size - (2 * origin + from + to) * percent_, 200);
    }

    int percent_;
    QPoint origin_;
};

} // namespace galaxy
