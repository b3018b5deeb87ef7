#pragma once
// TCanvas: the drawing interface of bitmaps, pictures and drawing surfaces, over a 32-bit QImage.
//
// Pixel conventions (all coordinates are pixels of the surface, x to the right, y downwards,
// (0, 0) the top-left pixel; any int is accepted, far outside the surface included):
// - LineTo draws from the pen position up to, but not including, the end point, in every
//   direction; the end point becomes the new pen position. The pixels are those of the
//   Bresenham line between the two points; where the line passes exactly halfway between two
//   pixels the one with the smaller minor coordinate is taken, so a line and its reverse cover
//   the same pixels apart from the omitted end. A line of length 0 draws nothing.
// - A pen of width w > 1 stamps a w × w square on every pixel a width-1 pen would draw, and on
//   nothing else. The square spans offsets -(w / 2) .. (w - 1) / 2 around the pixel: centred
//   for odd widths, one extra pixel up and left for even widths. Widths below 1 count as 1.
// - Rectangle(l, t, r, b) and Ellipse(l, t, r, b) take a bounding box whose right and bottom
//   edges lie outside the shape: the shape covers columns l..r-1 and rows t..b-1 (a box given
//   the wrong way round is swapped first; an empty box draws nothing). The interior is filled
//   with the brush when the brush is solid; then the one-pixel outline (the shape's pixels that
//   have a 4-neighbour outside it) is drawn with the pen, which for wider pens stamps the
//   square above on every outline pixel, so a wide outline grows inwards and outwards alike.
//   The ellipse is the set of pixels whose centres lie inside the ellipse inscribed in the box;
//   it is mirror-symmetric about both of the box's centre lines. Ellipses wider or higher than
//   2^30 pixels are not drawn.
// - Everything is clipped to the surface; writes outside it are ignored.
//
// - At a fractional zoom of the screen (125, 150, 250 %) a canvas of the screen also records
//   its operations in these same pixels (widgets/drawing_record.h), from which the surface's
//   screen image is drawn at the screen's own pixels; its own image is the same either way.
//
// Surfaces must be QImage::Format_RGB32 or Format_ARGB32_Premultiplied (a drawing surface's
// transparent screen layer). Everything drawn is opaque. The canvas does not own its image;
// the image must outlive the canvas and keep its format (it may be resized).

#include <cstddef>
#include <cstdint>
#include <functional>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include "basics/color.h"
#include "widgets/drawing_record.h"

namespace galaxy {

class TBitmap;

inline QColor ToQColor(TColor c) { return QColor::fromRgb(ToQRgb(c)); }
inline TColor FromQColor(const QColor& c) { return FromQRgb(c.rgb()); }

// A rectangle in the platform's convention: right and bottom lie just outside it.
struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
};

enum class TBrushStyle { Solid, Clear };

struct TPen {
    TColor color = clBlack;
    int width = 1;
};

struct TBrush {
    TColor color = clWhite;
    TBrushStyle style = TBrushStyle::Solid;
};

// Text is always rendered without antialiasing, so every text pixel has the font colour.
struct TFont {
    QFont font;
    TColor color = clBlack;
};

// Raw 32-bit pixel rows for plots of many single points: one bounds test per point, e.g.
//   TPixelRows rows = canvas.Rows(); const std::uint32_t v = ToQRgb(clYellow);
//   if (rows.Contains(x, y)) rows.bits[y * rows.stride + x] = v;
// Values are 0xFFRRGGBB (ToQRgb). Valid until the image is resized or drawn on by other means.
struct TPixelRows {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t stride = 0; // in pixels, not bytes
    int width = 0;
    int height = 0;

    bool Contains(int x, int y) const
    {
        return static_cast<unsigned>(x) < static_cast<unsigned>(width) &&
               static_cast<unsigned>(y) < static_cast<unsigned>(height);
    }
};

// Single points of one colour, many of them (a plot of stars), e.g.
//   TPointPlot plot = canvas.PlotPoints(clYellow);
//   for (...) plot.Put(x, y);
// Points outside the surface are skipped. While the plot lives nothing else may draw on the
// canvas; a recording canvas takes the points when the plot ends.
class TPointPlot {
public:
    TPointPlot(const TPointPlot&) = delete;
    TPointPlot& operator=(const TPointPlot&) = delete;
    ~TPointPlot();

    void Put(int x, int y)
    {
        if (rows_.Contains(x, y)) {
            rows_.bits[y * rows_.stride + x] = value_;
            if (points_ != nullptr) points_->push_back(QPoint(x, y));
        }
    }
    // Whether the points are recorded for the screen as well as drawn.
    bool Records() const { return points_ != nullptr; }
    // The rows the points go to, for a plot that does not record.
    const TPixelRows& Rows() const { return rows_; }

private:
    friend class TCanvas;
    TPointPlot(TPixelRows rows, std::uint32_t value, TDrawingData* record, std::size_t op);

