#pragma once
// Where a picture's layout pixels fall on the screen when the picture is drawn again for a
// fractional zoom (125, 150, 250 %). The arithmetic is the window's own (widgets/screen_grid.h,
// which the pictures cannot use from their layer; tests/picture_scale_test.cpp holds the two
// together), told only what a picture needs: the zoom, and by how much the picture's first
// screen pixel is off the point where its top-left corner falls, the phase.
//   - Areas (the arrowheads' filled triangles) cover exactly their layout pixels' blocks.
//   - Bars, strokes and rules (axes, ticks, fraction bars) keep one width wherever they lie:
//     a span of w layout pixels becomes round(scale·w) screen pixels centred on the span.
// At 100 % with no phase every position is the layout pixel itself.

namespace galaxy::pictures {

struct ScreenScale {
    int percent = 100;
    // In hundredths of a screen pixel, within (-50, 50]: the picture's first screen column
    // (row) starts this far right of (below) the point where its left (top) edge falls.
    int phaseX = 0;
    int phaseY = 0;

    bool Unscaled() const { return percent == 100 && phaseX == 0 && phaseY == 0; }
    double Scale() const { return percent / 100.0; }

    // The first screen column (row) of the blocks of layout column (row) x; x = width gives
    // the picture's width. Column 0 shows layout column 0 whatever the phase.
    long long AreaX(long long x) const { return Area(x, phaseX); }
    long long AreaY(long long y) const { return Area(y, phaseY); }

    // round(scale·length) screen pixels, at least 1 for a span of at least one pixel.
    long long ShapeSize(long long length) const
    {
        if (length <= 0) return 0;
        const long long s = FloorDiv(length * percent + 50, 100);
        return s < 1 ? 1 : s;
    }
    // The first screen column (row) of `size` pixels centred on the span of layout columns
    // (rows) from..to-1: the first screen pixel at or after centre - size / 2.
    long long CentredX(long long from, long long to, long long size) const
    {
        return Centred(from, to, size, phaseX);
    }
    long long CentredY(long long from, long long to, long long size) const
    {
        return Centred(from, to, size, phaseY);
    }
    long long ShapeX(long long from, long long to) const
    {
        return CentredX(from, to, ShapeSize(to - from));
    }
    long long ShapeY(long long from, long long to) const
    {
        return CentredY(from, to, ShapeSize(to - from));
    }

    bool operator==(const ScreenScale&) const = default;

private:
    static long long FloorDiv(long long a, long long b)
    {
        const long long q = a / b;
        return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
    }
    long long Area(long long x, int phase) const
    {
        if (x == 0) return 0;
        return -FloorDiv(phase - x * percent, 100);  // ceil((x·percent - phase) / 100)
    }
    long long Centred(long long from, long long to, long long size, int phase) const
    {
        return -FloorDiv(100 * size - (from + to) * percent + 2LL * phase, 200);
    }
};

} // namespace galaxy::pictures
