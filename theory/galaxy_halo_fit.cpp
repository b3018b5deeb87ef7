#include "theory/galaxy_halo_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <interpolation.h>

#include "basics/run_error.h"

namespace galaxy {

namespace {

// The grid: 40 values of rc over its factor of 500 lie 17 % apart, 15 of Υ_disc over 0.1..1.5 lie
// 0.1 apart. Close enough that the refinement starts in the right valley (the valleys of the
// profile over Υ are wider than that), coarse enough that the profile's 15 fits stay within a
// few milliseconds for the largest galaxy.
constexpr int kCoreGridSize = 40;
constexpr int kUpsilonGridSize = 15;

// Levenberg–Marquardt as in theory/curve_fit.cpp: numerical derivatives with this step, ended by
// a step below kStepTolerance in the parameters (lg ρ0, lg rc, Υ_disc, all of order 1).
constexpr double kDiffStep = 1e-6;
constexpr double kStepTolerance = 1e-9;
// The profile over Υ_disc only has to tell its valleys apart; the polish that follows ends on
// kStepTolerance.
constexpr double kProfileTolerance = 1e-4;
constexpr int kMaxIterations = 400;
// A parameter closer than this to a bound (in its own units above) sits on it.
constexpr double kOnBound = 1e-6;

const double kLgMinDensity = std::log10(kMinHaloDensity);
const double kLgMaxDensity = std::log10(kMaxHaloDensity);
const double kLgMinCore = std::log10(kGalaxyMinCoreKpc);
const double kLgMaxCore = std::log10(kGalaxyMaxCoreKpc);

double SignedSquare(double v) { return std::fabs(v) * v; }

// v_halo² in (km/s)² for ρ0 in M☉/pc³ and rc in kpc at R in m.
double HaloSquared(double densitySolar, double coreKpc, double radius)
{
    const HaloParameters h = HaloParametersFromValues(densitySolar, coreKpc);
    const double v = HaloSpeed(h.density, h.coreMetres, radius) / 1000.0;
    return v * v;
}

// One point as the model needs it.
struct Row {
    double radius;      // m
    double gas;         // |Vgas|·Vgas, (km/s)²
    double disc;        // |Vdisk|·Vdisk at Υ = 1
    double bulge;       // |Vbul|·Vbul at Υ = 1
    double speed;       // km/s
    double weight;      // 1/errV
};

std::vector<Row> Rows(const ObservedCurve& curve)
{
    std::vector<Row> rows;
    rows.reserve(curve.points.size());
    for (const ObservedPoint& p : curve.points) {
        rows.push_back({ObservedRadiusMetres(p), SignedSquare(p.gasKmPerS),
                        SignedSquare(p.discKmPerS), SignedSquare(p.bulgeKmPerS), p.speedKmPerS,
                        1.0 / p.errorKmPerS});
    }
    return rows;
}

double ModelSpeed(double visibleSquared, double haloSquared)
{
    return std::sqrt(std::fmax(visibleSquared + haloSquared, 0.0));
}

// --- ALGLIB's side: x = (R, gas, disc, bulge, Υ_bulge·bulge + gas), c = (lg ρ0, lg rc[, Υ_disc]).
// The second model keeps Υ_disc in x[5] when it is not fitted.

struct Fixed {
    double discUpsilon;
};

void HaloModel(const alglib::real_1d_array& c, const alglib::real_1d_array& x, double& f,
               void* fixed)
{
    // ALGLIB keeps evaluations inside the box; the clamps only keep a rounding at a bound from
    // reaching HaloSpeed's assertions.
    const double density = std::pow(10.0, std::clamp(c[0], kLgMinDensity, kLgMaxDensity));
    const double core = std::pow(10.0, std::clamp(c[1], kLgMinCore, kLgMaxCore));
    const double upsilon = fixed != nullptr ? static_cast<const Fixed*>(fixed)->discUpsilon
                                            : std::clamp(c[2], kMinDiscUpsilon, kMaxDiscUpsilon);
    f = ModelSpeed(x[4] + upsilon * x[2], HaloSquared(density, core, x[0]));
}

struct Refined {
    bool converged = false;
    double c[3] = {};
    double chi = 0.0;  // where the caller needs it
};

Refined Refine(const std::vector<Row>& rows, double bulgeUpsilon, const double* start,
               const double* lower, const double* upper, int parameters, Fixed* fixed,
               double tolerance = kStepTolerance)
{
    Refined out;
    try {
        const auto n = static_cast<alglib::ae_int_t>(rows.size());
        alglib::real_2d_array x;
        x.setlength(n, 5);
        alglib::real_1d_array y;
        alglib::real_1d_array w;
        y.setlength(n);
        w.setlength(n);
        for (alglib::ae_int_t i = 0; i < n; ++i) {
            const Row& r = rows[static_cast<std::size_t>(i)];
            x[i][0] = r.radius;
            x[i][1] = r.gas;
            x[i][2] = r.disc;
            x[i][3] = r.bulge;
            x[i][4] = r.gas + bulgeUpsilon * r.bulge;
            y[i] = r.speed;
            w[i] = r.weight;
        }
        alglib::real_1d_array c;
        alglib::real_1d_array lo;
        alglib::real_1d_array hi;
        c.setlength(parameters);
        lo.setlength(parameters);
        hi.setlength(parameters);
        for (int k = 0; k < parameters; ++k) {
            c[k] = std::clamp(start[k], lower[k], upper[k]);
            lo[k] = lower[k];
            hi[k] = upper[k];
        }
        alglib::lsfitstate state;
        alglib::lsfitcreatewf(x, y, w, c, kDiffStep, state);
        alglib::lsfitsetbc(state, lo, hi);
        alglib::lsfitsetcond(state, tolerance, kMaxIterations);
        alglib::lsfitfit(state, HaloModel, nullptr, fixed);

        alglib::ae_int_t info = 0;
        alglib::lsfitreport report;
        alglib::lsfitresults(state, info, c, report);
        // 5: the iterations ran out before the step fell below the tolerance.
        out.converged = info > 0 && info != 5;
        for (int k = 0; k < parameters; ++k) {
            out.converged = out.converged && std::isfinite(c[k]);
            out.c[k] = std::clamp(c[k], lower[k], upper[k]);
        }
    } catch (const alglib::ap_error&) {
        out.converged = false;
    }
    return out;
}

double ChiSquare(const std::vector<Row>& rows, double densitySolar, double coreKpc,
                 double discUpsilon, double bulgeUpsilon)
{
    double sum = 0.0;
    for (const Row& r : rows) {
        const double visible = r.gas + discUpsilon * r.disc + bulgeUpsilon * r.bulge;
        const double d =
            r.weight * (r.speed - ModelSpeed(visible, HaloSquared(densitySolar, coreKpc, r.radius)));
        sum += d * d;
    }
    return sum;
}

// A start of the refinement: lg ρ0, lg rc, Υ_disc and the χ² there.
struct Start {
    double c[3];
    double chi;
};

// The grid, one best start per Υ_disc of its Υ grid (one Υ when held). For fixed rc and Υ_disc
// the halo's v_h² = ρ0·h(R) enters linearly in v², not in v: ρ0 comes from the linearised
// problem, v − model ≈ (v² − model²)/2v, weighted by 1/errV and solved in closed form, and each
// grid point is judged by its true χ². Speeds below 1 km/s count as 1 km/s there, so that a
// point at rest cannot take all the weight.
std::vector<Start> GridStarts(const std::vector<Row>& rows, bool fitDiscUpsilon,
                              double heldUpsilon, double bulgeUpsilon)
{
    const std::size_t n = rows.size();
    std::vector<double> h(n);
    std::vector<double> u(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double v = std::max(std::fabs(rows[i].speed), 1.0);
        u[i] = rows[i].weight * rows[i].weight / (4.0 * v * v);
    }
    const int upsilonSteps = fitDiscUpsilon ? kUpsilonGridSize : 1;
    std::vector<Start> best(static_cast<std::size_t>(upsilonSteps),
                            Start{{kLgMinDensity, kLgMinCore, heldUpsilon}, HUGE_VAL});
    for (int k = 0; k < kCoreGridSize; ++k) {
        const double lgCore = kLgMinCore + (kLgMaxCore - kLgMinCore) * k / (kCoreGridSize - 1);
        const double core = std::pow(10.0, lgCore);
        for (std::size_t i = 0; i < n; ++i) {
            h[i] = HaloSquared(1.0, core, rows[i].radius);
        }
        for (int j = 0; j < upsilonSteps; ++j) {
            const double upsilon =
                fitDiscUpsilon ? kMinDiscUpsilon + (kMaxDiscUpsilon - kMinDiscUpsilon) * j /
                                                       (kUpsilonGridSize - 1)
                               : heldUpsilon;
            double uhh = 0.0;
            double uhr = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                const double visible =
                    rows[i].gas + upsilon * rows[i].disc + bulgeUpsilon * rows[i].bulge;
                uhh += u[i] * h[i] * h[i];
                uhr += u[i] * h[i] * (rows[i].speed * rows[i].speed - visible);
            }
            const double density = std::clamp(uhh > 0.0 ? uhr / uhh : kMinHaloDensity,
                                              kMinHaloDensity, kMaxHaloDensity);
            double chi = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                const double visible =
                    rows[i].gas + upsilon * rows[i].disc + bulgeUpsilon * rows[i].bulge;
                const double d = rows[i].weight * (rows[i].speed - ModelSpeed(visible, density * h[i]));
                chi += d * d;
            }
            Start& b = best[static_cast<std::size_t>(j)];
            if (chi < b.chi) b = Start{{std::log10(density), lgCore, upsilon}, chi};
        }
    }
    return best;
}

} // namespace

