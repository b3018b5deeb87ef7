// Cost of turning and projecting the largest disc: the fused floor (one pass doing rotate,
// project and one pixel write per star) against the two passes the 3D render makes through
// RotateStars and PlotStars.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "model/galaxy_model.h"
#include "views/view_geometry.h"

namespace galaxy {

// The model's constructor is not part of the library yet on this branch; until it is, this
// stand-in gives the tables their fixed size. Weak, so that a real definition wins.
#if !__has_include("model/galaxy_model.cpp")
[[gnu::weak]] GalaxyModel::GalaxyModel()
    : starTable(static_cast<std::size_t>(kStarCapacity)),
      displayStars(static_cast<std::size_t>(kStarCapacity))
{
}
#endif

namespace {

constexpr std::int32_t kLargestDiscStars = 266460;  // expected at 4.00 kg/m^2 and 6.00 kpc
constexpr int kViewWidth = 600;
constexpr int kViewHeight = 601;
constexpr std::uint32_t kYellow = 0x0000FFFF;

// Deterministic 64-bit stream for the stand-in disc (splitmix64).
class SplitMix {
public:
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_ = 0x5EEDu;
};

// Stands in for a generated disc of the largest size until the generator can be called here:
// lattice cells drawn with an exponential fall-off in radius (scale 54 cells, centre saturated)
// and height (2.304 cells), in the generator's order (x, then y, then z), then scaled to
// display units with a jitter of -1, 0 or +1 per axis.
void FillStandInDisc(GalaxyModel& m, std::int32_t count)
{
    SplitMix random;
    std::vector<Int3> cells;
    cells.reserve(static_cast<std::size_t>(count));
    while (cells.size() < static_cast<std::size_t>(count)) {
        const int x = random.Below(540) - 269;
        const int y = random.Below(39) - 19;
        const int z = random.Below(540) - 269;
        const double r = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
        if (r > 270.0) continue;
        const double p = 3.387 * std::exp(-r / 54.0) * std::exp(-std::abs(y) / 2.304);
        if (random.Uniform() < p) cells.push_back({x, y, z});
    }
    std::sort(cells.begin(), cells.end(), [](const Int3& a, const Int3& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    });
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto display = [&](int v) {
            return static_cast<std::int32_t>(std::nearbyint(v * 0.6666)) + random.Below(3) - 1;
        };
        m.displayStars[i] = {display(cells[i].x), display(cells[i].y), display(cells[i].z)};
        m.starTable[i] = cells[i];
    }
    m.starCount = count;
}

const GalaxyModel& LargestDisc()
{
    static const GalaxyModel model = [] {
        GalaxyModel m;
        FillStandInDisc(m, kLargestDiscStars);
        return m;
    }();
    return model;
}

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
