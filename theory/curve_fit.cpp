#include "theory/curve_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include <interpolation.h>

#include "basics/rounding.h"
#include "basics/run_error.h"

namespace galaxy {

namespace {

// The grids run over the logarithm of the nonlinear parameter: a spans a factor of 600, rc one
// of 40, and a curve's shape changes by the ratio, not the difference. 40 values of a lie 17.8 %
// apart, 32 of rc 12.6 %: close enough that the refinement starts in the right valley, coarse
// enough that the grid stays a small part of the fit's time.
constexpr int kDiscGridSize = 40;
constexpr int kHaloGridSize = 32;
// The disc's grid, which only chooses the start, looks at no more than this many points, spread
// evenly over the radii: each of its values costs a Bessel bracket per point, and a full log of
// 500 measurements would make it take longer than the refinement on all of them. The valleys
// are features of the curve's shape over the whole range of radii, which 100 points spread
// over it show as well as 500 do; the refinement then uses every point.
constexpr std::size_t kDiscGridPoints = 100;

// Levenberg–Marquardt on numerical derivatives: the step of the differences, and the end of the
// search once a step is below kStepTolerance (both in the parameters' own units, which are all
// of order 1: Σ0 in kg/m², the logarithms of a, ρ0 and rc). kMaxIterations bounds a search
// that would otherwise crawl along a flat valley; a search it ends (ALGLIB's code 5) has not
// converged and is reported so (FitEnd::NoConvergence).
constexpr double kDiffStep = 1e-6;
constexpr double kStepTolerance = 1e-8;
constexpr int kMaxIterations = 200;
// A parameter this close to a bound of its box, as a fraction of the box's width, ended on it:
// ALGLIB's box-constrained steps stop exactly on a bound, and a true minimum inside lies many
// step tolerances away.
constexpr double kOnBoundFraction = 1e-6;

constexpr double kMaxSqrtSigma0 = 2.0;  // √kFitMaxSigma0
const double kLgMinScale = std::log10(kFitMinScaleKpc);
const double kLgMaxScale = std::log10(kFitMaxScaleKpc);
const double kLgMinDensity = std::log10(kMinHaloDensity);
const double kLgMaxDensity = std::log10(kMaxHaloDensity);
const double kLgMinCore = std::log10(kMinHaloCoreKpc);
const double kLgMaxCore = std::log10(kMaxHaloCoreKpc);

// The points that can enter a fit (see the header).
std::vector<FitPoint> UsablePoints(std::span<const FitPoint> points, bool needErrors)
{
    std::vector<FitPoint> usable;
    usable.reserve(points.size());
    for (const FitPoint& p : points) {
        const bool radiusOk = p.radius > 0.0 && std::isfinite(p.radius);
        const bool errorOk = !needErrors || (p.error > 0.0 && std::isfinite(p.error));
        if (radiusOk && std::isfinite(p.speed) && errorOk) {
            usable.push_back(p);
        }
    }
    return usable;
}

int NearestPosition(double position, int lowest, int highest)
{
    // Clamped before rounding, so that no value can overflow the rounding.
    return Nearest(std::clamp(position, static_cast<double>(lowest), static_cast<double>(highest)));
}

// The disc's speed in km/s with a in kpc, converted as CurveParametersFromSliders does.
double DiscKmPerS(double sigma0, double scaleKpc, double radius)
{
    return DiscSpeed(sigma0, scaleKpc * kScaleMetresPerKpc, radius) / 1000.0;
}

// The halo's v² in (km/s)² for ρ0 in M☉/pc³ and rc in kpc.
double HaloSquared(double densitySolar, double coreKpc, double radius)
{
    const HaloParameters h = HaloParametersFromValues(densitySolar, coreKpc);
    const double v = HaloSpeed(h.density, h.coreMetres, radius) / 1000.0;
    return v * v;
}

// --- ALGLIB's side. Its models see one row of x per point and the parameters c.

// ALGLIB keeps every evaluation inside the box constraints; the clamps only make sure that no
// rounding at a bound can ever hand DiscSpeed or HaloSpeed a value they assert against.

// c = (Σ0, lg a); x = (R).
void DiscModel(const alglib::real_1d_array& c, const alglib::real_1d_array& x, double& f, void*)
{
    const double sigma0 = std::clamp(c[0], 0.0, kFitMaxSigma0);
    const double lgScale = std::clamp(c[1], kLgMinScale, kLgMaxScale);
    f = DiscKmPerS(sigma0, std::pow(10.0, lgScale), x[0]);
}

// c = (lg ρ0, lg rc); x = (R, v_disc² in (km/s)²).
void TotalModel(const alglib::real_1d_array& c, const alglib::real_1d_array& x, double& f, void*)
{
    const double lgDensity = std::clamp(c[0], kLgMinDensity, kLgMaxDensity);
    const double lgCore = std::clamp(c[1], kLgMinCore, kLgMaxCore);
    f = std::sqrt(x[1] + HaloSquared(std::pow(10.0, lgDensity), std::pow(10.0, lgCore), x[0]));
}

struct Box {
    double lower0, upper0, lower1, upper1;
};

struct Refined {
    bool converged = false;
    double c0 = 0.0;
    double c1 = 0.0;
    FitBound bound0 = FitBound::Inside;
    FitBound bound1 = FitBound::Inside;

