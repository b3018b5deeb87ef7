#include "theory/overlay_legend.h"

#include <algorithm>
#include <vector>

#include <QFont>

#include "theory/comparison_overlays.h"

namespace galaxy {

namespace {

constexpr int kLegendSample = 22;   // the width of a line's sample in the legend
constexpr int kLegendFontPixels = 11;

void DrawSample(TCanvas& canvas, const LegendEntry& e, int left, int middle)
{
    canvas.Pen().color = e.colour;
    canvas.Pen().width = kOverlayPenWidth;
    switch (e.sample) {
    case Sample::Solid:
        canvas.MoveTo(left, middle);
        canvas.LineTo(left + kLegendSample, middle);
        break;
    case Sample::Dashed:
        for (int x = left; x < left + kLegendSample; x += 8) {
            canvas.MoveTo(x, middle);
            canvas.LineTo(std::min(x + 5, left + kLegendSample), middle);
        }
        break;
    case Sample::Marker:
        canvas.Brush().color = e.colour;
        canvas.FillRect(TRect{left + kLegendSample / 2 - kMarkerHalf, middle - kMarkerHalf,
                              left + kLegendSample / 2 + kMarkerHalf + 1, middle + kMarkerHalf + 1});
        canvas.Brush().color = clWhite;
        break;
    case Sample::Dot:
        // As the measured dots: a red ring of width 3 around a red centre.
        canvas.Pen().width = 3;
        canvas.Ellipse(left + kLegendSample / 2 - 2, middle - 2, left + kLegendSample / 2 + 3,
                       middle + 3);
        canvas.SetPixel(left + kLegendSample / 2, middle, e.colour);
        break;
    }
}

// Counts of ink pixels in any box in constant time: a summed-area table over the chart.
class InkCount {
public:
    // `sums` is kept by the caller from one drawing to the next: a fresh table of a megabyte at
    // every slider step would cost more in page faults than the whole count.
    InkCount(const std::vector<CurvePoint>& pixels, std::vector<std::int32_t>& sums) : sums_(sums)
    {
        sums_.assign(static_cast<std::size_t>((kWidth + 1) * (kHeight + 1)), 0);
        for (const CurvePoint& p : pixels) {
            if (p.x < 0 || p.y < 0 || p.x >= kWidth || p.y >= kHeight) continue;
            ++At(p.x + 1, p.y + 1);
        }
        for (int y = 1; y <= kHeight; ++y) {
            for (int x = 1; x <= kWidth; ++x) At(x, y) += At(x - 1, y) + At(x, y - 1) - At(x - 1, y - 1);
        }
    }
    // In the box with kClear pixels around it.
    long In(const TRect& r) const
    {
        constexpr int kClear = 3;
        const int l = std::clamp(r.left - kClear, 0, kWidth);
        const int t = std::clamp(r.top - kClear, 0, kHeight);
        const int rr = std::clamp(r.right + kClear, 0, kWidth);
        const int b = std::clamp(r.bottom + kClear, 0, kHeight);
        return Get(rr, b) - Get(l, b) - Get(rr, t) + Get(l, t);
    }

private:
    static constexpr int kWidth = kLegendRight + 8;
    static constexpr int kHeight = kLegendBottom + 8;
    std::int32_t& At(int x, int y) { return sums_[static_cast<std::size_t>(y * (kWidth + 1) + x)]; }
    std::int32_t Get(int x, int y) const { return sums_[static_cast<std::size_t>(y * (kWidth + 1) + x)]; }
    std::vector<std::int32_t>& sums_;
};

// A place for the legend and what it would hide there.
struct Place {
    TRect box;
    int columns = 1;
    long points = -1;  // covered points; -1: none judged yet
    long curves = 0;   // covered pixels of curves

