#include "widgets/screen_replay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>

#include "widgets/canvas.h"
#include "widgets/mapped_image.h"
#include "widgets/screen_pictures.h"

namespace galaxy {
namespace {

struct PenExtent {
    int lo;
    int hi;
};

// The canvas's own pen square: -(w / 2) .. (w - 1) / 2 around a pixel.
PenExtent ExtentOf(int width)
{
    const int w = std::max(width, 1);
    return {w / 2, (w - 1) / 2};
}

int Clamp(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, -(1LL << 30), 1LL << 30));
}

class Replayer {
public:
    Replayer(const TDrawingData& data, QImage& screen, const TScreenGrid& grid)
        : data_(data), screen_(screen), grid_(grid), canvas_(&screen, TCanvas::Recording::Never)
    {
    }

    void Run(std::size_t fromOp)
    {
        for (std::size_t i = fromOp; i < data_.ops.size(); ++i) {
            const TRecordedOp& op = data_.ops[i];
            switch (op.kind) {
            case TRecordedOp::Kind::Line: Line(op); break;
            case TRecordedOp::Kind::Rectangle: Rectangle(op); break;
            case TRecordedOp::Kind::Ellipse: Ellipse(op); break;
            case TRecordedOp::Kind::Fill: Fill(op.brush, op.a, op.b, op.c, op.d); break;
            case TRecordedOp::Kind::Points: Points(op); break;
            case TRecordedOp::Kind::Text: Text(op); break;
            case TRecordedOp::Kind::Picture: Picture(data_.pictures[op.index]); break;
            case TRecordedOp::Kind::Canvas: Canvas(data_.canvases[op.index]); break;
            }
        }
    }

private:
    void SetTools(const TRecordedOp& op, int screenPenWidth)
    {
        canvas_.Pen() = TPen{FromQRgb(op.pen), screenPenWidth};
        canvas_.Brush() =
            TBrush{FromQRgb(op.brush), op.solid ? TBrushStyle::Solid : TBrushStyle::Clear};
    }

    // The screen point whose pen square of `screenWidth` covers the shape of the layout pen
    // square of `width` at (x, y).
    QPoint PenPoint(int x, int y, int width, int screenWidth) const
    {
        const PenExtent e = ExtentOf(width);
        const long long half = screenWidth / 2;
        return QPoint(Clamp(grid_.ShapeX(x - e.lo, x + e.hi + 1LL) + half),
                      Clamp(grid_.ShapeY(y - e.lo, y + e.hi + 1LL) + half));
    }

    void Line(const TRecordedOp& op)
    {
        const int w = Clamp(grid_.ShapeSize(op.penWidth));
        SetTools(op, w);
        const QPoint from = PenPoint(op.a, op.b, op.penWidth, w);
        const QPoint to = PenPoint(op.c, op.d, op.penWidth, w);
        canvas_.MoveTo(from.x(), from.y());
        canvas_.LineTo(to.x(), to.y());
    }

    // A rectangle's or an ellipse's box on the screen, pens set: the layout shape's outer edge
    // with its band of the pen's width inside becomes one screen span, and the screen pen's band
    // lies inside it, so that a mark is centred on its pixel's block whatever the pen's width.
    TRect ShapeBox(const TRecordedOp& op)
    {
        const PenExtent e = ExtentOf(op.penWidth);
        const long long l = op.a - e.lo, r = static_cast<long long>(op.c) + e.hi;
        const long long t = op.b - e.lo, b = static_cast<long long>(op.d) + e.hi;
        const long long left = grid_.ShapeX(l, r), top = grid_.ShapeY(t, b);
        const long long right = left + grid_.ShapeSize(r - l);
        const long long bottom = top + grid_.ShapeSize(b - t);
        const int w = Clamp(grid_.ShapeSize(op.penWidth));
        SetTools(op, w);
        const PenExtent s = ExtentOf(w);
        return {Clamp(left + s.lo), Clamp(top + s.lo), Clamp(right - s.hi), Clamp(bottom - s.hi)};
    }

    void Rectangle(const TRecordedOp& op)
    {
        const TRect box = ShapeBox(op);
        canvas_.Rectangle(box.left, box.top, box.right, box.bottom);
    }

    void Ellipse(const TRecordedOp& op)
    {
        const TRect box = ShapeBox(op);
        canvas_.Ellipse(box.left, box.top, box.right, box.bottom);
    }

