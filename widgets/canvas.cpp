/*
 * Paints lines, boxes, ellipses, text and image copies straight into a 32-bit QImage, and can keep
 * a list of the same operations beside the pixels for drawing them again at another resolution. A
 * drawing operation first tells the owner through Changed, then asks Recorder for the record and
 * adds itself, and then writes pixels. That order matters, because a record that is no longer
 * valid is rebuilt from the surface as it stood before the new operation. Shapes are reduced to
 * clipped solid boxes in FillClipped, while thin lines and copies write pixels directly after
 * their own clipping. Raw access through Rows or PixelRow gives up the record instead.
 */
#include "widgets/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <QFontMetrics>
#include <QPainter>

#include "widgets/bitmap.h"

namespace galaxy {
namespace {

// Pixel buffers are accessed through std::uint32_t pointers and filled with ToQRgb values, so both
// must be 32 bits wide.
static_assert(std::is_same_v<QRgb, unsigned int> && sizeof(QRgb) == sizeof(std::uint32_t),
              "ToQRgb must give Qt's pixel layout");

// Squares of pixel distances and products of line lengths overflow 64 bits for coordinates
// near the ends of the int range; these few exact computations use 128 bits.
__extension__ typedef __int128 Wide;

// A null image passes because a bitmap's canvas is constructed while its image is still null.
bool IsDrawable(const QImage& image)
{
    return image.isNull() || image.format() == QImage::Format_RGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
}

// Offsets of a pen's square around a pixel: -lo .. +hi.
struct PenExtent {
    int lo;
    int hi;
};

// The two offsets and the pixel itself add up to the width: 4 gives lo 2 and hi 1, 3 gives 1 and
// 1, and 1 gives 0 and 0.
PenExtent ExtentOf(int width)
{
    const int w = std::max(width, 1);
    return {w / 2, (w - 1) / 2};
}

// Exact division rounding down, for a positive divisor.
long long FloorDiv(Wide num, Wide den)
{
    // Integer division truncates towards zero, so a negative quotient with a remainder is one too
    // high: -7 / 2 gives -3 with remainder -1, and the correction makes it -4.
    Wide q = num / den;
    if ((num % den != 0) && (num < 0)) {
        --q;
    }
    return static_cast<long long>(q);
}

// The columns a row of an ellipse covers. The ellipse fills the box columns l..r-1 and rows
// t..b-1; with u = 2x + 1 - (l + r) and v = 2y + 1 - (t + b) (twice the offset of the pixel
// centre from the box centre) a pixel lies inside when u²H² + v²W² <= W²H². Working with u
// and v keeps the test exact and the shape mirror-symmetric.
struct Span {
    long long left = 0;
    long long right = -1; // empty when right < left

    bool Empty() const { return right < left; }
};

// Keeps the exact 128-bit ellipse test from overflowing.
constexpr long long kMaxEllipseSide = 1LL << 30;

class EllipseRows {
public:
    EllipseRows(long long l, long long t, long long r, long long b)
        : t_(t), b_(b), w_(r - l), h_(b - t), sumX_(l + r), sumY_(t + b)
    {
    }

