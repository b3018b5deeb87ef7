#pragma once
// What a canvas has drawn, kept in layout pixels while the screen shows a fractional zoom, so
// that the screen image can be drawn again at the screen's own pixels (widgets/screen_replay.h)
// while the canvas's own 1× image stays exactly what it is at 100 %.
//
// The record holds the canvas's operations since its surface was last known as a whole: cleared
// (a drawing surface's layer), covered all over by one operation, or taken as a picture. Where
// the canvas cannot know what was drawn (raw pixel rows handed out, a bitmap resized or
// assigned), the record starts again from a copy of the 1× image, which the screen then shows
// as blocks: correct, only not finer.
//
// Only a canvas that belongs to the screen records, and only while the zoom is fractional
// (SetScreenZoomForDrawing); at 100, 200 and 300 % nothing is recorded and nothing is spent.

#include <cstdint>
#include <memory>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

namespace galaxy {

struct TRect;

// The zoom the screen shows, for every canvas; ApplyZoom sets it. Recording is on when it is not
// a whole multiple of 100.
void SetScreenZoomForDrawing(int percent);
int ScreenZoomForDrawing();
bool ScreenZoomIsFractional();

struct TRecordedOp {
    enum class Kind : std::uint8_t { Line, Rectangle, Ellipse, Fill, Points, Text, Picture, Canvas };
    Kind kind = Kind::Fill;
    bool solid = false;           // the brush, for shapes
    int penWidth = 1;
    std::uint32_t pen = 0;        // QRgb of the pen (points, text: their colour)
    std::uint32_t brush = 0;      // QRgb of the brush
    int a = 0, b = 0, c = 0, d = 0;  // line: x0 y0 x1 y1; boxes: left top right bottom
    std::uint32_t index = 0;      // into points, texts, pictures or canvases
    std::uint32_t count = 0;      // points
};

struct TDrawingData;

struct TRecordedText {
    QString text;
    QFont font;       // as rendered at 1× (without antialiasing)
    int ascent = 0;   // of the 1× font, in layout pixels
};

// A picture copied in: shown as blocks of its 1× pixels (`dest` and `src` as in CopyRect).
struct TRecordedPicture {
    QImage image;
    int destLeft = 0, destTop = 0, destRight = 0, destBottom = 0;
    int srcLeft = 0, srcTop = 0, srcRight = 0, srcBottom = 0;
    bool forceOpaque = true;
};

// Another canvas's record copied in at (dx, dy), within the clip (layout pixels of this canvas).
struct TRecordedCanvas {
    std::shared_ptr<const TDrawingData> data;
    int dx = 0, dy = 0;
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
};

struct TDrawingData {
    int width = 0;   // of the recorded surface, layout pixels
    int height = 0;
    QImage::Format format = QImage::Format_RGB32;  // of the recorded surface
    std::vector<TRecordedOp> ops;
    std::vector<QPoint> points;
    std::vector<TRecordedText> texts;
    std::vector<TRecordedPicture> pictures;
    std::vector<TRecordedCanvas> canvases;
};

class TDrawingRecord {
public:
    TDrawingRecord() = default;
    TDrawingRecord(const TDrawingRecord&) = delete;
    TDrawingRecord& operator=(const TDrawingRecord&) = delete;

    // Whether the record shows what the surface holds.
    bool Valid() const { return valid_; }
    // The surface is empty (transparent or about to be covered): nothing recorded, valid.
    void Clear(const QImage& surface);
    // The surface changed in a way the record cannot follow.
    void Invalidate() { valid_ = false; }
    // Starts again from a copy of `surface`.
    void Flatten(const QImage& surface);

    // A new operation; its extras (points, texts...) go into Data() before or after.
    TRecordedOp& Add(const TRecordedOp& op);
    TDrawingData& Data();  // for writing: unshared first
    const std::shared_ptr<const TDrawingData> Shared() const { return data_; }
    const TDrawingData* Read() const { return data_.get(); }

    // Counts every Clear and Flatten: a screen image made from an earlier generation is redrawn
    // whole, one of the same generation only from its first operation not yet drawn.
    std::uint64_t Generation() const { return generation_; }

private:
    std::shared_ptr<TDrawingData> data_ = std::make_shared<TDrawingData>();
    std::uint64_t generation_ = 0;
    bool valid_ = false;
};

} // namespace galaxy