double GalaxyModelSpeed(const ObservedPoint& point, double densitySolar, double coreKpc,
                        double discUpsilon, double bulgeUpsilon)
{
    RequireFiniteFrom(densitySolar, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "die Dichte ρ0 des Halos (M☉/pc³)"));
    RequireFinitePositive(coreKpc,
                          GALAXY_TEXT_NOOP("ValueQuantity", "den Kernradius rc des Halos (kpc)"));
    return ModelSpeed(VisibleSpeedSquared(point, discUpsilon, bulgeUpsilon),
                      HaloSquared(densitySolar, coreKpc, ObservedRadiusMetres(point)));
}

double GalaxyReducedChiSquare(const ObservedCurve& curve, double densitySolar, double coreKpc,
                              double discUpsilon, double bulgeUpsilon, int freeParameters)
{
    RequireFiniteFrom(densitySolar, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "die Dichte ρ0 des Halos (M☉/pc³)"));
    RequireFinitePositive(coreKpc,
                          GALAXY_TEXT_NOOP("ValueQuantity", "den Kernradius rc des Halos (kpc)"));
    RequireFiniteFrom(discUpsilon, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "das Masse-Leuchtkraft-Verhältnis der Scheibe"));
    RequireFiniteFrom(bulgeUpsilon, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "das Masse-Leuchtkraft-Verhältnis des Bulges"));
    RequireWithin(freeParameters, 0.0, static_cast<double>(curve.points.size()) - 1.0,
                  GALAXY_TEXT_NOOP("ValueQuantity", "die Zahl der angepassten Parameter"));
    return ChiSquare(Rows(curve), densitySolar, coreKpc, discUpsilon, bulgeUpsilon) /
           static_cast<double>(curve.points.size() - static_cast<std::size_t>(freeParameters));
}