    // Finds the largest |u| that still satisfies the ellipse inequality in row y and turns -u..u
    // back into columns. Box 0..4 by 0..4, row 0: v = -3, limit = 16 * (16 - 9) = 112, s = 2,
    // lowered to 1 for parity, which gives columns 1..2. Row 1 has v = -1 and s = 3, which gives
    // columns 0..3.
    Span Row(long long y) const
    {
        if (y < t_ || y >= b_) {
            return {};
        }
        const Wide v = 2 * Wide(y) + 1 - sumY_;
        const Wide w2 = Wide(w_) * w_;
        const Wide h2 = Wide(h_) * h_;
        // Inside the box |v| is at most H - 1, so the limit is positive. With sides up to 2^30 it
        // stays below 2^120, within the signed 128-bit range.
        const Wide limit = w2 * (h2 - v * v); // u² H² must not exceed this
        // The floating-point root is only a first guess; the two loops below move it to the exact
        // integer, so rounding in sqrt cannot change the shape.
        long long s = static_cast<long long>(
            std::sqrt(static_cast<long double>(limit) / static_cast<long double>(h2)));
        while (Wide(s + 1) * (s + 1) * h2 <= limit) {
            ++s;
        }
        while (s > 0 && Wide(s) * s * h2 > limit) {
            --s;
        }
        // u takes the parity of W + 1 (u = 2(x - l) + 1 - W).
        if (((s ^ (w_ + 1)) & 1) != 0) {
            --s;
        }
        // Lowering 0 for parity gives -1: the row crosses the ellipse but holds no pixel centre.
        // This happens in the end rows of a tall box 2 pixels wide.
        if (s < 0) {
            return {};
        }
        // After the parity step both numerators are even, so the halving is exact for negative
        // coordinates too.
        return {(sumX_ - 1 - s) / 2, (sumX_ - 1 + s) / 2};
    }

private:
    long long t_, b_, w_, h_, sumX_, sumY_;
};

} // namespace

TCanvas::TCanvas(QImage* surface, Recording recording)
    : surface_(surface), recording_(recording)
{
    // The pointer must not be null, but the image it points to may be. Q_ASSERT checks this only
    // in builds with assertions enabled.
    Q_ASSERT(surface_ != nullptr);
    Q_ASSERT(IsDrawable(*surface_)); // a programming error: only 32-bit opaque/premultiplied
}

// Right and bottom are exclusive. The 64-bit parameters let callers add pen offsets to coordinates
// near the ends of the int range without overflow.
void TCanvas::FillClipped(long long left, long long top, long long right, long long bottom,
                          std::uint32_t value)
{
    const long long l = std::max<long long>(left, 0);
    const long long t = std::max<long long>(top, 0);
    const long long r = std::min<long long>(right, surface_->width());
    const long long b = std::min<long long>(bottom, surface_->height());
    // A null surface has size 0 and also leaves here, before bits() is called.
    if (l >= r || t >= b) {
        return;
    }
    auto* bits = reinterpret_cast<std::uint32_t*>(surface_->bits());
    // bytesPerLine counts bytes; the pointer arithmetic below counts 32-bit pixels.
    const std::ptrdiff_t stride = surface_->bytesPerLine() / 4;
    for (long long y = t; y < b; ++y) {
        std::fill(bits + y * stride + l, bits + y * stride + r, value);
    }
}

void TCanvas::StampPen(long long x, long long y, std::uint32_t value)
{
    const PenExtent e = ExtentOf(pen_.width);
    FillClipped(x - e.lo, y - e.lo, x + e.hi + 1, y + e.hi + 1, value);
}

void TCanvas::SetRecording(Recording recording)
{
    recording_ = recording;
    // Operations drawn under the old mode may not have been recorded, so the next recorded
    // operation has to start again from the surface's pixels.
    record_.Invalidate();
}

// The zoom is asked for at each operation, so a change of zoom takes effect with the next thing
// drawn.
bool TCanvas::RecordsNow() const
{
    return recording_ == Recording::Always ||
           (recording_ == Recording::ForScreen && ScreenZoomIsFractional());
}

// Must be called before the operation changes any pixel, since an invalid record is restarted from
// the surface's present content. A caller that gets a pointer has to add its operation, or the
// record falls behind the pixels.
TDrawingRecord* TCanvas::Recorder(bool coversAll)
{
    if (!RecordsNow()) {
        // This operation will be missing from the record, so an older record no longer matches the
        // surface and must not be continued.
        record_.Invalidate();
        return nullptr;
    }
    if (coversAll) {
        // Starting afresh here also keeps the record from growing without end when a canvas is
        // repainted completely again and again.
        record_.Clear(*surface_);
    } else if (!record_.Valid()) {
        record_.Flatten(*surface_);
    }
    return &record_;
}

// Takes a snapshot of pen and brush, so later changes to them do not affect operations already
// recorded. The meaning of a..d depends on the kind: both end points for a line, the box edges for
// the other shapes.
TRecordedOp TCanvas::ShapeOp(TRecordedOp::Kind kind, int a, int b, int c, int d) const
{
    TRecordedOp op;
    op.kind = kind;
    op.solid = brush_.style == TBrushStyle::Solid;
    op.penWidth = std::max(pen_.width, 1);
    op.pen = ToQRgb(pen_.color);
    op.brush = ToQRgb(brush_.color);
    op.a = a;
    op.b = b;
    op.c = c;
    op.d = d;
    return op;
}

// Right and bottom are exclusive, as in FillClipped.
bool TCanvas::Covers(long long left, long long top, long long right, long long bottom) const
{
    return left <= 0 && top <= 0 && right >= surface_->width() && bottom >= surface_->height();
}

const TDrawingRecord& TCanvas::ScreenRecord() const
{
    // Needed when the last change bypassed the record, for example through Rows. The mutable
    // record_ lets this const method rebuild it.
    if (!record_.Valid()) {
        record_.Flatten(*surface_);
    }
    return record_;
}

void TCanvas::SurfaceCleared()
{
    if (RecordsNow()) {
        // A cleared surface has no content to keep, so an empty record describes it without
        // flattening.
        record_.Clear(*surface_);
    } else {
        record_.Invalidate();
    }
}

// Remembers how many points the record already holds; the destructor uses that as the start of
// this plot's range. first_ reads points_, so points_ must stay declared before it.
TPointPlot::TPointPlot(TPixelRows rows, std::uint32_t value, TDrawingData* record, std::size_t op)
    : rows_(rows), value_(value), record_(record),
      points_(record != nullptr ? &record->points : nullptr), op_(op),
      first_(points_ != nullptr ? points_->size() : 0)
{
}

TPointPlot::~TPointPlot()
{
    if (record_ != nullptr) {
        // The operation is found by its index, not by a kept pointer, which would dangle if the
        // list of operations were reallocated. With 5 points recorded earlier and 3 put by this
        // plot, index becomes 5 and count 3.
        TRecordedOp& op = record_->ops[op_];
        op.index = static_cast<std::uint32_t>(first_);
        op.count = static_cast<std::uint32_t>(points_->size() - first_);
    }
}

TPointPlot TCanvas::PlotPoints(TColor color)
{
    Changed();
    TDrawingRecord* recorder = Recorder();
    // For a null surface the rows keep their zero size, so Put rejects every point.
    TPixelRows rows;
    if (!surface_->isNull()) {
        rows = {reinterpret_cast<std::uint32_t*>(surface_->bits()), surface_->bytesPerLine() / 4,
                surface_->width(), surface_->height()};
    }
    const std::uint32_t value = ToQRgb(color);
    if (recorder == nullptr) {
        return TPointPlot(rows, value, nullptr, 0);
    }
    TRecordedOp op;
    op.kind = TRecordedOp::Kind::Points;
    op.pen = value;
    // The operation goes in with its range still unset; the plot's destructor fills it in. Until
    // then the record is incomplete and should not be replayed.
    recorder->Add(op);
    TDrawingData& data = recorder->Data();
    // The plot cannot be copied; returning it as a temporary constructs it directly in the caller,
    // so its destructor runs once, when the caller's plot ends.
    return TPointPlot(rows, value, &data, data.ops.size() - 1);
}

void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    Changed();
    // The start point is read from penPos_, which therefore may only move after both the record
    // and the pixels are done.
    if (TDrawingRecord* recorder = Recorder()) {
        recorder->Add(ShapeOp(TRecordedOp::Kind::Line, penPos_.x(), penPos_.y(), x, y));
    }
    DrawLine(penPos_.x(), penPos_.y(), x, y);
    penPos_ = QPoint(x, y);
}

