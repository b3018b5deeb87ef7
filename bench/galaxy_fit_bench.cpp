// The halo fitted on a galaxy's own visible mass, as a user starts it, complete: the grid,
// ALGLIB's refinement and the reduced χ².
//   BM_GalaxyHaloFit/UGC02953/UpsilonFree  the largest SPARC galaxy (115 points), ρ0, rc and
//                                          Υ_disc fitted, from Υ_disc = 0.5
//   BM_GalaxyHaloFit/UGC02953/UpsilonHeld  the same with Υ_disc held at 0.5
//   BM_GalaxyHaloFit/NGC3198/UpsilonFree   NGC 3198 (43 points), ρ0, rc and Υ_disc fitted
// The curves are read from the program's resources once, outside the timing.

#include <string>

#include <benchmark/benchmark.h>

#include "theory/galaxy_catalogue.h"
#include "theory/galaxy_halo_fit.h"
#include "theory/observed_galaxy_files.h"

namespace galaxy {
namespace {

void BM_GalaxyHaloFit(benchmark::State& state, const char* sparcName, bool upsilonFree)
{
    const ObservedCurve curve = ShippedGalaxyCurve(sparcName);
    for (auto _ : state) {
        GalaxyHaloFit fit = FitGalaxyHalo(curve, kStartDiscUpsilon, upsilonFree);
        benchmark::DoNotOptimize(fit);
        if (!fit.HasResult()) {
            state.SkipWithError("the halo fit found no values");
            break;
        }
    }
    // A label, not a counter: the table's CSV takes only counters that every benchmark has.
    state.SetLabel(std::to_string(curve.points.size()) + " points");
}

const auto* const kLargestFree = benchmark::RegisterBenchmark(
    "BM_GalaxyHaloFit/UGC02953/UpsilonFree", BM_GalaxyHaloFit, "UGC02953", true)
    ->Unit(benchmark::kMillisecond);
const auto* const kLargestHeld = benchmark::RegisterBenchmark(
    "BM_GalaxyHaloFit/UGC02953/UpsilonHeld", BM_GalaxyHaloFit, "UGC02953", false)
    ->Unit(benchmark::kMillisecond);
const auto* const kNgc3198Free = benchmark::RegisterBenchmark(
    "BM_GalaxyHaloFit/NGC3198/UpsilonFree", BM_GalaxyHaloFit, "NGC3198", true)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace galaxy
