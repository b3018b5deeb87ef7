#include "theory/comparison_overlays.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "basics/checked_int.h"
#include "basics/physics.h"
#include "theory/fitting_chart.h"
#include "theory/galaxy_halo_fit.h"
#include "theory/halo_curve.h"
#include "theory/mass_model.h"
#include "theory/overlay_legend.h"
#include "theory/radial_acceleration.h"

namespace galaxy {

namespace {

// Dashes along the curve: so long drawn, so long left out, in pixels of its length.
constexpr double kDashOn = 8.0;
constexpr double kDashOff = 5.0;
constexpr int kErrorCapHalf = 2;

// A piece of a curve, from (x0, y0) to (x1, y1) in chart pixels.
void Piece(TCanvas& canvas, Ink& ink, double x0, double y0, double x1, double y1)
{
    const CurvePoint a{static_cast<std::int32_t>(std::lround(x0)), static_cast<std::int32_t>(std::lround(y0))};
    const CurvePoint b{static_cast<std::int32_t>(std::lround(x1)), static_cast<std::int32_t>(std::lround(y1))};
    canvas.MoveTo(a.x, a.y);
    canvas.LineTo(b.x, b.y);
    ink.Line(ink.curves, x0, y0, x1, y1);
}

template <typename Points>
void Polyline(TCanvas& canvas, Ink& ink, const CurvePoint* start, const Points& points,
              TColor colour, bool dashed)
{
    canvas.Pen().color = colour;
    canvas.Pen().width = kOverlayPenWidth;
    CurvePoint from = start != nullptr ? *start : points.front();
    double travelled = 0.0;
    for (const CurvePoint& to : points) {
        const double length = std::hypot(double(to.x) - from.x, double(to.y) - from.y);
        // Kepler's curve starts thousands of pixels above the chart: nothing to stamp there.
        const bool aboveChart = from.y < 0 && to.y < 0;
        if (!aboveChart && (!dashed || length <= 2.0)) {
            // Solid, or a step of a finely sampled curve: the dash decides per step.
            if (!dashed || std::fmod(travelled, kDashOn + kDashOff) < kDashOn) {
                canvas.MoveTo(from.x, from.y);
                canvas.LineTo(to.x, to.y);
                ink.Line(ink.curves, from.x, from.y, to.x, to.y);
            }
        } else if (!aboveChart) {
            // A long straight piece between two points far apart, as between a galaxy's radii:
            // dashed along its own length, so that it shows dashed, and drawn over all of it.
            double along = 0.0;
            while (along < length) {
                const double phase = std::fmod(travelled + along, kDashOn + kDashOff);
                const bool on = phase < kDashOn;
                const double end = std::min(length, along + (on ? kDashOn - phase : kDashOn + kDashOff - phase));
                const double t0 = along / length;
                const double t1 = end / length;
                const double y0 = from.y + t0 * (to.y - from.y);
                const double y1 = from.y + t1 * (to.y - from.y);
                if (on && (y0 >= 0.0 || y1 >= 0.0)) {
                    Piece(canvas, ink, from.x + t0 * (to.x - from.x), y0,
                          from.x + t1 * (to.x - from.x), y1);
                }
                along = end;
            }
        }
        travelled += length;
        from = to;
    }
}

void DrawObserved(const ObservedCurve& curve, const FittingScale& scale, TCanvas& canvas, Ink& ink)
{
    canvas.Pen().color = kObservedColor;
    canvas.Pen().width = 1;
    canvas.Brush().color = kObservedColor;
    canvas.Brush().style = TBrushStyle::Solid;
    for (const ObservedPoint& p : curve.points) {
        const double radius = ObservedRadiusMetres(p);
        const CurvePoint centre = FittingDotPixel(radius, p.speedKmPerS, scale);
        const std::int32_t top = FittingDotPixel(radius, p.speedKmPerS + p.errorKmPerS, scale).y;
        const std::int32_t bottom =
            FittingDotPixel(radius, std::max(0.0, p.speedKmPerS - p.errorKmPerS), scale).y;
        canvas.MoveTo(centre.x, top);
        canvas.LineTo(centre.x, bottom);
        for (const std::int32_t y : {top, bottom}) {
            canvas.MoveTo(CheckedSub(centre.x, kErrorCapHalf), y);
            canvas.LineTo(CheckedAdd(centre.x, kErrorCapHalf + 1), y);
        }
        canvas.FillRect(TRect{CheckedSub(centre.x, kMarkerHalf), CheckedSub(centre.y, kMarkerHalf),
                              CheckedAdd(centre.x, kMarkerHalf + 1),
                              CheckedAdd(centre.y, kMarkerHalf + 1)});
        ink.Box(centre.x, centre.y, kMarkerHalf);
        ink.Line(ink.points, centre.x, top, centre.x, bottom);
    }
}

// A curve through points at the observed radii, as their markers are placed.
void PointCurve(TCanvas& canvas, Ink& ink, const ObservedCurve& curve, TColor colour, bool dashed,
                double (*speed)(const ObservedPoint&, const ComparisonChoice&),
                const ComparisonScene& scene)
{
    std::vector<CurvePoint> line;
    line.reserve(curve.points.size());
    for (const ObservedPoint& p : curve.points) {
        line.push_back(FittingDotPixel(ObservedRadiusMetres(p), speed(p, scene.choice), scene.scale));
    }
    if (line.size() >= 2) Polyline(canvas, ink, nullptr, line, colour, dashed);
}

double SignedRoot(double squared) { return squared > 0.0 ? std::sqrt(squared) : 0.0; }

double VisibleAt(const ObservedPoint& p, const ComparisonChoice& c)
{
    return VisibleSpeed(p, ChosenDiscUpsilon(c), kStartBulgeUpsilon);
}
double GasAt(const ObservedPoint& p, const ComparisonChoice&)
{
    return SignedRoot(std::fabs(p.gasKmPerS) * p.gasKmPerS);
}
double StarsAt(const ObservedPoint& p, const ComparisonChoice& c)
{
    ObservedPoint stars = p;
    stars.gasKmPerS = 0.0;
    return VisibleSpeed(stars, ChosenDiscUpsilon(c), kStartBulgeUpsilon);
}
double TotalAt(const ObservedPoint& p, const ComparisonChoice& c)
{
    const HaloParameters h = ChosenHalo(c);
    return GalaxyModelSpeed(p, h.densitySolar, h.coreKpc, ChosenDiscUpsilon(c), kStartBulgeUpsilon);
}
double RelationAt(const ObservedPoint& p, const ComparisonChoice& c)
{
    return RelationSpeedAt(p, ChosenDiscUpsilon(c), kStartBulgeUpsilon);
}

bool WithMassModel(const ComparisonScene& scene)
{
    return scene.galaxy != nullptr && scene.galaxy->hasMassModel;
}

// The context of the legend's texts.
struct ComparisonOverlays {
    Q_DECLARE_TR_FUNCTIONS(ComparisonOverlays)
};

// The legend with its samples, in the order the curves are drawn.
std::vector<LegendEntry> Legend(const ComparisonScene& scene)
{
    const ComparisonChoice& c = scene.choice;
    std::vector<LegendEntry> legend;
    if (!c.AnyShown()) return legend;
    const bool galaxy = scene.galaxy != nullptr;
    const bool disc = scene.discSpeeds != nullptr;
    if (disc) legend.push_back({ComparisonOverlays::tr("Scheibe (Anpassung)"), clBlack, Sample::Solid});
    if (scene.measurements) {
        legend.push_back({ComparisonOverlays::tr("Messwerte im Modell"), clRed, Sample::Dot});
    }
    if (WithMassModel(scene) && c.visibleMass) {
        legend.push_back({ComparisonOverlays::tr("Sichtbare Masse: Gas und Sterne"), kVisibleColor,
                          Sample::Solid});
        if (c.components) {
            legend.push_back({ComparisonOverlays::tr("Gas allein"), kGasColor, Sample::Dashed});
            legend.push_back({ComparisonOverlays::tr("Sterne allein"), kStarsColor, Sample::Dashed});
        }
    }
    if (c.halo) {
        legend.push_back({ComparisonOverlays::tr("Halo (Dunkle Materie)"), kHaloColor, Sample::Dashed});
        legend.push_back({WithMassModel(scene) ? ComparisonOverlays::tr("Sichtbare Masse + Halo")
                          : galaxy || !disc    ? ComparisonOverlays::tr("Halo allein")
                                               : ComparisonOverlays::tr("Scheibe + Halo"),
                          kTotalColor, Sample::Solid});
    }
    if (c.relation && (WithMassModel(scene) || (!galaxy && !scene.log.empty()))) {
        legend.push_back({ComparisonOverlays::tr("Beschleunigungsrelation (McGaugh et al. 2016)"),
                          kRelationColor, Sample::Solid});
    }
    if (c.kepler) {
        legend.push_back(
            {ComparisonOverlays::tr("Kepler: Modellmasse im Zentrum"), kKeplerColor, Sample::Dashed});
    }
    if (galaxy) {
        legend.push_back({ComparisonOverlays::tr("%1 (beobachtet)")
                              .arg(QString::fromStdString(scene.galaxy->name)),
                          kObservedColor, Sample::Marker});
    }
    return legend;
}

} // namespace

std::vector<double> ModelRelationSpeeds(std::span<const Measurement> log)
{
    std::vector<double> speeds;
    speeds.reserve(log.size());
    for (const Measurement& m : log) {
        speeds.push_back(RelationSpeed(std::fmax(m.acceleration, 0.0), m.radius) / 1000.0);
    }
    return speeds;
}

FittingScale ChartScaleFor(const ObservedCurve* galaxy)
{
    if (galaxy == nullptr) return kFittingChartScale;
    double radiusKpc = 0.0;
    double speedKmPerS = 0.0;
    for (const ObservedPoint& p : galaxy->points) {
        radiusKpc = std::max(radiusKpc, ObservedRadiusMetres(p) / kMetresPerKpc);
        speedKmPerS = std::max(speedKmPerS, p.speedKmPerS + p.errorKmPerS);
    }
    return FittingScaleFor(radiusKpc, speedKmPerS);
}

std::vector<QString> ComparisonLegend(const ComparisonScene& scene)
{
    std::vector<QString> texts;
    for (const LegendEntry& e : Legend(scene)) texts.push_back(e.text);
    return texts;
}

TRect DrawComparisonOverlays(const ComparisonScene& scene, TCanvas& canvas)
{
    const ComparisonChoice& c = scene.choice;
    if (!c.AnyShown()) return {};
    const bool massModel = WithMassModel(scene);
    // What lies on the chart before the overlays: the measured dots and the disc's curve.
    Ink ink;
    if (scene.measurements) {
        for (const Measurement& m : scene.log) {
            const CurvePoint at = FittingDotPixel(m.radius, m.speed, scene.scale);
            ink.Box(at.x, at.y, 3);
        }
    }
    if (scene.discSpeeds != nullptr && scene.scale == kFittingChartScale) {
        CurvePoints disc;
        CurvePointsFromSpeeds(*scene.discSpeeds, disc);
        CurvePoint from = kCurveOrigin;
        for (const CurvePoint& to : disc) {
            ink.Line(ink.curves, from.x, from.y, to.x, to.y);
            from = to;
        }
    }

    if (massModel && c.visibleMass) {
        PointCurve(canvas, ink, *scene.galaxy, kVisibleColor, false, VisibleAt, scene);
        if (c.components) {
            PointCurve(canvas, ink, *scene.galaxy, kGasColor, true, GasAt, scene);
            PointCurve(canvas, ink, *scene.galaxy, kStarsColor, true, StarsAt, scene);
        }
    }
    // The chart's own scale draws the curves at its 560 steps, as the disc curve; a grown one
    // along its whole radius axis (only a galaxy grows it, so no curve there adds the disc).
    const bool grown = !(scene.scale == kFittingChartScale);
    const auto grownCurve = [&scene](auto speedAt) {
        std::vector<CurvePoint> line;
        for (const double radius : GrownCurveRadii(scene.scale)) {
            line.push_back(FittingCurvePixel(radius, speedAt(radius), scene.scale));
        }
        return line;
    };
    CurvePoints points;
    if (c.halo) {
        const HaloParameters halo = ChosenHalo(c);
        const auto haloAt = [&halo](double r) { return HaloSpeed(halo.density, halo.coreMetres, r); };
        if (grown) {
            Polyline(canvas, ink, &kCurveOrigin, grownCurve(haloAt), kHaloColor, true);
        } else {
            ComputeHaloCurvePoints(halo, points);
            Polyline(canvas, ink, &kCurveOrigin, points, kHaloColor, true);
        }
        if (massModel) {
            PointCurve(canvas, ink, *scene.galaxy, kTotalColor, false, TotalAt, scene);
        } else if (grown) {
            // A galaxy without a mass model has no visible mass the halo could sit on.
            Polyline(canvas, ink, &kCurveOrigin, grownCurve(haloAt), kTotalColor, false);
        } else {
            ComputeTotalCurvePoints(scene.galaxy != nullptr ? nullptr : scene.discSpeeds, halo,
                                    points);
            Polyline(canvas, ink, &kCurveOrigin, points, kTotalColor, false);
        }
    }
    if (c.relation) {
        if (massModel) {
            PointCurve(canvas, ink, *scene.galaxy, kRelationColor, false, RelationAt, scene);
        } else if (scene.galaxy == nullptr && !scene.log.empty()) {
            // Through the logged points from the centre outwards, whatever order they were
            // taken in.
            const std::vector<double> speeds = ModelRelationSpeeds(scene.log);
            std::vector<std::pair<double, double>> byRadius;
            for (std::size_t i = 0; i < speeds.size(); ++i) {
                byRadius.emplace_back(scene.log[i].radius, speeds[i]);
            }
            std::sort(byRadius.begin(), byRadius.end());
            std::vector<CurvePoint> line;
            for (const auto& [radius, speed] : byRadius) {
                const CurvePoint at = FittingDotPixel(radius, speed, scene.scale);
                line.push_back(at);
                canvas.Brush().color = kRelationColor;
                canvas.Brush().style = TBrushStyle::Solid;
                canvas.FillRect(TRect{at.x - kMarkerHalf, at.y - kMarkerHalf,
                                      at.x + kMarkerHalf + 1, at.y + kMarkerHalf + 1});
                ink.Box(at.x, at.y, kMarkerHalf);
            }
            if (line.size() >= 2) Polyline(canvas, ink, nullptr, line, kRelationColor, false);
        }
    }
    if (c.kepler) {
        if (grown) {
            const double mass = scene.starCount * kStarMass;
            Polyline(canvas, ink, nullptr, grownCurve([mass](double r) { return KeplerSpeed(mass, r); }),
                     kKeplerColor, true);
        } else {
            ComputeKeplerCurvePoints(scene.starCount, points);
            Polyline(canvas, ink, nullptr, points, kKeplerColor, true);
        }
    }
    if (scene.galaxy != nullptr) DrawObserved(*scene.galaxy, scene.scale, canvas, ink);
    return DrawOverlayLegend(Legend(scene), ink, canvas);
}

} // namespace galaxy