// Walks only the steps whose pixels (or pen squares) can touch the surface. Step i of n lies at
// major = m0 + sm·i and minor = n0 + sn·q(i), q(i) = round(i·am / n); q is monotone in i, so the
// visible steps are found by bisection and then walked with an exact running remainder.
void TCanvas::DrawLine(int x0, int y0, int x1, int y1)
{
    // Widened before subtracting, because the difference of two ints can need 33 bits.
    const long long dx = static_cast<long long>(x1) - x0;
    const long long dy = static_cast<long long>(y1) - y0;
    const long long adx = dx < 0 ? -dx : dx;
    const long long ady = dy < 0 ? -dy : dy;
    const long long n = std::max(adx, ady);
    if (n == 0 || surface_->isNull()) {
        return;
    }
    // Major is the axis with the longer distance and advances by one pixel each step; minor
    // advances by 0 or 1, as am never exceeds n.
    const bool xMajor = adx >= ady;
    const long long m0 = xMajor ? x0 : y0;
    const long long n0 = xMajor ? y0 : x0;
    const int sm = ((xMajor ? dx : dy) < 0) ? -1 : 1;
    const int sn = ((xMajor ? dy : dx) < 0) ? -1 : 1;
    const long long am = xMajor ? ady : adx;
    const long long majorSize = xMajor ? surface_->width() : surface_->height();
    const long long minorSize = xMajor ? surface_->height() : surface_->width();

    const PenExtent e = ExtentOf(pen_.width);
    // A pixel p can show when its square p-lo..p+hi meets 0..size-1.
    const long long lowP = -e.hi;
    const long long highMajor = majorSize - 1 + e.lo;
    const long long highMinor = minorSize - 1 + e.lo;

    // Solves lowP <= m0 + sm * i <= highMajor for i; with sm = -1 the two bounds change places.
    long long iLo = sm > 0 ? lowP - m0 : m0 - highMajor;
    long long iHi = sm > 0 ? highMajor - m0 : m0 - lowP;
    iLo = std::max<long long>(iLo, 0);
    // Step n would be the end point, which is left out.
    iHi = std::min<long long>(iHi, n - 1);
    if (iLo > iHi) {
        return;
    }

    // Halfway cases go to the smaller minor coordinate: round half down when the minor
    // coordinate grows with i, half up when it shrinks.
    const long long bias = sn > 0 ? n - 1 : n;
    // For (0,0) to (2,1), n = 2, am = 1 and bias = 1, so step 1 gives (2 + 1) / 4 = 0 and y = 0.
    // The reverse line has bias 2, step 1 gives (2 + 2) / 4 = 1 and y = 1 - 1 = 0: the same pixel.
    const Wide twoN = 2 * Wide(n);
    auto q = [&](long long i) { return FloorDiv(2 * Wide(i) * am + bias, twoN); };

    // The same inversion for the minor axis, as bounds on q instead of on i.
    const long long qMin = sn > 0 ? lowP - n0 : n0 - highMinor;
    const long long qMax = sn > 0 ? highMinor - n0 : n0 - lowP;
    // First step with q >= qMin.
    {
        // hi starts one past the end, so if no step qualifies iLo becomes iHi + 1 and the test
        // below returns.
        long long lo = iLo, hi = iHi + 1;
        while (lo < hi) {
            const long long mid = lo + (hi - lo) / 2;
            if (q(mid) >= qMin) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        iLo = lo;
    }
    // Last step with q <= qMax.
    {
        long long lo = iLo - 1, hi = iHi;
        while (lo < hi) {
            // Rounds up, so that lo = mid makes progress when only two candidates are left. It
            // also keeps mid above lo, so q is not evaluated at the placeholder iLo - 1.
            const long long mid = hi - (hi - lo) / 2;
            if (q(mid) <= qMax) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        iHi = lo;
    }
    if (iLo > iHi) {
        return;
    }

    const std::uint32_t value = ToQRgb(pen_.color);
    // Sets up the state the walk would have reached at step iLo, so a line starting far outside
    // costs a bisection and not a long run of skipped steps.
    const Wide num = 2 * Wide(iLo) * am + bias;
    long long qi = FloorDiv(num, twoN);
    long long rem = static_cast<long long>(num - Wide(qi) * twoN); // 0 <= rem < 2n
    const long long step = 2 * am;
    const long long twoNn = 2 * n;
    const bool thin = std::max(pen_.width, 1) == 1;
    auto* bits = reinterpret_cast<std::uint32_t*>(surface_->bits());
    const std::ptrdiff_t stride = surface_->bytesPerLine() / 4;

    for (long long i = iLo; i <= iHi; ++i) {
        const long long major = m0 + sm * i;
        const long long minor = n0 + sn * qi;
        const long long x = xMajor ? major : minor;
        const long long y = xMajor ? minor : major;
        if (thin) {
            bits[y * stride + x] = value; // in range: the bisection kept only visible steps
        } else {
            StampPen(x, y, value);
        }
        rem += step;
        // One subtraction is enough: step is at most 2n and rem was below 2n, so qi rises by at
        // most 1.
        if (rem >= twoNn) {
            rem -= twoNn;
            ++qi;
        }
    }
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    Changed();
    long long l = std::min(left, right), r = std::max(left, right);
    long long t = std::min(top, bottom), b = std::max(top, bottom);
    if (l == r || t == b) {
        return;
    }
    const PenExtent e = ExtentOf(pen_.width);
    // Filled, and outlined all round with a band at least as wide as the filled interior.
    const bool coversAll = brush_.style == TBrushStyle::Solid &&
                           Covers(l - e.lo, t - e.lo, r + e.hi, b + e.hi);
    if (TDrawingRecord* recorder = Recorder(coversAll)) {
        recorder->Add(ShapeOp(TRecordedOp::Kind::Rectangle, static_cast<int>(l),
                              static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)));
    }
    if (brush_.style == TBrushStyle::Solid) {
        // Leaves out the one-pixel outline. In a box one or two pixels wide or high this area is
        // empty and FillClipped draws nothing. The pen comes afterwards, because a wide pen also
        // covers part of the interior.
        FillClipped(l + 1, t + 1, r - 1, b - 1, ToQRgb(brush_.color));
    }
    const std::uint32_t pen = ToQRgb(pen_.color);
    // The outline's pen squares, as four bands: top and bottom rows, left and right columns.
    FillClipped(l - e.lo, t - e.lo, r + e.hi, t + e.hi + 1, pen);
    // The last row of the shape is b - 1, so the pen squares are centred there. For a box 0..10
    // and a pen of width 3, the top band is rows -1..1 and this one rows 8..10.
    FillClipped(l - e.lo, b - 1 - e.lo, r + e.hi, b + e.hi, pen);
    FillClipped(l - e.lo, t - e.lo, l + e.hi + 1, b + e.hi, pen);
    FillClipped(r - 1 - e.lo, t - e.lo, r + e.hi, b + e.hi, pen);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom)
{
    Changed();
    const long long l = std::min(left, right), r = std::max(left, right);
    const long long t = std::min(top, bottom), b = std::max(top, bottom);
    // Returns before recording, so the record holds no ellipse that the surface does not show.
    if (l == r || t == b || r - l > kMaxEllipseSide || b - t > kMaxEllipseSide ||
        surface_->isNull()) {
        return;
    }
    if (TDrawingRecord* recorder = Recorder()) {
        recorder->Add(ShapeOp(TRecordedOp::Kind::Ellipse, static_cast<int>(l),
                              static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)));
    }
    const EllipseRows rows(l, t, r, b);
    const PenExtent e = ExtentOf(pen_.width);
    // Only rows whose pixels or pen squares can reach the surface.
    const long long yFirst = std::max<long long>(t, -e.hi);
    const long long yLast = std::min<long long>(b - 1, surface_->height() - 1 + e.lo);

    // The interior of a row: its pixels whose four neighbours all lie inside the ellipse.
    auto inner = [&](long long y, const Span& here) {
        // In the 4 by 4 example, row 1 covers 0..3 with 1..2 above and 0..3 below, so its interior
        // is 1..2. Row 0 has nothing above it and is all outline.
        const Span above = rows.Row(y - 1);
        const Span below = rows.Row(y + 1);
        if (above.Empty() || below.Empty()) {
            return Span{};
        }
        return Span{std::max({above.left, below.left, here.left + 1}),
                    std::min({above.right, below.right, here.right - 1})};
    };

    // Fill first, then the outline, so a wide pen's squares are not painted over by the
    // interior of a neighbouring row.
    if (brush_.style == TBrushStyle::Solid) {
        const std::uint32_t fill = ToQRgb(brush_.color);
        // The fill has no overhang, so its rows are limited to the surface itself, unlike the
        // outline's rows below.
        for (long long y = std::max<long long>(yFirst, 0);
             y <= std::min<long long>(yLast, surface_->height() - 1); ++y) {
            const Span here = rows.Row(y);
            if (!here.Empty()) {
                const Span in = inner(y, here);
                if (!in.Empty()) {
                    FillClipped(in.left, y, in.right + 1, y + 1, fill);
                }
            }
        }
    }
    const std::uint32_t pen = ToQRgb(pen_.color);
    for (long long y = yFirst; y <= yLast; ++y) {
        const Span here = rows.Row(y);
        if (here.Empty()) {
            continue;
        }
        const Span in = inner(y, here);
        // A horizontal run of outline pixels stamps one band of pen squares.
        auto run = [&](long long x0, long long x1) {
            FillClipped(x0 - e.lo, y - e.lo, x1 + e.hi + 1, y + e.hi + 1, pen);
        };
        if (in.Empty()) {
            run(here.left, here.right);
        } else {
            // Neither run is empty, since the interior starts at least one pixel after here.left
            // and ends at least one before here.right.
            run(here.left, in.left - 1);
            run(in.right + 1, here.right);
        }
    }
}