    FitEnd End() const
    {
        if (!converged) return FitEnd::NoConvergence;
        return bound0 == FitBound::Inside && bound1 == FitBound::Inside ? FitEnd::Converged
                                                                        : FitEnd::OnBound;
    }
};

// A fitted logarithm back as its value. A fit that ends on an end of its box ends exactly on that
// end's logarithm, and then gives that end itself: 10 to the power of lg(x) need not be x again
// in the last bit (MinGW's pow is not correctly rounded, glibc's is), and a value on a bound must
// be the same on every system, for the message that names the bound and in a saved lesson.
double FromLg(double lg, double lgLowest, double lgHighest, double lowest, double highest)
{
    if (lg <= lgLowest) return lowest;
    if (lg >= lgHighest) return highest;
    return std::clamp(std::pow(10.0, lg), lowest, highest);
}

FitBound BoundOf(double value, double lower, double upper)
{
    const double near = kOnBoundFraction * (upper - lower);
    if (value <= lower + near) return FitBound::AtLowest;
    if (value >= upper - near) return FitBound::AtHighest;
    return FitBound::Inside;
}

using Model = void (*)(const alglib::real_1d_array&, const alglib::real_1d_array&, double&, void*);

// Box-constrained Levenberg–Marquardt of a two-parameter model from (start0, start1). x holds
// one row per point, y the speeds, weights (if not empty) the factor of each residual. ALGLIB
// reports trouble with the problem itself by throwing ap_error; that is a failed fit too.
Refined Refine(const alglib::real_2d_array& x, const alglib::real_1d_array& y,
               const alglib::real_1d_array* weights, double start0, double start1,
               const Box& box, Model model)
{
    Refined out;
    try {
        alglib::real_1d_array c;
        c.setlength(2);
        // A start that is no number begins at the lower bound.
        c[0] = std::isnan(start0) ? box.lower0 : std::clamp(start0, box.lower0, box.upper0);
        c[1] = std::isnan(start1) ? box.lower1 : std::clamp(start1, box.lower1, box.upper1);
        alglib::real_1d_array lower;
        alglib::real_1d_array upper;
        lower.setlength(2);
        upper.setlength(2);
        lower[0] = box.lower0;
        lower[1] = box.lower1;
        upper[0] = box.upper0;
        upper[1] = box.upper1;

        alglib::lsfitstate state;
        if (weights != nullptr) {
            alglib::lsfitcreatewf(x, y, *weights, c, kDiffStep, state);
        } else {
            alglib::lsfitcreatef(x, y, c, kDiffStep, state);
        }
        alglib::lsfitsetbc(state, lower, upper);
        alglib::lsfitsetcond(state, kStepTolerance, kMaxIterations);
        alglib::lsfitfit(state, model);

        alglib::ae_int_t info = 0;
        alglib::lsfitreport report;
        alglib::lsfitresults(state, info, c, report);
        // Code 5 is the iteration limit: the step had not yet fallen below the tolerance.
        out.converged = info > 0 && info != 5 && std::isfinite(c[0]) && std::isfinite(c[1]);
        out.c0 = std::clamp(c[0], box.lower0, box.upper0);
        out.c1 = std::clamp(c[1], box.lower1, box.upper1);
        out.bound0 = BoundOf(out.c0, box.lower0, box.upper0);
        out.bound1 = BoundOf(out.c1, box.lower1, box.upper1);
    } catch (const alglib::ap_error&) {
        out.converged = false;
    }
    return out;
}

alglib::real_1d_array Speeds(const std::vector<FitPoint>& points)
{
    alglib::real_1d_array y;
    y.setlength(static_cast<alglib::ae_int_t>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        y[static_cast<alglib::ae_int_t>(i)] = points[i].speed;
    }
    return y;
}

// --- The disc.

DiscFit RefineDisc(const std::vector<FitPoint>& points, double sigma0Start, double scaleKpcStart)
{
    DiscFit fit;
    fit.usedPoints = static_cast<int>(points.size());
    if (points.size() < 2) {
        return fit;
    }
    alglib::real_2d_array x;
    x.setlength(static_cast<alglib::ae_int_t>(points.size()), 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        x[static_cast<alglib::ae_int_t>(i)][0] = points[i].radius;
    }
    const alglib::real_1d_array y = Speeds(points);
    // A start below the scale's range (a ≤ 0, no disc) begins at its lowest value.
    const double lgStart = scaleKpcStart > 0.0 ? std::log10(scaleKpcStart) : kLgMinScale;
    const Refined r = Refine(x, y, nullptr, sigma0Start, lgStart,
                             Box{0.0, kFitMaxSigma0, kLgMinScale, kLgMaxScale}, DiscModel);
    fit.end = r.End();
    if (!r.converged) {
        return fit;
    }
    fit.sigma0Bound = r.bound0;
    fit.scaleBound = r.bound1;
    fit.sigma0 = r.c0;
    fit.scaleKpc = FromLg(r.c1, kLgMinScale, kLgMaxScale, kFitMinScaleKpc, kFitMaxScaleKpc);
    fit.densityPosition = NearestPosition(fit.sigma0 * 100.0, 0, kMaxCurveDensityPosition);
    fit.scalePosition = NearestPosition(fit.scaleKpc * 100.0, 1, kMaxCurveScalePosition);

    const CurveParameters shown = CurveParametersFromSliders(fit.densityPosition, fit.scalePosition);
    double sum = 0.0;
    for (const FitPoint& p : points) {
        const double d = p.speed - DiscSpeed(shown.sigma0, shown.scaleMetres, p.radius) / 1000.0;
        sum += d * d;
    }
    fit.rmsKmPerS = std::sqrt(sum / static_cast<double>(points.size()));
    fit.succeeded = true;
    return fit;
}

// v = √Σ0 · g_a(R): for each a of the grid the best √Σ0 is a linear least-squares problem,
// solved in closed form and clamped to its range (the cost is a parabola in √Σ0, so the clamp
// is the constrained best). Returns (Σ0, a in kpc) of the least cost.
std::pair<double, double> DiscGridBest(const std::vector<FitPoint>& all)
{
    std::vector<FitPoint> points = all;
    if (points.size() > kDiscGridPoints) {
        std::sort(points.begin(), points.end(),
                  [](const FitPoint& p, const FitPoint& q) { return p.radius < q.radius; });
        std::vector<FitPoint> spread(kDiscGridPoints);
        for (std::size_t k = 0; k < kDiscGridPoints; ++k) {
            spread[k] = points[k * (points.size() - 1) / (kDiscGridPoints - 1)];
        }
        points = std::move(spread);
    }
    double bestCost = HUGE_VAL;
    std::pair<double, double> best{0.0, kFitMinScaleKpc};
    for (int k = 0; k < kDiscGridSize; ++k) {
        const double scaleKpc =
            std::pow(10.0, kLgMinScale + (kLgMaxScale - kLgMinScale) * k / (kDiscGridSize - 1));
        double gg = 0.0;
        double vg = 0.0;
        double vv = 0.0;
        for (const FitPoint& p : points) {
            const double g = DiscKmPerS(1.0, scaleKpc, p.radius);
            gg += g * g;
            vg += p.speed * g;
            vv += p.speed * p.speed;
        }
        const double s = gg > 0.0 ? std::clamp(vg / gg, 0.0, kMaxSqrtSigma0) : 0.0;
        const double cost = vv - 2.0 * s * vg + s * s * gg;
        if (cost < bestCost) {
            bestCost = cost;
            best = {s * s, scaleKpc};
        }
    }
    return best;
}

// --- The halo.

HaloFit FitHaloTo(const std::vector<FitPoint>& points, const CurveParameters& disc,
                  HaloWeighting weighting)
{
    HaloFit fit;
    fit.weighting = weighting;
    fit.usedPoints = static_cast<int>(points.size());
    const bool byErrors = weighting == HaloWeighting::ByErrors;
    if (points.size() < (byErrors ? 3u : 2u)) {
        return fit;
    }
    const std::size_t n = points.size();
    const bool withDisc = disc.scaleMetres > 0.0;
    std::vector<double> discSquared(n);
    std::vector<double> weight(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double v = withDisc ? DiscSpeed(disc.sigma0, disc.scaleMetres, points[i].radius) / 1000.0
                                  : 0.0;
        discSquared[i] = v * v;
        weight[i] = byErrors ? 1.0 / points[i].error : 1.0;
    }

    // The grid over rc. For a fixed rc, v_h² = ρ0·h(R) is linear in ρ0, but the model speed
    // √(v_disc² + ρ0·h) is not: ρ0 comes from the linearised problem, v − model ≈
    // (v² − model²) / 2v, solved in closed form, and each grid point is then judged by its true
    // cost. Speeds below 1 km/s count as 1 km/s there, so that a point at rest cannot take all
    // the weight.
    double bestCost = HUGE_VAL;
    double startDensity = kMinHaloDensity;
    double startCore = kMinHaloCoreKpc;
    std::vector<double> h(n);
    for (int k = 0; k < kHaloGridSize; ++k) {
        const double coreKpc =
            std::pow(10.0, kLgMinCore + (kLgMaxCore - kLgMinCore) * k / (kHaloGridSize - 1));
        double uhh = 0.0;
        double uhr = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            h[i] = HaloSquared(1.0, coreKpc, points[i].radius);
            const double v = std::max(std::fabs(points[i].speed), 1.0);
            const double u = weight[i] * weight[i] / (4.0 * v * v);
            uhh += u * h[i] * h[i];
            uhr += u * h[i] * (points[i].speed * points[i].speed - discSquared[i]);
        }
        const double density =
            std::clamp(uhh > 0.0 ? uhr / uhh : kMinHaloDensity, kMinHaloDensity, kMaxHaloDensity);
        double cost = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double r = weight[i] * (points[i].speed - std::sqrt(discSquared[i] + density * h[i]));
            cost += r * r;
        }
        if (cost < bestCost) {
            bestCost = cost;
            startDensity = density;
            startCore = coreKpc;
        }
    }

