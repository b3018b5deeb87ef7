#include "widgets/drawing_record.h"

#include <atomic>

namespace galaxy {
namespace {

int screenZoom = 100;

// Generations are unique over all records, so a screen image never takes one record's drawing
// for another's.
std::atomic<std::uint64_t> lastGeneration{0};

} // namespace

void SetScreenZoomForDrawing(int percent) { screenZoom = percent; }
int ScreenZoomForDrawing() { return screenZoom; }
bool ScreenZoomIsFractional() { return screenZoom % 100 != 0; }

TDrawingData& TDrawingRecord::Data()
{
    if (data_.use_count() > 1) {
        data_ = std::make_shared<TDrawingData>(*data_);
    }
    return *data_;
}

void TDrawingRecord::Clear(const QImage& surface)
{
    if (data_.use_count() > 1) {
        data_ = std::make_shared<TDrawingData>();
    } else {
        // Kept capacity: a surface redrawn at every repaint records without allocating.
        data_->ops.clear();
        data_->points.clear();
        data_->texts.clear();
        data_->pictures.clear();
        data_->canvases.clear();
    }
    data_->width = surface.width();
    data_->height = surface.height();
    data_->format = surface.format();
    generation_ = ++lastGeneration;
    valid_ = true;
}

void TDrawingRecord::Flatten(const QImage& surface)
{
    Clear(surface);
    if (surface.isNull()) return;
    TDrawingData& data = *data_;
    TRecordedPicture picture;
    picture.image = surface;  // shared; copied only when the surface is written again
    picture.destRight = picture.srcRight = surface.width();
    picture.destBottom = picture.srcBottom = surface.height();
    picture.forceOpaque = false;
    data.pictures.push_back(std::move(picture));
    TRecordedOp op;
    op.kind = TRecordedOp::Kind::Picture;
    op.index = static_cast<std::uint32_t>(data.pictures.size() - 1);
    data.ops.push_back(op);
}

TRecordedOp& TDrawingRecord::Add(const TRecordedOp& op)
{
    TDrawingData& data = Data();
    data.ops.push_back(op);
    return data.ops.back();
}

} // namespace galaxy