void TCanvas::FillRect(const TRect& rect)
{
    Changed();
    // With a clear brush nothing is painted, so nothing is recorded either; the owner has still
    // been notified.
    if (brush_.style == TBrushStyle::Solid) {
        const bool coversAll = Covers(rect.left, rect.top, rect.right, rect.bottom);
        if (TDrawingRecord* recorder = Recorder(coversAll)) {
            recorder->Add(ShapeOp(TRecordedOp::Kind::Fill, rect.left, rect.top, rect.right,
                                  rect.bottom));
        }
        FillClipped(rect.left, rect.top, rect.right, rect.bottom, ToQRgb(brush_.color));
    }
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= surface_->width() || y >= surface_->height()) {
        return kInvalidColor;
    }
    // constScanLine reads without detaching a shared image, so a query does not cause a copy.
    const auto* row = reinterpret_cast<const std::uint32_t*>(surface_->constScanLine(y));
    return FromQRgb(row[x]);
}

// Each call notifies the owner and adds its own operation when recording; for many points of one
// colour PlotPoints does both once.
void TCanvas::SetPixel(int x, int y, TColor color)
{
    Changed();
    if (x < 0 || y < 0 || x >= surface_->width() || y >= surface_->height()) {
        return;
    }
    if (TDrawingRecord* recorder = Recorder()) {
        TRecordedOp op;
        op.kind = TRecordedOp::Kind::Points;
        op.pen = ToQRgb(color);
        TDrawingData& data = recorder->Data();
        op.index = static_cast<std::uint32_t>(data.points.size());
        op.count = 1;
        // The point is appended at the position just stored in index, so the operation refers to
        // exactly this one.
        data.points.push_back(QPoint(x, y));
        recorder->Add(op);
    }
    reinterpret_cast<std::uint32_t*>(surface_->scanLine(y))[x] = ToQRgb(color);
}