    alglib::real_2d_array x;
    x.setlength(static_cast<alglib::ae_int_t>(n), 2);
    alglib::real_1d_array w;
    w.setlength(static_cast<alglib::ae_int_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const auto row = static_cast<alglib::ae_int_t>(i);
        x[row][0] = points[i].radius;
        x[row][1] = discSquared[i];
        w[row] = weight[i];
    }
    const Refined r = Refine(x, Speeds(points), byErrors ? &w : nullptr, std::log10(startDensity),
                             std::log10(startCore),
                             Box{kLgMinDensity, kLgMaxDensity, kLgMinCore, kLgMaxCore}, TotalModel);
    fit.end = r.End();
    if (!r.converged) {
        return fit;
    }
    fit.densityBound = r.bound0;
    fit.coreBound = r.bound1;
    fit.densitySolar = FromLg(r.c0, kLgMinDensity, kLgMaxDensity, kMinHaloDensity, kMaxHaloDensity);
    fit.coreKpc = FromLg(r.c1, kLgMinCore, kLgMaxCore, kMinHaloCoreKpc, kMaxHaloCoreKpc);
    const HaloParameters fitted = HaloParametersFromValues(fit.densitySolar, fit.coreKpc);
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double vHalo = HaloSpeed(fitted.density, fitted.coreMetres, points[i].radius) / 1000.0;
        const double d = weight[i] * (points[i].speed - std::sqrt(discSquared[i] + vHalo * vHalo));
        sum += d * d;
    }
    fit.deviation = byErrors ? sum / static_cast<double>(n - 2)
                             : std::sqrt(sum / static_cast<double>(n));
    fit.succeeded = true;
    return fit;
}

} // namespace

