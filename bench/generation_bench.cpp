// Disc generation against its floor (one real draw per cell) and against the plain two-pass
// reading of the algorithm with the standard library's generator.

#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/bench_discs.h"
#include "model/galaxy_model.h"
#include "model/generation.h"
#include "model/generation_reference.h"
#include "basics/random_stream.h"

namespace galaxy {
namespace {

void BM_GenerateGalaxy(benchmark::State& state, int densityPosition, int scalePosition)
{
    auto m = ModelAt(densityPosition, scalePosition);
    RandomStream rng(20240601);
    for (auto _ : state) {
        GenerateGalaxy(*m, rng);
        benchmark::DoNotOptimize(m->starCount);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(m->starCount) + " stars");
}
BENCHMARK_CAPTURE(BM_GenerateGalaxy, start, 130, 330)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GenerateGalaxy, largest, 400, 600)->Unit(benchmark::kMillisecond);

// The standard library's 64-bit Mersenne Twister with its own distributions.
struct StandardSource {
    std::mt19937_64 engine{20240601};
    std::uniform_real_distribution<double> real{0.0, 1.0};
    std::uniform_int_distribution<int> jitter{0, 2};

    double NextReal() { return real(engine); }
    int NextJitter() { return jitter(engine); }
};

void BM_GenerateLiteral(benchmark::State& state, int densityPosition, int scalePosition)
{
    auto m = ModelAt(densityPosition, scalePosition);
    StandardSource source;
    for (auto _ : state) {
        GenerateGalaxyLiteral(*m, source);
        benchmark::DoNotOptimize(m->starCount);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(m->starCount) + " stars");
}
BENCHMARK_CAPTURE(BM_GenerateLiteral, largest, 400, 600)->Unit(benchmark::kMillisecond);

// The floor: one real draw for each of the 11,664,000 cells.
void BM_RandomDraws(benchmark::State& state)
{
    RandomStream rng(20240601);
    for (auto _ : state) {
        double sum = 0.0;
        for (std::int64_t n = 0; n < kLatticeCells; ++n) {
            sum += rng.NextReal();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RandomDraws)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace galaxy