namespace {

QFont RenderFont(const QFont& font)
{
    // Works on a copy, so the caller's font keeps its own style strategy. Measuring, painting and
    // recording share this font, which keeps text box and glyphs in step.
    QFont f = font;
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

} // namespace

int TCanvas::TextWidth(const QString& text) const
{
    return QFontMetrics(RenderFont(font_.font), surface_).horizontalAdvance(text);
}

// The height is that of one line in the font and does not depend on the text, so an empty string
// has it too.
int TCanvas::TextHeight(const QString& /*text*/) const
{
    return QFontMetrics(RenderFont(font_.font), surface_).height();
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    Changed();
    const QFont font = RenderFont(font_.font);
    const QFontMetrics metrics(font, surface_);
    const int width = metrics.horizontalAdvance(text);
    const int height = metrics.height();
    const long long right = static_cast<long long>(x) + width;
    // Added in 64 bits and clamped, as x + width can pass INT_MAX for text placed far to the
    // right.
    penPos_ = QPoint(static_cast<int>(std::clamp<long long>(right, INT_MIN, INT_MAX)), y);
    if (TDrawingRecord* recorder = Recorder()) {
        TRecordedOp op = ShapeOp(TRecordedOp::Kind::Text, x, y,
                                 static_cast<int>(std::clamp<long long>(right, INT_MIN, INT_MAX)),
                                 static_cast<int>(std::min<long long>(
                                     static_cast<long long>(y) + height, INT_MAX)));
        // ShapeOp filled in the pen colour, but text is drawn in the font colour.
        op.pen = ToQRgb(font_.color);
        TDrawingData& data = recorder->Data();
        op.index = static_cast<std::uint32_t>(data.texts.size());
        data.texts.push_back(TRecordedText{text, font, metrics.ascent()});
        recorder->Add(op);
    }

    if (brush_.style == TBrushStyle::Solid) {
        FillClipped(x, y, right, static_cast<long long>(y) + height, ToQRgb(brush_.color));
    }
    // Glyphs may overhang their advance box a little; a margin of one box keeps them.
    const long long margin = std::max(width, height);
    // Avoids setting up a QPainter for text that cannot be seen. The background box was clipped
    // separately above.
    if (surface_->isNull() || right + margin <= 0 ||
        static_cast<long long>(y) + height + margin <= 0 ||
        static_cast<long long>(x) - margin >= surface_->width() ||
        static_cast<long long>(y) - margin >= surface_->height()) {
        return;
    }
    QPainter painter(surface_);
    painter.setFont(font);
    painter.setPen(ToQColor(font_.color));
    // drawText expects the baseline, while y is the top of the text, hence the added ascent.
    painter.drawText(x, y + metrics.ascent(), text);
}

void TCanvas::Draw(int x, int y, const QImage& image)
{
    CopyRect(TRect{x, y, x + image.width(), y + image.height()}, image,
             TRect{0, 0, image.width(), image.height()});
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap)
{
    // Asking for the canvas also creates the pixels of a bitmap that is still unmade. Passing the
    // canvas rather than its image lets RecordCopy refer to the bitmap's own record.
    const TCanvas& source = bitmap.Canvas();
    CopyRect(TRect{x, y, x + source.Width(), y + source.Height()}, source,
             TRect{0, 0, source.Width(), source.Height()});
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& srcRect)
{
    CopyRect(dest, source.Image(), srcRect, &source);
}

void TCanvas::CopyRect(const TRect& dest, const QImage& source, const TRect& srcRect)
{
    CopyRect(dest, source, srcRect, nullptr);
}

void TCanvas::RecordCopy(const TRect& dest, const QImage& source, const TRect& srcRect,
                         const TCanvas* sourceCanvas, bool forceOpaque)
{
    // What the copy writes, in this surface's pixels.
    long long l = std::max<long long>(dest.left, 0);
    long long t = std::max<long long>(dest.top, 0);
    long long r = std::min<long long>(dest.right, surface_->width());
    long long b = std::min<long long>(dest.bottom, surface_->height());
    const bool unscaled = srcRect.Width() == dest.Width() && srcRect.Height() == dest.Height();
    // The offset from source to destination pixels: with dest.left 10 and srcRect.left 4 it is 6,
    // so source column 4 lands in column 10 and source column 0 would land in 6.
    const long long ox = static_cast<long long>(dest.left) - srcRect.left;
    const long long oy = static_cast<long long>(dest.top) - srcRect.top;
    if (unscaled) {
        l = std::max<long long>(l, ox);
        t = std::max<long long>(t, oy);
        r = std::min<long long>(r, ox + source.width());
        b = std::min<long long>(b, oy + source.height());
    }
    if (l >= r || t >= b) return;
    // The limits are already clipped, so an unscaled copy counts as covering everything only if
    // source pixels really reach all four edges.
    TDrawingRecord* recorder = Recorder(Covers(l, t, r, b));
    if (recorder == nullptr) return;
    TRecordedOp op;
    // Another canvas's drawing is drawn again at the screen's pixels; a plain picture, or a
    // scaled copy, as blocks of its pixels.
    if (unscaled && sourceCanvas != nullptr && sourceCanvas->recording_ != Recording::Never &&
        &sourceCanvas->record_ != &record_) {
        TRecordedCanvas canvas;
        // ScreenRecord first rebuilds the source's record if that is invalid, so the operation
        // refers to what the source shows now.
        canvas.data = sourceCanvas->ScreenRecord().Shared();
        canvas.dx = static_cast<int>(ox);
        canvas.dy = static_cast<int>(oy);
        // The source's record describes its whole drawing; the clip confines the replay to the
        // part this copy takes.
        canvas.clipLeft = static_cast<int>(l);
        canvas.clipTop = static_cast<int>(t);
        canvas.clipRight = static_cast<int>(r);
        canvas.clipBottom = static_cast<int>(b);
        TDrawingData& data = recorder->Data();
        op.kind = TRecordedOp::Kind::Canvas;
        op.index = static_cast<std::uint32_t>(data.canvases.size());
        data.canvases.push_back(std::move(canvas));
    } else {
        TRecordedPicture picture;
        // QImage shares its pixels until one side is written to, so keeping the picture costs no
        // immediate copy.
        picture.image = source;
        picture.destLeft = dest.left;
        picture.destTop = dest.top;
        picture.destRight = dest.right;
        picture.destBottom = dest.bottom;
        picture.srcLeft = srcRect.left;
        picture.srcTop = srcRect.top;
        picture.srcRight = srcRect.right;
        picture.srcBottom = srcRect.bottom;
        picture.forceOpaque = forceOpaque;
        TDrawingData& data = recorder->Data();
        op.kind = TRecordedOp::Kind::Picture;
        op.index = static_cast<std::uint32_t>(data.pictures.size());
        data.pictures.push_back(std::move(picture));
    }
    recorder->Add(op);
}

void TCanvas::CopyRect(const TRect& dest, const QImage& source, const TRect& srcRect,
                       const TCanvas* sourceCanvas)
{
    Changed();
    if (dest.Width() <= 0 || dest.Height() <= 0 || srcRect.Width() <= 0 ||
        srcRect.Height() <= 0 || source.isNull() || surface_->isNull()) {
        return;
    }
    Q_ASSERT(source.constBits() != surface_->constBits()); // copies between different surfaces
    const QImage* src = &source;
    QImage converted;
    if (!IsDrawable(source)) {
        // The converted image is a local of the whole function because src points to it until the
        // last pixel is copied.
        converted = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        src = &converted;
    }
    // A premultiplied pixel made opaque shows as if over black, as a window would show it.
    const bool forceOpaque = src->format() == QImage::Format_RGB32 ||
                             surface_->format() == QImage::Format_RGB32;
    // Combined with each copied pixel by OR: a clear 0x00000000 becomes 0xFF000000, black, and
    // 0x80800000 becomes 0xFF800000. Between two premultiplied images the value is 0 and pixels
    // are copied with their transparency, replacing what was there without blending.
    const std::uint32_t alpha = forceOpaque ? 0xFF000000u : 0u;
    // Recorded before any destination pixel is written, as Recorder requires.
    RecordCopy(dest, *src, srcRect, sourceCanvas, forceOpaque);

    // Destination pixels to write: the destination rectangle within the surface.
    const long long dl = std::max<long long>(dest.left, 0);
    const long long dt = std::max<long long>(dest.top, 0);
    const long long dr = std::min<long long>(dest.right, surface_->width());
    const long long db = std::min<long long>(dest.bottom, surface_->height());
    if (dl >= dr || dt >= db) {
        return;
    }
    const long long sw = srcRect.Width(), sh = srcRect.Height();
    const long long dw = dest.Width(), dh = dest.Height();
    const auto* sbits = reinterpret_cast<const std::uint32_t*>(src->constBits());
    const std::ptrdiff_t sstride = src->bytesPerLine() / 4;
    auto* dbits = reinterpret_cast<std::uint32_t*>(surface_->bits());
    const std::ptrdiff_t dstride = surface_->bytesPerLine() / 4;

    if (sw == dw && sh == dh) {
        // Pixel for pixel: also keep to the source rectangle within the source image.
        const long long ox = static_cast<long long>(dest.left) - srcRect.left;
        const long long oy = static_cast<long long>(dest.top) - srcRect.top;
        const long long l = std::max<long long>(dl, ox);
        const long long t = std::max<long long>(dt, oy);
        const long long r = std::min<long long>(dr, ox + src->width());
        const long long b = std::min<long long>(db, oy + src->height());
        for (long long y = t; y < b; ++y) {
            // Undoes the offset: destination pixel (l, y) comes from source pixel (l - ox, y -
            // oy), which the clipping above has kept inside the source.
            const std::uint32_t* s = sbits + (y - oy) * sstride + (l - ox);
            std::uint32_t* d = dbits + y * dstride + l;
            for (long long i = 0; i < r - l; ++i) {
                d[i] = s[i] | alpha;
            }
        }
        return;
    }

    // Scaled: each destination pixel takes the source pixel nearest to its centre.
    for (long long y = dt; y < db; ++y) {
        // Doubling both sides keeps the half-pixel centre in integers. Scaling 2 rows to 4 gives
        // 2/8, 6/8, 10/8, 14/8, so source rows 0, 0, 1, 1; scaling 4 to 2 takes rows 1 and 3.
        // Counting from dest.top, not from the clipped dt, keeps the pattern in place when part of
        // the copy is cut off.
        const long long sy =
            srcRect.top + FloorDiv((2 * Wide(y - dest.top) + 1) * sh, 2 * Wide(dh));
        if (sy < 0 || sy >= src->height()) {
            // Destination pixels whose source lies outside the image keep their old content.
            continue;
        }
        const std::uint32_t* srow = sbits + sy * sstride;
        std::uint32_t* drow = dbits + y * dstride;
        for (long long x = dl; x < dr; ++x) {
            const long long sx =
                srcRect.left + FloorDiv((2 * Wide(x - dest.left) + 1) * sw, 2 * Wide(dw));
            if (sx >= 0 && sx < src->width()) {
                drow[x] = srow[sx] | alpha;
            }
        }
    }
}

TPixelRows TCanvas::Rows()
{
    Changed();
    record_.Invalidate();  // whatever is written there is not known
    if (surface_->isNull()) {
        // The default rows have zero size, so Contains is false for every point.
        return {};
    }
    return {reinterpret_cast<std::uint32_t*>(surface_->bits()), surface_->bytesPerLine() / 4,
            surface_->width(), surface_->height()};
}

std::uint32_t* TCanvas::PixelRow(int y)
{
    Changed();
    // The caller writes through the pointer unseen, so the next recorded operation starts from the
    // pixels as they are then.
    record_.Invalidate();
    if (y < 0 || y >= surface_->height()) {
        return nullptr;
    }
    return reinterpret_cast<std::uint32_t*>(surface_->scanLine(y));
}

} // namespace galaxy