std::vector<FitPoint> FitPointsFromLog(std::span<const Measurement> entries)
{
    std::vector<FitPoint> points;
    points.reserve(entries.size());
    for (const Measurement& e : entries) {
        points.push_back(FitPoint{e.radius, e.speed, 0.0});
    }
    return points;
}

std::vector<FitPoint> FitPointsFromCurve(const ObservedCurve& curve)
{
    std::vector<FitPoint> points;
    points.reserve(curve.points.size());
    for (const ObservedPoint& p : curve.points) {
        points.push_back(FitPoint{ObservedRadiusMetres(p), p.speedKmPerS, p.errorKmPerS});
    }
    return points;
}

DiscFit FitDisc(std::span<const FitPoint> points)
{
    const std::vector<FitPoint> usable = UsablePoints(points, false);
    if (usable.size() < 2) {
        DiscFit refused;
        refused.usedPoints = static_cast<int>(usable.size());
        return refused;
    }
    const auto [sigma0, scaleKpc] = DiscGridBest(usable);
    return RefineDisc(usable, sigma0, scaleKpc);
}

DiscFit RefineDiscFit(std::span<const FitPoint> points, double sigma0Start, double scaleKpcStart)
{
    return RefineDisc(UsablePoints(points, false), sigma0Start, scaleKpcStart);
}

HaloFit FitHalo(std::span<const FitPoint> points, const CurveParameters& disc,
                HaloWeighting weighting)
{
    RequireFiniteFrom(disc.sigma0, 0.0,
                      GALAXY_TEXT_NOOP("ValueQuantity", "die Flächendichte Σ0 (kg/m²)"));
    RequireFinite(disc.scaleMetres, GALAXY_TEXT_NOOP("ValueQuantity", "die Skalenlänge a (m)"));
    return FitHaloTo(UsablePoints(points, weighting == HaloWeighting::ByErrors), disc, weighting);
}

} // namespace galaxy
