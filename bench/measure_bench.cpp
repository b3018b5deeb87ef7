// Cost of one measurement: the force sum with its correction at the start disc and at the
// largest disc, against the floor of a bare pass doing one square root and one division per
// star.

#include <cmath>

#include <benchmark/benchmark.h>

#include "bench/bench_discs.h"
#include "measure/force_sum.h"

namespace galaxy {

namespace {

// A press about 10 kpc out, off both axes.
const ProbeState kProbe{ProbeXAt(363), ProbeYAt(230), ProbeRadiusAt(363, 230), 0.0};

void MeasureAt(benchmark::State& state, const GalaxyModel& m)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(MeasureAtProbe(m, kProbe));
    }
    state.SetItemsProcessed(state.iterations() * m.starCount);
}

void BM_MeasureAtProbeStart(benchmark::State& state) { MeasureAt(state, StartDisc()); }
void BM_MeasureAtProbeLargest(benchmark::State& state) { MeasureAt(state, LargestDisc()); }

void BM_ForceSumFloor(benchmark::State& state)
{
    const GalaxyModel& m = LargestDisc();
    for (auto _ : state) {
        double sum = 0;
        const Int3* star = m.starTable.data();
        const Int3* const end = star + m.starCount;
        for (; star != end; ++star) {
            const double dx = star->x * kLatticeLength - kProbe.x;
            const double dy = star->y * kLatticeLength;
            const double dz = star->z * kLatticeLength - kProbe.y;
            const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            sum += kStarGM / (d * d * d);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * m.starCount);
}

const auto* const kStart =
    benchmark::RegisterBenchmark("BM_MeasureAtProbe/start", BM_MeasureAtProbeStart)
        ->Unit(benchmark::kMicrosecond);
const auto* const kLargest =
    benchmark::RegisterBenchmark("BM_MeasureAtProbe/largest", BM_MeasureAtProbeLargest)
        ->Unit(benchmark::kMicrosecond);
const auto* const kFloor =
    benchmark::RegisterBenchmark("BM_ForceSumFloor/largest", BM_ForceSumFloor)
        ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace galaxy
