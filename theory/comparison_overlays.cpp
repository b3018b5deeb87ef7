#include "theory/comparison_overlays.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QString>

#include "basics/checked_int.h"
#include "basics/physics.h"
#include "theory/fitting_chart.h"
#include "theory/galaxy_halo_fit.h"
#include "theory/halo_curve.h"
#include "theory/mass_model.h"
#include "theory/radial_acceleration.h"

namespace galaxy {

namespace {

constexpr int kOverlayPenWidth = 2;
// Dashes along the curve: so long drawn, so long left out, in pixels of its length.
constexpr double kDashOn = 8.0;
constexpr double kDashOff = 5.0;
constexpr int kMarkerHalf = 2;      // markers 5 × 5
constexpr int kErrorCapHalf = 2;
constexpr int kLegendSample = 22;   // the width of a line's sample in the legend
constexpr int kLegendFontPixels = 11;

template <typename Points>
void Polyline(TCanvas& canvas, const CurvePoint* start, const Points& points, TColor colour,
              bool dashed)
{
    canvas.Pen().color = colour;
    canvas.Pen().width = kOverlayPenWidth;
    CurvePoint from = start != nullptr ? *start : points.front();
    double travelled = 0.0;
    for (const CurvePoint& to : points) {
        const double length = std::hypot(double(to.x) - from.x, double(to.y) - from.y);
        const bool on = !dashed || std::fmod(travelled, kDashOn + kDashOff) < kDashOn;
        // Kepler's curve starts thousands of pixels above the chart: nothing to stamp there.
        const bool aboveChart = from.y < 0 && to.y < 0;
        if (on && !aboveChart) {
            canvas.MoveTo(from.x, from.y);
            canvas.LineTo(to.x, to.y);
        }
        travelled += length;
        from = to;
    }
}

void DrawObserved(const ObservedCurve& curve, const FittingScale& scale, TCanvas& canvas)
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
    }
}

enum class Sample { Solid, Dashed, Marker, Dot };

struct LegendEntry {
    QString text;
    TColor colour;
    Sample sample;
};

void DrawSample(TCanvas& canvas, const LegendEntry& e, int left, int middle)
{
    canvas.Pen().color = e.colour;
    canvas.Pen().width = kOverlayPenWidth;
    switch (e.sample) {
    case Sample::Solid:
        canvas.MoveTo(left, middle);
        canvas.LineTo(left + kLegendSample, middle);
        break;
    case Sample::Dashed:
        for (int x = left; x < left + kLegendSample; x += 8) {
            canvas.MoveTo(x, middle);
            canvas.LineTo(std::min(x + 5, left + kLegendSample), middle);
        }
        break;
    case Sample::Marker:
        canvas.Brush().color = e.colour;
        canvas.FillRect(TRect{left + kLegendSample / 2 - kMarkerHalf, middle - kMarkerHalf,
                              left + kLegendSample / 2 + kMarkerHalf + 1, middle + kMarkerHalf + 1});
        canvas.Brush().color = clWhite;
        break;
    case Sample::Dot:
        // As the measured dots: a red ring of width 3 around a red centre.
        canvas.Pen().width = 3;
        canvas.Ellipse(left + kLegendSample / 2 - 2, middle - 2, left + kLegendSample / 2 + 3,
                       middle + 3);
        canvas.SetPixel(left + kLegendSample / 2, middle, e.colour);
        break;
    }
}

void DrawLegend(const std::vector<LegendEntry>& entries, TCanvas& canvas)
{
    QFont font = canvas.Font().font;
    font.setPixelSize(kLegendFontPixels);
    canvas.Font().font = font;
    canvas.Font().color = clBlack;
    int textWidth = 0;
    for (const LegendEntry& e : entries) textWidth = std::max(textWidth, canvas.TextWidth(e.text));
    const int width = kLegendPadding * 3 + kLegendSample + textWidth;
    const int height = kLegendPadding * 2 + kLegendRowHeight * static_cast<int>(entries.size());
    const int left = kLegendRight - width;
    const int top = kLegendBottom - height;
    canvas.Pen().color = clBlack;
    canvas.Pen().width = 1;
    canvas.Brush().color = clWhite;
    canvas.Brush().style = TBrushStyle::Solid;
    canvas.Rectangle(left, top, kLegendRight, kLegendBottom);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int rowTop = top + kLegendPadding + kLegendRowHeight * static_cast<int>(i);
        DrawSample(canvas, entries[i], left + kLegendPadding, rowTop + kLegendRowHeight / 2);
        canvas.Brush().style = TBrushStyle::Clear;
        canvas.TextOut(left + kLegendPadding * 2 + kLegendSample,
                       rowTop + (kLegendRowHeight - canvas.TextHeight(entries[i].text)) / 2,
                       entries[i].text);
        canvas.Brush().style = TBrushStyle::Solid;
    }
}

