#pragma once
// A least-squares search for a galaxy's halo written independently of the program: its own
// constants and halo formula, a dense grid and a Nelder–Mead simplex, nothing of
// theory/galaxy_halo_fit.cpp. The halo: v_h² = 4πG·ρ0·rc²·(1 − (rc/R)·arctan(R/rc)) (Begeman,
// Broeils & Sanders 1991); v_bar² = |Vgas|·Vgas + Υ_disc·|Vdisk|·Vdisk + 0.7·|Vbul|·Vbul.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "theory/observed_curve.h"

namespace galaxy::own {

constexpr double kG = 6.674e-11;
constexpr double kSun = 1.98841e30;        // kg
constexpr double kParsec = 3.08577e16;     // m
constexpr double kKpc = 3.08577e19;        // m
constexpr double kBulgeUpsilon = 0.7;

// The box of the search: lg ρ0 (M☉/pc³), lg rc (kpc), Υ_disc.
constexpr std::array<double, 3> kLow{-3.0, -1.0, 0.1};
inline const std::array<double, 3> kHigh{0.0, std::log10(50.0), 1.5};

inline double OwnHaloSquared(double densitySolar, double coreKpc, double radiusKpc)
{
    const double rho = densitySolar * kSun / (kParsec * kParsec * kParsec);
    const double rc = coreKpc * kKpc;
    const double r = radiusKpc * kKpc;
    const double v2 = 4.0 * std::numbers::pi * kG * rho * rc * rc * (1.0 - rc / r * std::atan(r / rc));
    return v2 / 1e6;  // (km/s)²
}

inline double OwnChiSquare(const ObservedCurve& curve, double lgDensity, double lgCore, double upsilon)
{
    const double density = std::pow(10.0, lgDensity);
    const double core = std::pow(10.0, lgCore);
    double sum = 0.0;
    for (const ObservedPoint& p : curve.points) {
        const double visible = std::fabs(p.gasKmPerS) * p.gasKmPerS +
                               upsilon * std::fabs(p.discKmPerS) * p.discKmPerS +
                               kBulgeUpsilon * std::fabs(p.bulgeKmPerS) * p.bulgeKmPerS;
        const double model =
            std::sqrt(std::max(0.0, visible + OwnHaloSquared(density, core, p.radiusKpc)));
        const double d = (p.speedKmPerS - model) / p.errorKmPerS;
        sum += d * d;
    }
    return sum;
}

// (lg ρ0, lg rc, Υ_disc) and χ² there.
struct Best {
    std::array<double, 3> c;
    double chi;
};

// Nelder–Mead over the first `dims` of c (the rest held), kept inside the box by clamping, until
// the simplex is smaller than 1e-10.
inline Best Simplex(const ObservedCurve& curve, std::array<double, 3> start, int dims)
{
    const auto clamped = [](std::array<double, 3> c) {
        for (int k = 0; k < 3; ++k) c[k] = std::clamp(c[k], kLow[k], kHigh[k]);
        return c;
    };
    const auto cost = [&](const std::array<double, 3>& c) {
        const auto b = clamped(c);
        return OwnChiSquare(curve, b[0], b[1], b[2]);
    };
    const int m = dims + 1;
    std::vector<std::array<double, 3>> s(static_cast<std::size_t>(m), start);
    for (int k = 0; k < dims; ++k) s[static_cast<std::size_t>(k + 1)][k] += 0.02;
    std::vector<double> f(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) f[i] = cost(s[i]);
    std::vector<int> order(static_cast<std::size_t>(m));
    for (int iteration = 0; iteration < 50000; ++iteration) {
        for (int i = 0; i < m; ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](int a, int b) { return f[a] < f[b]; });
        const int w = order[static_cast<std::size_t>(m - 1)];
        const auto& b = s[order[0]];
        double size = 0.0;
        for (int i = 1; i < m; ++i) {
            for (int k = 0; k < dims; ++k) size = std::max(size, std::fabs(s[order[i]][k] - b[k]));
        }
        if (size < 1e-10) break;
        std::array<double, 3> centre = start;
        for (int k = 0; k < dims; ++k) {
            centre[k] = 0.0;
            for (int i = 0; i < m - 1; ++i) centre[k] += s[order[i]][k] / (m - 1);
        }
        const auto along = [&](double t) {
            std::array<double, 3> p = start;
            for (int k = 0; k < dims; ++k) p[k] = centre[k] + t * (s[w][k] - centre[k]);
            return p;
        };
        const auto reflected = along(-1.0);
        const double fr = cost(reflected);
        if (fr < f[order[0]]) {
            const auto expanded = along(-2.0);
            const double fe = cost(expanded);
            s[w] = fe < fr ? expanded : reflected;
            f[w] = std::min(fe, fr);
        } else if (fr < f[order[static_cast<std::size_t>(m - 2)]]) {
            s[w] = reflected;
            f[w] = fr;
        } else {
            const auto contracted = along(0.5);
            const double fc = cost(contracted);
            if (fc < f[w]) {
                s[w] = contracted;
                f[w] = fc;
            } else {  // shrink towards the best
                for (int i = 1; i < m; ++i) {
                    auto& p = s[order[i]];
                    for (int k = 0; k < dims; ++k) p[k] = (p[k] + b[k]) / 2;
                    f[order[i]] = cost(p);
                }
            }
        }
    }
    const auto at = static_cast<std::size_t>(std::min_element(f.begin(), f.end()) - f.begin());
    return {clamped(s[at]), f[at]};
}

