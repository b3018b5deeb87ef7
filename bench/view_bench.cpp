// Cost of turning and projecting the largest disc: the fused floor (one pass doing rotate,
// project and one pixel write per star) against the two passes the 3D render makes through
// RotateStars and PlotStars.

#include <cstdint>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bench_discs.h"
#include "model/galaxy_model.h"
#include "views/view_geometry.h"

namespace galaxy {

namespace {

constexpr int kViewWidth = 600;
constexpr int kViewHeight = 601;
constexpr std::uint32_t kYellow = 0x0000FFFF;

// The start-up view: sliders at 20 and 18.
const double kAngleX = 20 * std::numbers::pi / 180;
const double kAngleY = -18 * std::numbers::pi / 180;

void BM_RotateProjectFloor(benchmark::State& state)
{
    const GalaxyModel& m = LargestDisc();
    std::vector<std::uint32_t> pixels(std::size_t{kViewWidth} * kViewHeight);
    for (auto _ : state) {
        const ViewRotation rotation(kAngleX, kAngleY, 0);
        const Int3* star = m.displayStars.data();
        const Int3* const end = star + m.starCount;
        std::uint32_t* const bits = pixels.data();
        for (; star != end; ++star) {
            const Pixel s = ProjectPoint(rotation.Apply(*star), 1);
            if (static_cast<std::uint32_t>(s.x) < kViewWidth &&
                static_cast<std::uint32_t>(s.y) < kViewHeight) {
                bits[s.y * kViewWidth + s.x] = kYellow;
            }
        }
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * m.starCount);
}

void BM_RotateStars(benchmark::State& state)
{
    const GalaxyModel& m = LargestDisc();
    ViewState view;
    for (auto _ : state) {
        RotateStars(m, view, kAngleX, kAngleY, 0);
        benchmark::DoNotOptimize(view.projectedStars.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * m.starCount);
}

void BM_RotateThenPlot(benchmark::State& state)
{
    const GalaxyModel& m = LargestDisc();
    ViewState view;
    std::vector<std::uint32_t> pixels(std::size_t{kViewWidth} * kViewHeight);
    for (auto _ : state) {
        RotateStars(m, view, kAngleX, kAngleY, 0);
        PlotStars(view, m.starCount, view.viewZoom, pixels.data(), kViewWidth * 4, kViewWidth,
                  kViewHeight, kYellow);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * m.starCount);
}

const auto* const kFloor =
    benchmark::RegisterBenchmark("BM_RotateProjectFloor/largest", BM_RotateProjectFloor)
        ->Unit(benchmark::kMillisecond);
const auto* const kRotate =
    benchmark::RegisterBenchmark("BM_RotateStars/largest", BM_RotateStars)
        ->Unit(benchmark::kMillisecond);
const auto* const kTwoPass =
    benchmark::RegisterBenchmark("BM_RotateThenPlot/largest", BM_RotateThenPlot)
        ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace galaxy
