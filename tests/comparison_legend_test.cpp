// The legends of the comparison's charts hide no data, and its curves are drawn whole: over
// every galaxy of the catalogue and the class's measurements, with every curve switched on, the
// fitting chart's legend covers no observed point, error bar or measured dot, the two small
// charts keep theirs below the plot, and every legend text stays inside its box, in German and
// in English; the gas and
// the stars alone of NGC 3198 and NGC 2403 have ink in every 1 kpc they cover, dashed.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QLocale>

#include <cmath>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "basics/physics.h"
#include "basics/random_stream.h"
#include "measure/force_sum.h"
#include "model/generation.h"
#include "theory/comparison_charts.h"
#include "theory/comparison_choice.h"
#include "theory/comparison_overlays.h"
#include "theory/disc_curve.h"
#include "theory/observed_galaxy_files.h"
#include "ui/comparison_charts_view.h"
#include "ui/program_language.h"
#include "widgets/bitmap.h"

namespace galaxy {
namespace {

constexpr int kChartWidth = 600;
constexpr int kChartHeight = 450;

// Every curve on.
ComparisonChoice EveryCurve(const std::string& galaxy)
{
    ComparisonChoice c;
    c.kepler = true;
    c.halo = true;
    c.galaxyName = galaxy;
    c.visibleMass = true;
    c.components = true;
    c.relation = true;
    return c;
}

// The class's measurements: the disc of seed 2026 at the start positions, measured by the force
// sum from 1 kpc out to the face-on view's corner (42 kpc), where the speeds fall low.
std::vector<Measurement> ClassMeasurements()
{
    auto m = std::make_unique<GalaxyModel>();
    SetInitialDensityFromPosition(*m, 130);
    SetScaleLengthFromPosition(*m, 330);
    RandomStream rng(2026);
    GenerateGalaxy(*m, rng);
    std::vector<Measurement> log;
    for (int d = 9; d <= 270; d += 9) {
        for (const auto& [X, Y] : {std::pair{300 + d, 300}, std::pair{300 - d, 300 + d}}) {
            if (X < 0 || X >= 600 || Y < 0 || Y >= 600) continue;
            log.push_back(MeasureAtProbe(*m, {ProbeXAt(X), ProbeYAt(Y), ProbeRadiusAt(X, Y), X, Y}));
        }
    }
    return log;
}

bool Inside(const TRect& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

struct Drawn {
    TRect legend;
    std::vector<QString> texts;
};

Drawn DrawScene(const ComparisonScene& scene, TBitmap& chart)
{
    chart.SetSize(0, 0);
    chart.SetSize(kChartWidth, kChartHeight);
    return {DrawComparisonOverlays(scene, chart.Canvas()), ComparisonLegend(scene)};
}

// Each text with its sample and paddings fits the box's width.
void ExpectTextsInside(const Drawn& d, TBitmap& chart, const std::string& where)
{
    for (const QString& text : d.texts) {
        EXPECT_LE(chart.Canvas().TextWidth(text) + 3 * kLegendPadding + 22, d.legend.right - d.legend.left)
            << where << ": " << text.toStdString();
    }
    EXPECT_GE(d.legend.left, 0) << where;
    EXPECT_LE(d.legend.right, kLegendRight) << where;
    EXPECT_GE(d.legend.top, 0) << where;
    EXPECT_LE(d.legend.bottom, kLegendBottom) << where;
}

// The legends' texts in either language: English ones are as long as German ones or longer.
class ComparisonLegend : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        if (GetParam() == Language::English) {
            english_ = std::make_unique<ProgramLanguage>(Language::English,
                                                         QLocale(QLocale::English, QLocale::UnitedKingdom));
        }
    }
    void TearDown() override { english_.reset(); }

private:
    std::unique_ptr<ProgramLanguage> english_;
};

INSTANTIATE_TEST_SUITE_P(, ComparisonLegend, ::testing::Values(Language::German, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return LanguageCode(info.param).toStdString();
                         });

TEST_P(ComparisonLegend, TheFittingChartsLegendCoversNoPointOfAnyGalaxyOrOfTheClass)
{
    TBitmap chart(kChartWidth, kChartHeight);
    const std::vector<Measurement> log = ClassMeasurements();
    CurveSpeeds disc{};
    ASSERT_TRUE(ComputeCurveSpeeds(CurveParametersFromSliders(130, 330), disc));
    int galaxies = 0;
    for (const std::string_view sparc : SparcGalaxyNames()) {
        const std::string name(sparc);
        const ObservedCurve& curve = KeptGalaxyCurve(name);
        ComparisonScene scene{EveryCurve(name), nullptr, 28400, true, log, &curve};
        scene.scale = ChartScaleFor(&curve);
        const Drawn d = DrawScene(scene, chart);
        ++galaxies;
        ExpectTextsInside(d, chart, name);
        for (const Measurement& m : log) {
            const CurvePoint at = FittingDotPixel(m.radius, m.speed, scene.scale);
            EXPECT_FALSE(Inside(d.legend, at.x, at.y))
                << name << ": the measurement at " << m.radius / kMetresPerKpc << " kpc under the legend";
        }
        for (const ObservedPoint& p : curve.points) {
            const double r = ObservedRadiusMetres(p);
            const CurvePoint at = FittingDotPixel(r, p.speedKmPerS, scene.scale);
            const int top = FittingDotPixel(r, p.speedKmPerS + p.errorKmPerS, scene.scale).y;
            const int bottom = FittingDotPixel(r, std::max(0.0, p.speedKmPerS - p.errorKmPerS), scene.scale).y;
            for (int y = top; y <= bottom; ++y) {
                EXPECT_FALSE(Inside(d.legend, at.x, y))
                    << name << ": the point at " << p.radiusKpc << " kpc under the legend";
            }
        }
    }
    EXPECT_EQ(galaxies, 175);
    // The class's measurements with the disc curve and every model curve.
    ComparisonChoice model = EveryCurve("");
    ComparisonScene scene{model, &disc, 28400, true, log, nullptr};
    const Drawn d = DrawScene(scene, chart);
    ASSERT_FALSE(d.texts.empty());
    EXPECT_EQ(d.texts.front(), GetParam() == Language::German ? QStringLiteral("Scheibe (Anpassung)")
                                                              : QStringLiteral("Disc (fit)"));
    ExpectTextsInside(d, chart, "Modell");
    for (const Measurement& m : log) {
        const CurvePoint at = FittingDotPixel(m.radius, m.speed);
        if (at.x > kFittingLastColumn) continue;  // off the chart
        EXPECT_FALSE(Inside(d.legend, at.x, at.y)) << m.radius / kMetresPerKpc << " kpc";
    }
}

TEST_P(ComparisonLegend, TheSmallChartsKeepTheirLegendsBesideThePlotWithTheirTextsInside)
{
    QFont font;
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    QImage picture;
    const std::vector<Measurement> log = ClassMeasurements();
    const auto expectBeside = [&](const QRect& legend, const QStringList& texts, const std::string& where) {
        EXPECT_GE(legend.top(), kPlotBottom) << where;
        // Under the title of the axis across, which stays readable: its letters are there.
        const QRect title(kPlotLeft, kSmallAxisTitleTop, kPlotRight - kPlotLeft, kSmallAxisTitleHeight);
        EXPECT_FALSE(legend.intersects(title)) << where;
        int letters = 0;
        for (int y = title.top(); y <= title.bottom(); ++y) {
            for (int x = title.left(); x <= title.right(); ++x) letters += qGray(picture.pixel(x, y)) < 128;
        }
        EXPECT_GT(letters, 50) << where << ": the axis title";
        EXPECT_GE(legend.left(), 0) << where;
        EXPECT_LE(legend.right(), kSmallChartWidth - 1) << where;
        EXPECT_LE(legend.bottom(), kSmallChartHeight - 1) << where;
        for (const QString& text : texts) {
            EXPECT_LE(metrics.horizontalAdvance(text) + 34, legend.width()) << where << ": " << text.toStdString();
        }
    };
    for (const std::string_view sparc : SparcGalaxyNames()) {
        const std::string name(sparc);
        const ObservedCurve& curve = KeptGalaxyCurve(name);
        const QString shown = QString::fromStdString(curve.name);
        const std::vector<MassPoint> masses = GalaxyMasses(curve, 0.5, 0.7);
        expectBeside(DrawMassChart(masses, shown, picture), MassChartLegend(masses, shown), name);
        expectBeside(DrawAccelerationChart(GalaxyAccelerations(curve, 0.5, 0.7), shown,
                                           ModelAccelerations(log), picture),
                     AccelerationChartLegend(true, shown, true), name);
    }
    std::vector<Int3> stars{{10, 0, 0}, {0, 0, 40}, {-100, 1, 5}};
    const ModelMassProfile profile(stars, 3);
    const std::vector<MassPoint> masses = ModelMasses(log, profile);
    const QString whose = GetParam() == Language::German ? QStringLiteral("Messwerte im Modell")
                                                         : QStringLiteral("Measured values in the model");
    expectBeside(DrawMassChart(masses, whose, picture), MassChartLegend(masses, whose), "Modell");
    expectBeside(DrawAccelerationChart({}, {}, ModelAccelerations(log), picture),
                 AccelerationChartLegend(false, {}, true), "Modell");
    // The last power of ten under the g_bar axis, at the plot's right edge, is whole: it has
    // letters near the edge, and none in the picture's last column, which would be cut there.
    int nearEdge = 0, lastColumn = 0;
    for (int y = kPlotBottom + 2; y < kPlotBottom + 16; ++y) {
        for (int x = kPlotRight - 12; x < kSmallChartWidth; ++x) {
            const bool letter = qGray(picture.pixel(x, y)) < 128;
            nearEdge += letter;
            lastColumn += letter && x == kSmallChartWidth - 1;
        }
    }
    EXPECT_GT(nearEdge, 10);
    EXPECT_EQ(lastColumn, 0);
}

// The gas and the stars alone, through the points of a galaxy: in every 1 kpc between its first
// and its last radius each has ink in its colour beside the legend, and each is dashed.
TEST(ComparisonCurves, GasAndStarsAloneAreDrawnWholeAndDashed)
{
    TBitmap chart(kChartWidth, kChartHeight);
    for (const char* name : {"NGC3198", "NGC2403"}) {
        const ObservedCurve& curve = KeptGalaxyCurve(name);
        ComparisonChoice only;
        only.galaxyName = name;
        only.components = true;
        ComparisonScene scene{only, nullptr, 28400, false, {}, &curve};
        scene.scale = ChartScaleFor(&curve);
        const Drawn d = DrawScene(scene, chart);
        const QImage& image = chart.Canvas().Image();
        for (const TColor colour : {kGasColor, kStarsColor, kVisibleColor}) {
            SCOPED_TRACE(testing::Message() << name << " colour " << std::hex << colour);
            const auto inkIn = [&](int x) {
                if (x >= d.legend.left && x < d.legend.right) return -1;  // beside the legend only
                for (int y = 0; y < kChartHeight; ++y) {
                    if (FromQRgb(image.pixel(x, y)) == colour) return 1;
                }
                return 0;
            };
            const double first = ObservedRadiusMetres(curve.points.front()) / kMetresPerKpc;
            const double last = ObservedRadiusMetres(curve.points.back()) / kMetresPerKpc;
            int columns = 0, inked = 0;
            for (int k = static_cast<int>(std::ceil(first)); k + 1 <= last; ++k) {
                const int from = FittingDotPixel(k * kMetresPerKpc, 0.0, scene.scale).x;
                const int to = FittingDotPixel((k + 1) * kMetresPerKpc, 0.0, scene.scale).x;
                bool any = false, beside = false;
                for (int x = from; x < to; ++x) {
                    const int i = inkIn(x);
                    if (i < 0) continue;
                    beside = true;
                    ++columns;
                    inked += i;
                    any = any || i > 0;
                }
                if (beside) {
                    EXPECT_TRUE(any) << "no ink between " << k << " and " << k + 1 << " kpc";
                }
            }
            // Dashed 8 on, 5 off along the curve: well short of every column, far from none.
            if (colour != kVisibleColor) {
                EXPECT_LT(inked, columns * 9 / 10);
                EXPECT_GT(inked, columns * 4 / 10);
            }
        }
    }
}

} // namespace
} // namespace galaxy