// The best halo at Υ_disc held: a 121 × 121 grid over lg ρ0 and lg rc, then the simplex from its
// best point.
inline Best OwnFit(const ObservedCurve& curve, double upsilon)
{
    Best grid{{kLow[0], kLow[1], upsilon}, HUGE_VAL};
    for (int i = 0; i <= 120; ++i) {
        for (int j = 0; j <= 120; ++j) {
            const std::array<double, 3> c{kLow[0] + (kHigh[0] - kLow[0]) * i / 120.0,
                                          kLow[1] + (kHigh[1] - kLow[1]) * j / 120.0, upsilon};
            const double chi = OwnChiSquare(curve, c[0], c[1], c[2]);
            if (chi < grid.chi) grid = {c, chi};
        }
    }
    return Simplex(curve, grid.c, 2);
}

// The best halo and Υ_disc: a dense grid of 57 × 61 × 61 over Υ_disc, lg ρ0 and lg rc, then the
// simplex in all three from the best grid point of each Υ that is a valley of the grid's
// profile over Υ; the lowest wins.
inline Best OwnFitWithUpsilon(const ObservedCurve& curve)
{
    constexpr int kUpsilons = 57;  // 0.025 apart, a quarter of the spacing of the program's grid
    std::vector<Best> profile;
    for (int u = 0; u < kUpsilons; ++u) {
        const double upsilon = kLow[2] + (kHigh[2] - kLow[2]) * u / (kUpsilons - 1);
        Best b{{kLow[0], kLow[1], upsilon}, HUGE_VAL};
        for (int i = 0; i <= 60; ++i) {
            for (int j = 0; j <= 60; ++j) {
                const std::array<double, 3> c{kLow[0] + (kHigh[0] - kLow[0]) * i / 60.0,
                                              kLow[1] + (kHigh[1] - kLow[1]) * j / 60.0, upsilon};
                const double chi = OwnChiSquare(curve, c[0], c[1], c[2]);
                if (chi < b.chi) b = {c, chi};
            }
        }
        profile.push_back(b);
    }
    Best best{{}, HUGE_VAL};
    for (std::size_t u = 0; u < profile.size(); ++u) {
        const bool valley = (u == 0 || profile[u].chi <= profile[u - 1].chi) &&
                            (u + 1 == profile.size() || profile[u].chi <= profile[u + 1].chi);
        if (!valley) continue;
        const Best b = Simplex(curve, profile[u].c, 3);
        if (b.chi < best.chi) best = b;
    }
    return best;
}

} // namespace galaxy::own