    bool BetterThan(const Place& o) const
    {
        return o.points < 0 || points < o.points || (points == o.points && curves < o.curves);
    }
};

// The places of a box of width × height over the plot, left to right and top to bottom, and the
// best of them: the fewest points covered (none where any place covers none), then the fewest
// pixels of the curves. The lower right comes first: a rotation curve's rise leaves it free
// most often.
Place BestPlace(int width, int height, int columns, const InkCount& points, const InkCount& curves)
{
    constexpr int kAcross = 24;
    constexpr int kDown = 16;
    const int lowestLeft = kDotOrigin.x + 4;
    const int highestLeft = std::max(lowestLeft, kLegendRight - width);
    const int lowestTop = kFittingTopRow;
    const int highestTop = std::max(lowestTop, kLegendBottom - height);
    Place best;
    for (int j = kDown - 1; j >= 0; --j) {
        for (int i = kAcross - 1; i >= 0; --i) {
            const int left = lowestLeft + (highestLeft - lowestLeft) * i / (kAcross - 1);
            const int top = lowestTop + (highestTop - lowestTop) * j / (kDown - 1);
            Place p{{left, top, left + width, top + height}, columns};
            p.points = points.In(p.box);
            p.curves = curves.In(p.box);
            if (p.BetterThan(best)) best = p;
        }
    }
    return best;
}

// The entries in one column, or in two side by side where one column would hide a point and two
// hide fewer.
} // namespace

TRect DrawOverlayLegend(const std::vector<LegendEntry>& entries, const Ink& ink, TCanvas& canvas)
{
    QFont font = canvas.Font().font;
    font.setPixelSize(kLegendFontPixels);
    canvas.Font().font = font;
    canvas.Font().color = clBlack;
    const int n = static_cast<int>(entries.size());
    std::vector<int> textWidths;
    for (const LegendEntry& e : entries) textWidths.push_back(canvas.TextWidth(e.text));
    const auto columnWidth = [&](int from, int to) {
        int text = 0;
        for (int i = from; i < to; ++i) text = std::max(text, textWidths[static_cast<std::size_t>(i)]);
        return kLegendPadding * 2 + kLegendSample + text;
    };
    const int firstRows = (n + 1) / 2;
    const int widths[2] = {columnWidth(0, n) + kLegendPadding,
                           columnWidth(0, firstRows) + columnWidth(firstRows, n) + kLegendPadding};
    const int heights[2] = {kLegendPadding * 2 + kLegendRowHeight * n,
                            kLegendPadding * 2 + kLegendRowHeight * firstRows};
    static thread_local std::vector<std::int32_t> pointSums;
    static thread_local std::vector<std::int32_t> curveSums;
    const InkCount points(ink.points, pointSums);
    const InkCount curves(ink.curves, curveSums);
    Place place = BestPlace(widths[0], heights[0], 1, points, curves);
    if (place.points > 0 && n > 1) {
        const Place two = BestPlace(widths[1], heights[1], 2, points, curves);
        if (two.BetterThan(place)) place = two;
    }
    const TRect box = place.box;
    const int rows = place.columns == 1 ? n : firstRows;
    const int secondLeft = box.left + columnWidth(0, firstRows);
    canvas.Pen().color = clBlack;
    canvas.Pen().width = 1;
    canvas.Brush().color = clWhite;
    canvas.Brush().style = TBrushStyle::Solid;
    canvas.Rectangle(box.left, box.top, box.right, box.bottom);
    for (int i = 0; i < n; ++i) {
        const int row = i % rows;
        const int left = i < rows ? box.left : secondLeft;
        const int rowTop = box.top + kLegendPadding + kLegendRowHeight * row;
        const LegendEntry& e = entries[static_cast<std::size_t>(i)];
        DrawSample(canvas, e, left + kLegendPadding, rowTop + kLegendRowHeight / 2);
        canvas.Brush().style = TBrushStyle::Clear;
        canvas.TextOut(left + kLegendPadding * 2 + kLegendSample,
                       rowTop + (kLegendRowHeight - canvas.TextHeight(e.text)) / 2, e.text);
        canvas.Brush().style = TBrushStyle::Solid;
    }
    return box;
}

} // namespace galaxy