    void Fill(std::uint32_t colour, long long l, long long t, long long r, long long b)
    {
        canvas_.Brush() = TBrush{FromQRgb(colour), TBrushStyle::Solid};
        canvas_.FillRect(TRect{Clamp(grid_.AreaX(l)), Clamp(grid_.AreaY(t)),
                               Clamp(grid_.AreaX(r)), Clamp(grid_.AreaY(b))});
    }

    void Points(const TRecordedOp& op)
    {
        // Recorded points lie on the surface: the dots' first columns and rows from tables.
        if (dotColumns_.empty() && data_.width > 0 && data_.height > 0) {
            dotColumns_.resize(static_cast<std::size_t>(data_.width));
            dotRows_.resize(static_cast<std::size_t>(data_.height));
            for (int x = 0; x < data_.width; ++x) {
                dotColumns_[static_cast<std::size_t>(x)] = grid_.ShapeX(x, x + 1LL);
            }
            for (int y = 0; y < data_.height; ++y) {
                dotRows_[static_cast<std::size_t>(y)] = grid_.ShapeY(y, y + 1LL);
            }
        }
        const long long size = grid_.ShapeSize(1);
        const long long width = screen_.width(), height = screen_.height();
        auto* const bits = reinterpret_cast<std::uint32_t*>(screen_.bits());
        const std::ptrdiff_t stride = screen_.bytesPerLine() / 4;
        const QPoint* p = data_.points.data() + op.index;
        const QPoint* const end = p + op.count;
        for (; p != end; ++p) {
            if (static_cast<unsigned>(p->x()) >= dotColumns_.size() ||
                static_cast<unsigned>(p->y()) >= dotRows_.size()) {
                continue;
            }
            const long long x0 = std::max<long long>(dotColumns_[static_cast<std::size_t>(p->x())], 0);
            const long long y0 = std::max<long long>(dotRows_[static_cast<std::size_t>(p->y())], 0);
            const long long x1 = std::min(x0 + size, width);
            const long long y1 = std::min(y0 + size, height);
            for (long long y = y0; y < y1; ++y) {
                std::uint32_t* row = bits + y * stride;
                for (long long x = x0; x < x1; ++x) row[x] = op.pen;
            }
        }
    }

    void Text(const TRecordedOp& op)
    {
        const TRecordedText& text = data_.texts[op.index];
        if (op.solid) {
            Fill(op.brush, op.a, op.b, op.c, op.d);
        }
        QPainter painter(&screen_);
        painter.translate(static_cast<qreal>(grid_.AreaX(op.a)),
                          static_cast<qreal>(grid_.AreaY(op.b)));
        // Scaled as Qt scales the window's own texts: the font is set at the screen's size.
        painter.scale(grid_.Scale(), grid_.Scale());
        painter.setFont(text.font);
        painter.setPen(QColor::fromRgb(op.pen));
        painter.drawText(QPointF(0, text.ascent), text.text);
    }

    void Picture(const TRecordedPicture& picture)
    {
        const long long dl = std::max<long long>(grid_.AreaX(picture.destLeft), 0);
        const long long dt = std::max<long long>(grid_.AreaY(picture.destTop), 0);
        const long long dr = std::min<long long>(grid_.AreaX(picture.destRight), screen_.width());
        const long long db = std::min<long long>(grid_.AreaY(picture.destBottom), screen_.height());
        if (dl >= dr || dt >= db || picture.image.isNull()) return;
        if (DrawnForScreen(picture, dl, dt, dr, db)) return;
        const QImage* src = &picture.image;
        QImage converted;
        if (src->format() != QImage::Format_RGB32 &&
            src->format() != QImage::Format_ARGB32_Premultiplied) {
            converted = src->convertToFormat(QImage::Format_ARGB32_Premultiplied);
            src = &converted;
        }
        // For each screen column and row the source pixel it shows, -1 for none: the layout
        // pixel of its block, then the source pixel the 1× copy takes there.
        auto table = [](long long from, long long to, auto layoutOf, int destLo, int destHi,
                        int srcLo, int srcHi, int srcSize) {
            std::vector<int> t(static_cast<std::size_t>(to - from), -1);
            const long long dn = static_cast<long long>(destHi) - destLo;
            const long long sn = static_cast<long long>(srcHi) - srcLo;
            for (long long v = from; v < to; ++v) {
                const long long l = std::clamp<long long>(layoutOf(v), destLo, destHi - 1);
                const long long s =
                    dn == sn ? srcLo + (l - destLo)
                             : srcLo + ((2 * (l - destLo) + 1) * sn) / (2 * dn);
                if (s >= 0 && s < srcSize) t[static_cast<std::size_t>(v - from)] = static_cast<int>(s);
            }
            return t;
        };
        const std::vector<int> cols =
            table(dl, dr, [&](long long x) { return grid_.LayoutX(x); }, picture.destLeft,
                  picture.destRight, picture.srcLeft, picture.srcRight, src->width());
        const std::vector<int> rows =
            table(dt, db, [&](long long y) { return grid_.LayoutY(y); }, picture.destTop,
                  picture.destBottom, picture.srcTop, picture.srcBottom, src->height());
        const std::uint32_t alpha =
            (picture.forceOpaque || src->format() == QImage::Format_RGB32 ||
             screen_.format() == QImage::Format_RGB32)
                ? 0xFF000000u
                : 0u;
        for (long long y = dt; y < db; ++y) {
            const int sy = rows[static_cast<std::size_t>(y - dt)];
            if (sy < 0) continue;
            const auto* srow = reinterpret_cast<const std::uint32_t*>(src->constScanLine(sy));
            auto* drow = reinterpret_cast<std::uint32_t*>(screen_.scanLine(static_cast<int>(y)));
            for (long long x = dl; x < dr; ++x) {
                const int sx = cols[static_cast<std::size_t>(x - dl)];
                if (sx >= 0) drow[x] = srow[sx] | alpha;
            }
        }
    }