GalaxyHaloFit FitGalaxyHalo(const ObservedCurve& curve, double discUpsilon, bool fitDiscUpsilon,
                            double bulgeUpsilon)
{
    RequireFiniteFrom(discUpsilon, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "das Masse-Leuchtkraft-Verhältnis der Scheibe"));
    RequireFiniteFrom(bulgeUpsilon, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "das Masse-Leuchtkraft-Verhältnis des Bulges"));
    GalaxyHaloFit fit;
    fit.upsilonFitted = fitDiscUpsilon;
    fit.bulgeUpsilon = bulgeUpsilon;
    fit.discUpsilon = fitDiscUpsilon ? std::clamp(discUpsilon, kMinDiscUpsilon, kMaxDiscUpsilon)
                                     : discUpsilon;
    const int parameters = fitDiscUpsilon ? 3 : 2;
    const std::vector<Row> rows = Rows(curve);
    const std::size_t n = rows.size();
    fit.usedPoints = static_cast<int>(n);
    if (n < static_cast<std::size_t>(parameters) + 1) {
        fit.stop = GalaxyFitStop::TooFewPoints;
        return fit;
    }

    const std::vector<Start> starts = GridStarts(rows, fitDiscUpsilon, fit.discUpsilon, bulgeUpsilon);
    const double lower[3] = {kLgMinDensity, kLgMinCore, kMinDiscUpsilon};
    const double upper[3] = {kLgMaxDensity, kLgMaxCore, kMaxDiscUpsilon};
    Refined r;
    if (!fitDiscUpsilon) {
        Fixed fixed{fit.discUpsilon};
        r = Refine(rows, bulgeUpsilon, starts.front().c, lower, upper, 2, &fixed);
    } else {
        // The χ² profile over Υ_disc: at each Υ of the grid the best halo for that Υ (a fit of
        // ρ0 and rc alone). The profile can have two valleys, the stars doing the work in one and
        // the halo in the other; a search of all three parameters from one start walks into the
        // valley nearest to it. Each valley of the profile is then polished with Υ free, and the
        // lowest χ² wins.
        std::vector<Refined> profile(starts.size());
        for (std::size_t j = 0; j < starts.size(); ++j) {
            Fixed fixed{starts[j].c[2]};
            profile[j] =
                Refine(rows, bulgeUpsilon, starts[j].c, lower, upper, 2, &fixed, kProfileTolerance);
            profile[j].c[2] = starts[j].c[2];
            profile[j].chi = profile[j].converged
                                 ? ChiSquare(rows, std::pow(10.0, profile[j].c[0]),
                                             std::pow(10.0, profile[j].c[1]), profile[j].c[2],
                                             bulgeUpsilon)
                                 : HUGE_VAL;
        }
        r.chi = HUGE_VAL;
        for (std::size_t j = 0; j < profile.size(); ++j) {
            const bool valley = profile[j].converged &&
                                (j == 0 || profile[j].chi <= profile[j - 1].chi) &&
                                (j + 1 == profile.size() || profile[j].chi <= profile[j + 1].chi);
            if (!valley) continue;
            Refined polished = Refine(rows, bulgeUpsilon, profile[j].c, lower, upper, 3, nullptr);
            if (!polished.converged) continue;
            polished.chi = ChiSquare(rows, std::pow(10.0, polished.c[0]),
                                     std::pow(10.0, polished.c[1]), polished.c[2], bulgeUpsilon);
            if (polished.chi < r.chi) r = polished;
        }
    }
    if (!r.converged) {
        fit.stop = GalaxyFitStop::NoConvergence;
        return fit;
    }
    const auto bound = [&](int k) {
        return r.c[k] - lower[k] < kOnBound    ? FitBound::AtLowest
               : upper[k] - r.c[k] < kOnBound ? FitBound::AtHighest
                                              : FitBound::Inside;
    };
    fit.densityBound = bound(0);
    fit.coreBound = bound(1);
    fit.upsilonBound = fitDiscUpsilon ? bound(2) : FitBound::Inside;
    const bool onBound = fit.densityBound != FitBound::Inside ||
                         fit.coreBound != FitBound::Inside || fit.upsilonBound != FitBound::Inside;
    fit.stop = onBound ? GalaxyFitStop::OnBound : GalaxyFitStop::Converged;
    fit.densitySolar = std::clamp(std::pow(10.0, r.c[0]), kMinHaloDensity, kMaxHaloDensity);
    fit.coreKpc = std::clamp(std::pow(10.0, r.c[1]), kGalaxyMinCoreKpc, kGalaxyMaxCoreKpc);
    if (fitDiscUpsilon) {
        fit.discUpsilon = r.c[2];
    }
    fit.reducedChiSquare = ChiSquare(rows, fit.densitySolar, fit.coreKpc, fit.discUpsilon, bulgeUpsilon) /
                           static_cast<double>(n - static_cast<std::size_t>(parameters));
    return fit;
}

} // namespace galaxy