// A curve through points at the observed radii, as their markers are placed.
void PointCurve(TCanvas& canvas, const ObservedCurve& curve, TColor colour, bool dashed,
                double (*speed)(const ObservedPoint&, const ComparisonChoice&),
                const ComparisonScene& scene)
{
    std::vector<CurvePoint> line;
    line.reserve(curve.points.size());
    for (const ObservedPoint& p : curve.points) {
        line.push_back(FittingDotPixel(ObservedRadiusMetres(p), speed(p, scene.choice), scene.scale));
    }
    if (line.size() >= 2) Polyline(canvas, nullptr, line, colour, dashed);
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

const QString kRelationName = QStringLiteral("Beschleunigungsrelation (McGaugh et al. 2016)");

// The legend with its samples, in the order the curves are drawn.
std::vector<LegendEntry> Legend(const ComparisonScene& scene)
{
    const ComparisonChoice& c = scene.choice;
    std::vector<LegendEntry> legend;
    if (!c.AnyShown()) return legend;
    const bool galaxy = scene.galaxy != nullptr;
    const bool disc = scene.discSpeeds != nullptr;
    if (disc) legend.push_back({QStringLiteral("Scheibe (Anpassung)"), clBlack, Sample::Solid});
    if (scene.measurements) {
        legend.push_back({QStringLiteral("Messwerte im Modell"), clRed, Sample::Dot});
    }
    if (WithMassModel(scene) && c.visibleMass) {
        legend.push_back({QStringLiteral("Sichtbare Masse: Gas und Sterne"), kVisibleColor,
                          Sample::Solid});
        if (c.components) {
            legend.push_back({QStringLiteral("Gas allein"), kGasColor, Sample::Dashed});
            legend.push_back({QStringLiteral("Sterne allein"), kStarsColor, Sample::Dashed});
        }
    }
    if (c.halo) {
        legend.push_back({QStringLiteral("Halo (Dunkle Materie)"), kHaloColor, Sample::Dashed});
        legend.push_back({WithMassModel(scene) ? QStringLiteral("Sichtbare Masse + Halo")
                          : galaxy || !disc    ? QStringLiteral("Halo allein")
                                               : QStringLiteral("Scheibe + Halo"),
                          kTotalColor, Sample::Solid});
    }
    if (c.relation && (WithMassModel(scene) || (!galaxy && !scene.log.empty()))) {
        legend.push_back({kRelationName, kRelationColor, Sample::Solid});
    }
    if (c.kepler) {
        legend.push_back(
            {QStringLiteral("Kepler: Modellmasse im Zentrum"), kKeplerColor, Sample::Dashed});
    }
    if (galaxy) {
        legend.push_back({QString::fromStdString(scene.galaxy->name) + QStringLiteral(" (beobachtet)"),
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

void DrawComparisonOverlays(const ComparisonScene& scene, TCanvas& canvas)
{
    const ComparisonChoice& c = scene.choice;
    if (!c.AnyShown()) return;
    const bool massModel = WithMassModel(scene);

    if (massModel && c.visibleMass) {
        PointCurve(canvas, *scene.galaxy, kVisibleColor, false, VisibleAt, scene);
        if (c.components) {
            PointCurve(canvas, *scene.galaxy, kGasColor, true, GasAt, scene);
            PointCurve(canvas, *scene.galaxy, kStarsColor, true, StarsAt, scene);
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
            Polyline(canvas, &kCurveOrigin, grownCurve(haloAt), kHaloColor, true);
        } else {
            ComputeHaloCurvePoints(halo, points);
            Polyline(canvas, &kCurveOrigin, points, kHaloColor, true);
        }
        if (massModel) {
            PointCurve(canvas, *scene.galaxy, kTotalColor, false, TotalAt, scene);
        } else if (grown) {
            // A galaxy without a mass model has no visible mass the halo could sit on.
            Polyline(canvas, &kCurveOrigin, grownCurve(haloAt), kTotalColor, false);
        } else {
            ComputeTotalCurvePoints(scene.galaxy != nullptr ? nullptr : scene.discSpeeds, halo,
                                    points);
            Polyline(canvas, &kCurveOrigin, points, kTotalColor, false);
        }
    }
    if (c.relation) {
        if (massModel) {
            PointCurve(canvas, *scene.galaxy, kRelationColor, false, RelationAt, scene);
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
            }
            if (line.size() >= 2) Polyline(canvas, nullptr, line, kRelationColor, false);
        }
    }
    if (c.kepler) {
        if (grown) {
            const double mass = scene.starCount * kStarMass;
            Polyline(canvas, nullptr, grownCurve([mass](double r) { return KeplerSpeed(mass, r); }),
                     kKeplerColor, true);
        } else {
            ComputeKeplerCurvePoints(scene.starCount, points);
            Polyline(canvas, nullptr, points, kKeplerColor, true);
        }
    }
    if (scene.galaxy != nullptr) DrawObserved(*scene.galaxy, scene.scale, canvas);
    DrawLegend(Legend(scene), canvas);
}

} // namespace galaxy