    // A whole picture copied unscaled that the program draws again for the screen: its screen
    // drawing, at the screen pixel where the picture's top-left lands.
    bool DrawnForScreen(const TRecordedPicture& picture, long long dl, long long dt,
                        long long dr, long long db)
    {
        const TScreenPictureSource source = ScreenPictureSource();
        const int w = picture.image.width(), h = picture.image.height();
        if (source == nullptr || picture.srcLeft != 0 || picture.srcTop != 0 ||
            picture.srcRight != w || picture.srcBottom != h ||
            picture.destRight - picture.destLeft != w || picture.destBottom - picture.destTop != h) {
            return false;
        }
        const TScreenGrid sub = grid_.Shifted(picture.destLeft, picture.destTop);
        const QImage drawn = source(picture.image, sub);
        if (drawn.isNull() || drawn.width() != sub.AreaX(w) || drawn.height() != sub.AreaY(h) ||
            drawn.format() != QImage::Format_RGB32) {
            return false;
        }
        const long long offX = sub.ScreenOriginX() - grid_.ScreenOriginX();
        const long long offY = sub.ScreenOriginY() - grid_.ScreenOriginY();
        const long long l = std::max(dl, offX), t = std::max(dt, offY);
        const long long r = std::min(dr, offX + drawn.width());
        const long long b = std::min(db, offY + drawn.height());
        for (long long y = t; y < b; ++y) {
            const auto* s = reinterpret_cast<const std::uint32_t*>(
                drawn.constScanLine(static_cast<int>(y - offY)));
            auto* d = reinterpret_cast<std::uint32_t*>(screen_.scanLine(static_cast<int>(y)));
            for (long long x = l; x < r; ++x) d[x] = s[x - offX] | 0xFF000000u;
        }
        return true;
    }

    void Canvas(const TRecordedCanvas& copy)
    {
        const TDrawingData& sub = *copy.data;
        const TScreenGrid subGrid = grid_.Shifted(copy.dx, copy.dy);
        // The common case, a picture the size of the surface copied over all of it, is drawn
        // straight onto the screen image.
        if (copy.dx == 0 && copy.dy == 0 && sub.width == data_.width &&
            sub.height == data_.height && sub.format == screen_.format() &&
            copy.clipLeft <= 0 && copy.clipTop <= 0 && copy.clipRight >= data_.width &&
            copy.clipBottom >= data_.height) {
            Replayer(sub, screen_, grid_).Run(0);
            return;
        }
        QImage part = ZeroImage(Clamp(subGrid.AreaX(sub.width)), Clamp(subGrid.AreaY(sub.height)),
                                sub.format, false);
        Replayer(sub, part, subGrid).Run(0);
        const long long offX = subGrid.ScreenOriginX() - grid_.ScreenOriginX();
        const long long offY = subGrid.ScreenOriginY() - grid_.ScreenOriginY();
        const long long l = std::max({grid_.AreaX(copy.clipLeft), offX, 0LL});
        const long long t = std::max({grid_.AreaY(copy.clipTop), offY, 0LL});
        const long long r = std::min({grid_.AreaX(copy.clipRight), offX + part.width(),
                                      static_cast<long long>(screen_.width())});
        const long long b = std::min({grid_.AreaY(copy.clipBottom), offY + part.height(),
                                      static_cast<long long>(screen_.height())});
        const std::uint32_t alpha = (sub.format == QImage::Format_RGB32 ||
                                     screen_.format() == QImage::Format_RGB32)
                                        ? 0xFF000000u
                                        : 0u;
        for (long long y = t; y < b; ++y) {
            const auto* s = reinterpret_cast<const std::uint32_t*>(
                part.constScanLine(static_cast<int>(y - offY)));
            auto* d = reinterpret_cast<std::uint32_t*>(screen_.scanLine(static_cast<int>(y)));
            for (long long x = l; x < r; ++x) d[x] = s[x - offX] | alpha;
        }
    }