    TPixelRows rows_;
    std::uint32_t value_;
    TDrawingData* record_;
    std::vector<QPoint>* points_;
    std::size_t op_;
    std::size_t first_;
};

class TCanvas {
public:
    // Whether the canvas records its drawing while the screen's zoom is fractional: every
    // canvas the screen shows, directly or through a copy, does; a canvas of a screen image
    // itself does not. A canvas drawn for print records at every zoom, so that its drawing can
    // be replayed at the printer's resolution.
    enum class Recording { ForScreen, Never, Always };

    // A new canvas: black pen of width 1, solid white brush, the default font in black,
    // pen position (0, 0).
    explicit TCanvas(QImage* surface, Recording recording = Recording::ForScreen);
    // From now on, as if constructed with `recording` (a surface's canvas drawn for print).
    void SetRecording(Recording recording);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen& Pen() { return pen_; }
    const TPen& Pen() const { return pen_; }
    TBrush& Brush() { return brush_; }
    const TBrush& Brush() const { return brush_; }
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    QPoint PenPos() const { return penPos_; }

    int Width() const { return surface_->width(); }
    int Height() const { return surface_->height(); }
    const QImage& Image() const { return *surface_; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Fills the rectangle with the brush colour when the brush is solid; a clear brush draws
    // nothing. The pen is not used.
    void FillRect(const TRect& rect);

    // The colour of one pixel; outside the surface kInvalidColor. A pixel of a screen layer not
    // drawn since its last clearing reads as clBlack: the canvas sees only its own surface.
    TColor Pixel(int x, int y) const;
    // Sets one pixel; outside the surface nothing happens.
    void SetPixel(int x, int y, TColor color);

    // Text with its top-left corner at (x, y), in the font and font colour, on an opaque box of
    // TextWidth × TextHeight in the brush colour when the brush is solid (a clear brush leaves
    // the background). The pen position moves to (x + TextWidth(text), y).
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Copies a whole image unscaled with its top-left corner at (x, y), clipped.
    void Draw(int x, int y, const QImage& image);
    void Draw(int x, int y, const TBitmap& bitmap);

    // Copies srcRect of the source into dest. Equal sizes copy pixel for pixel; otherwise the
    // source is scaled to the destination without smoothing. Parts of either rectangle outside
    // their surface are left out. The source may be a different surface only.
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& srcRect);
    void CopyRect(const TRect& dest, const QImage& source, const TRect& srcRect);

    // Raw access for point plots; see TPixelRows. PixelRow returns nullptr for rows outside.
    TPixelRows Rows();
    std::uint32_t* PixelRow(int y);

    // Single points in one colour; see TPointPlot.
    TPointPlot PlotPoints(TColor color);

    // What the canvas has drawn, as recorded for the screen (brought up to date first); only
    // while the screen's zoom is fractional.
    const TDrawingRecord& ScreenRecord() const;
    // The owner made the surface all transparent, or replaced or resized it.
    void SurfaceCleared();
    void SurfaceReplaced() { record_.Invalidate(); }

    // Called once at the start of every drawing operation (and by Rows/PixelRow), so that the
    // owner of a visible surface can schedule it for display. Not called for reads.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    void Changed()
    {
        if (onChange_) {
            onChange_();
        }
    }
    void FillClipped(long long left, long long top, long long right, long long bottom,
                     std::uint32_t value);
    void StampPen(long long x, long long y, std::uint32_t value);
    void DrawLine(int x0, int y0, int x1, int y1);
    void CopyRect(const TRect& dest, const QImage& source, const TRect& srcRect,
                  const TCanvas* sourceCanvas);
    void RecordCopy(const TRect& dest, const QImage& source, const TRect& srcRect,
                    const TCanvas* sourceCanvas, bool forceOpaque);
    // The record to add the next operation to, or nullptr when not recording; `coversAll`: the
    // operation paints the whole surface opaquely, so nothing before it needs keeping.
    TDrawingRecord* Recorder(bool coversAll = false);
    bool RecordsNow() const;
    TRecordedOp ShapeOp(TRecordedOp::Kind kind, int a, int b, int c, int d) const;
    bool Covers(long long left, long long top, long long right, long long bottom) const;

    QImage* surface_;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    QPoint penPos_;
    std::function<void()> onChange_;
    Recording recording_;
    mutable TDrawingRecord record_;
};

} // namespace galaxy
