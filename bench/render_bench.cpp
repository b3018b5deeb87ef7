// The two views end to end, as an event renders them: the 3D render (rotate, background, cube,
// stars into StarView, copy onto the view surface's screen layer) at the start-up view, and the
// face-on view of the largest disc. Compare with BM_RotateProjectFloor/largest and with the
// bare face-on loop, one unchecked pixel write per star.

#include <cstdint>

#include <QImage>

#include <benchmark/benchmark.h>

#include "assets/pictures.h"
#include "bench/bench_discs.h"
#include "model/galaxy_model.h"
#include "widgets/bitmap.h"
#include "widgets/canvas.h"
#include "widgets/controls.h"
#include "widgets/drawing_record.h"
#include "widgets/screen_replay.h"
#include "views/view_geometry.h"
#include "views/view_rendering.h"

namespace galaxy {
namespace {

QImage ScreenLayer()
{
    QImage layer(kViewWidth, kViewHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

void Draw3D(benchmark::State& state, const GalaxyModel& m)
{
    ViewState view;
    TBitmap starView(kViewWidth, kViewHeight);
    BlankStarView(starView);
    QImage layer = ScreenLayer();
    TCanvas paintBox(&layer);
    for (auto _ : state) {
        Draw3DView(m, view, 20, 18, starView, paintBox);
        benchmark::DoNotOptimize(layer.constBits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * m.starCount);
}

void BM_Draw3DViewStart(benchmark::State& state) { Draw3D(state, StartDisc()); }
void BM_Draw3DViewLargest(benchmark::State& state) { Draw3D(state, LargestDisc()); }

void BM_DrawFaceOnViewLargest(benchmark::State& state)
{
    const GalaxyModel& m = LargestDisc();
    QImage layer = ScreenLayer();
    TCanvas canvas(&layer);
    canvas.Font().font = MakeFont(FontSpec{});
    for (auto _ : state) {
        DrawFaceOnView(m, canvas);
        benchmark::DoNotOptimize(layer.constBits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * m.starCount);
}

// A repaint of the face-on view as the view surface makes it at a zoom: the layer cleared, the
// view drawn, and at a fractional zoom the screen image drawn again from the record at the
// screen's pixels (at 100 % the layer is what the screen shows).
void BM_FaceOnRepaintAtZoom(benchmark::State& state)
{
    const int percent = static_cast<int>(state.range(0));
    const GalaxyModel& m = LargestDisc();
    SetScreenZoomForDrawing(percent);
    QImage layer = ScreenLayer();
    TCanvas canvas(&layer);
    canvas.Font().font = MakeFont(FontSpec{});
    TScreenImage screen;
    const TScreenGrid grid(percent, QPoint(8, 8));  // the view's place in the layout
    for (auto _ : state) {
        layer.fill(Qt::transparent);
        canvas.SurfaceCleared();
        DrawFaceOnView(m, canvas);
        if (percent % 100 != 0) {
            benchmark::DoNotOptimize(screen.Update(canvas, grid).constBits());
        }
        benchmark::DoNotOptimize(layer.constBits());
        benchmark::ClobberMemory();
    }
    SetScreenZoomForDrawing(100);
    state.SetItemsProcessed(state.iterations() * m.starCount);
}

void BM_FaceOnFloorLargest(benchmark::State& state)
{
    const GalaxyModel& m = LargestDisc();
    QImage layer = ScreenLayer();
    for (auto _ : state) {
        auto* const bits = reinterpret_cast<std::uint32_t*>(layer.bits());
        const Int3* star = m.starTable.data();
        const Int3* const end = star + m.starCount;
        for (; star != end; ++star) {
            const unsigned x = static_cast<unsigned>(300 + star->x);
            const unsigned y = static_cast<unsigned>(300 - star->z);
            if (x < kViewWidth && y < kViewHeight) bits[y * kViewWidth + x] = 0xFFFFFF00u;
        }
        benchmark::DoNotOptimize(layer.constBits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * m.starCount);
}

// What a fractional step costs the first time a fixed picture is shown: the picture drawn again
// by its own code for the screen (the program keeps it after that). Arg: the picture.
void BM_FixedPictureForScreen(benchmark::State& state)
{
    pictures::ScreenScale scale;
    scale.percent = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const QImage image = DrawPicture(static_cast<Picture>(state.range(0)), scale);
        benchmark::DoNotOptimize(image.constBits());
    }
}

const auto* const kFixedPicture =
    benchmark::RegisterBenchmark("BM_FixedPictureForScreen", BM_FixedPictureForScreen)
        ->ArgsProduct({{static_cast<int>(Picture::MainInfo), static_cast<int>(Picture::FittingChart)},
                       {150, 250}})
        ->Unit(benchmark::kMillisecond);

const auto* const kStart =
    benchmark::RegisterBenchmark("BM_Draw3DView/start", BM_Draw3DViewStart)
        ->Unit(benchmark::kMillisecond);
const auto* const kLargest =
    benchmark::RegisterBenchmark("BM_Draw3DView/largest", BM_Draw3DViewLargest)
        ->Unit(benchmark::kMillisecond);
const auto* const kFaceOn =
    benchmark::RegisterBenchmark("BM_DrawFaceOnView/largest", BM_DrawFaceOnViewLargest)
        ->Unit(benchmark::kMillisecond);
const auto* const kFaceOnZoom =
    benchmark::RegisterBenchmark("BM_FaceOnRepaintAtZoom/largest", BM_FaceOnRepaintAtZoom)
        ->Arg(100)->Arg(150)->Unit(benchmark::kMillisecond);
const auto* const kFaceOnFloor =
    benchmark::RegisterBenchmark("BM_FaceOnFloor/largest", BM_FaceOnFloorLargest)
        ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace galaxy