    const TDrawingData& data_;
    QImage& screen_;
    const TScreenGrid& grid_;
    TCanvas canvas_;
    std::vector<long long> dotColumns_;
    std::vector<long long> dotRows_;
};

} // namespace

void ReplayDrawing(const TDrawingData& data, std::size_t fromOp, QImage& screen,
                   const TScreenGrid& grid)
{
    if (screen.isNull()) return;
    Replayer(data, screen, grid).Run(fromOp);
}

const QImage& TScreenImage::Update(const TCanvas& canvas, const TScreenGrid& grid)
{
    const TDrawingRecord& record = canvas.ScreenRecord();
    const TDrawingData& data = *record.Read();
    const QSize size(Clamp(grid.AreaX(data.width)), Clamp(grid.AreaY(data.height)));
    std::size_t from = 0;
    if (grid_ == grid && generation_ == record.Generation() && image_.size() == size &&
        image_.format() == data.format && opsDrawn_ <= data.ops.size()) {
        from = opsDrawn_;
    } else if (image_.size() == size && image_.format() == data.format) {
        image_.setDevicePixelRatio(1.0);
        image_.fill(0);  // the record starts again: a surface redrawn at every repaint
    } else {
        image_ = ZeroImage(size.width(), size.height(), data.format, true);
    }
    if (from < data.ops.size()) {
        image_.setDevicePixelRatio(1.0);
        ReplayDrawing(data, from, image_, grid);
    }
    grid_ = grid;
    generation_ = record.Generation();
    opsDrawn_ = data.ops.size();
    image_.setDevicePixelRatio(grid.Scale());
    return image_;
}

void PaintSurface(QPainter& painter, const TCanvas& canvas, TScreenImage& screen,
                  const QRect& area)
{
    const std::optional<TScreenGrid> fractional = FractionalGrid(painter);
    if (!fractional) {
        const QRect inside = area & canvas.Image().rect();
        painter.drawImage(inside.topLeft(), canvas.Image(), inside);
        return;
    }
    const TScreenGrid& grid = *fractional;
    DrawScreenImage(painter, grid, screen.Update(canvas, grid));
}

std::optional<TScreenGrid> FractionalGrid(const QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    const double scale = t.m11();
    const long long percent = std::lround(scale * 100.0);
    const bool fractional = t.type() <= QTransform::TxScale && t.m22() == scale &&
                            percent % 100 != 0 && percent > 100 &&
                            std::abs(scale * 100.0 - static_cast<double>(percent)) < 1e-6 &&
                            ScreenZoomIsFractional();
    if (!fractional) return std::nullopt;
    const QPointF origin = t.map(QPointF(0, 0));
    return TScreenGrid(static_cast<int>(percent),
                       QPoint(static_cast<int>(std::lround(origin.x() / scale)),
                              static_cast<int>(std::lround(origin.y() / scale))));
}

void DrawScreenImage(QPainter& painter, const TScreenGrid& grid, const QImage& image)
{
    const QTransform t = painter.deviceTransform();
    const double scale = t.m11();
    const QPointF origin = t.map(QPointF(0, 0));
    // At the screen pixel where Qt puts the surface's origin, one image pixel per screen pixel.
    const QPointF at((static_cast<double>(grid.ScreenOriginX()) - origin.x()) / scale,
                     (static_cast<double>(grid.ScreenOriginY()) - origin.y()) / scale);
    painter.drawImage(at, image);
}

} // namespace galaxy
