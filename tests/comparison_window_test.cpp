// Comparing the model with real galaxies: the automatic fit from the "Auswertung" menu, the
// curves and markers the comparison window lays over the fitting chart (at their pixels, with
// the legend), the catalogue's list, the halo fit on a galaxy's visible mass, the two charts of
// the window, and the comparison kept in a session; what the window says, in German and in
// English.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QFile>

#include <QKeyEvent>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <memory>
#include <variant>

#include "basics/number_format.h"
#include "basics/physics.h"
#include "measure/force_sum.h"
#include "session/session.h"
#include "session/session_file.h"
#include "theory/comparison_overlays.h"
#include "theory/comparison_charts.h"
#include "theory/curve_fit.h"
#include "theory/galaxy_halo_fit.h"
#include "theory/mass_model.h"
#include "theory/radial_acceleration.h"
#include "theory/fitting_panel.h"
#include "theory/halo_curve.h"
#include "theory/observed_galaxy_files.h"
#include "widgets/canvas.h"
#include "widgets/error_report.h"
#include "widgets/user_locale.h"
#include "ui/comparison_charts_view.h"
#include "ui/comparison_place.h"
#include "ui/comparison_window.h"
#include "ui/form1.h"
#include "ui/main_window.h"
#include "ui/program_language.h"

namespace galaxy {
namespace {

// Fifteen presses from near the centre to the disc's edge, as a class would measure.
const QPoint kFifteen[] = {{320, 300}, {340, 300}, {360, 300}, {380, 300}, {400, 300},
                           {420, 300}, {440, 300}, {460, 300}, {480, 300}, {500, 300},
                           {300, 260}, {300, 220}, {300, 180}, {300, 140}, {300, 100}};

class ComparisonTest : public ::testing::Test {
protected:
    void SetUp() override { Open(Language::German); }
    // The window in `language`, with its numbers: German on a German desktop, English on a
    // British one.
    void Open(Language language)
    {
        if (language == Language::English) {
            english_ = std::make_unique<ProgramLanguage>(Language::English,
                                                         QLocale(QLocale::English, QLocale::UnitedKingdom));
        } else {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        }
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        window_ = std::make_unique<MainWindow>(4711);
        window_->Dialogs().showResult = [this](QWidget*, const QString&, const QString& m) {
            results_ << m;
        };
        window_->Dialogs().showProblem = [this](QWidget*, const QString& m) { problems_ << m; };
        window_->resize(1100, 800);
        window_->show();
        QApplication::processEvents();
        F().Button9->click();
        F().RadioButton2->click();
    }
    void TearDown() override
    {
        window_.reset();
        english_.reset();
        SetErrorSink(previousSink_);
        QLocale::setDefault(QLocale::c());
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    }

    TForm1& F() { return window_->Form(); }

    void Press(const QPoint& at)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, F().PaintBox1->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(F().PaintBox1, &event);
    }
    void MeasureFifteen()
    {
        for (const QPoint& p : kFifteen) Press(p);
    }

    ComparisonWindow& Comparison()
    {
        window_->Actions().compare->trigger();
        QApplication::processEvents();
        return *window_->Comparison();
    }

    // Whether chart pixel (x, y) lies under the legend as last drawn, or off the chart.
    bool Hidden(const CurvePoint& p)
    {
        const TRect legend = F().ChartLegendBox();
        const bool underLegend = p.x >= legend.left && p.x < legend.right && p.y >= legend.top &&
                                 p.y < legend.bottom;
        return underLegend || p.y < 0 || p.y >= 450;
    }

    // The colour at chart pixel (x, y) of the picture "Clipboard" copies.
    TColor ChartColour(int x, int y)
    {
        return FromQRgb(F().ChartPicture().pixel(x + kChartRect.left, y + kChartRect.top));
    }

    // Chooses the catalogue's galaxy `sparcName` in the list, "" for "keine".
    static void Choose(ComparisonWindow& w, const char* sparcName)
    {
        for (int i = 0; i < w.Galaxies->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = w.Galaxies->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toString() == QLatin1String(sparcName)) {
                w.Galaxies->setCurrentItem(item);
                return;
            }
        }
        ADD_FAILURE() << sparcName << " is not in the list";
    }

    std::vector<QString> Legend()
    {
        const ComparisonChoice c = F().Comparison();
        CurveSpeeds speeds;
        const bool disc = ComputeCurveSpeeds(
            CurveParametersFromSliders(F().ScrollBar6->Position(), F().ScrollBar5->Position()), speeds);
        return ComparisonLegend({c, disc ? &speeds : nullptr, F().Model().starCount, F().Measurements().count > 0,
                                 F().Measurements().Valid(),
                                 c.galaxyName.empty() ? nullptr : &KeptGalaxyCurve(c.galaxyName)});
    }

    // Whether `colour` lies within two pixels of `at`, within the width of a curve's pen: the
    // observed markers may lie over the very pixel.
    bool Near(CurvePoint at, TColor colour)
    {
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                if (ChartColour(at.x + dx, at.y + dy) == colour) return true;
            }
        }
        return false;
    }

    static QString Number(double v)
    {
        return QString::fromStdString(FormatGeneral(v, UserDecimalSeparator(), 3));
    }

    std::unique_ptr<ProgramLanguage> english_;
    std::unique_ptr<MainWindow> window_;
    QStringList errors_, results_, problems_;
    ErrorSink previousSink_;
};

// The cases whose texts differ by language, once in German and once in English.
class ComparisonSays : public ComparisonTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override { Open(GetParam()); }
    // The text as the window's language writes it.
    static QString In(const char* german, const char* english)
    {
        return QString::fromUtf8(GetParam() == Language::German ? german : english);
    }
};

INSTANTIATE_TEST_SUITE_P(, ComparisonSays, ::testing::Values(Language::German, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return LanguageCode(info.param).toStdString();
                         });

TEST_F(ComparisonTest, AutomaticFitMovesTheSlidersToTheLeastSquaresDiscAndSaysHowWellItFits)
{
    EXPECT_FALSE(window_->Actions().fitCurve->isEnabled());
    Press(kFifteen[0]);
    EXPECT_FALSE(window_->Actions().fitCurve->isEnabled()) << "one point fits no curve";
    for (const QPoint& p : kFifteen) {
        if (p != kFifteen[0]) Press(p);
    }
    ASSERT_TRUE(window_->Actions().fitCurve->isEnabled());
    ASSERT_FALSE(F().Now().fittingPanelOpen);

    window_->Actions().fitCurve->trigger();
    const DiscFit expected = FitDisc(FitPointsFromLog(F().Measurements().Valid()));
    ASSERT_TRUE(expected.succeeded);
    EXPECT_TRUE(F().Now().fittingPanelOpen) << "the panel opens to show the fitted curve";
    EXPECT_EQ(F().ScrollBar6->Position(), expected.densityPosition);
    EXPECT_EQ(F().ScrollBar5->Position(), expected.scalePosition);
    ASSERT_EQ(results_.size(), 1);
    const QString rms = QString::fromStdString(FormatGeneral(expected.rmsKmPerS, ',', 3));
    EXPECT_TRUE(results_[0].contains(QStringLiteral("%1 km/s").arg(rms))) << results_[0].toStdString();
    EXPECT_TRUE(results_[0].contains(QStringLiteral("Σ0 = ")));
    // The model disc of Σ0 = 1.3 kg/m² and a = 3.3 kpc is found again, roughly: its stars are
    // few and on a grid.
    EXPECT_NEAR(expected.sigma0, 1.3, 0.5);
    EXPECT_NEAR(expected.scaleKpc, 3.3, 1.5);
}

// Speeds that rise straight with the radius, as no exponential disc's do: the automatic fit
// ends on the longest scale length and its message says so beside the values.
TEST_F(ComparisonTest, AnAutomaticFitThatEndsOnABoundSaysSo)
{
    Session lesson;
    lesson.measuring = true;
    for (int k = 1; k <= 10; ++k) {
        const int x = 300 + 25 * k;
        const double radius = ProbeRadiusAt(x, 300);
        const double speed = 10.0 * k;  // km/s
        const double acceleration = (speed * 1000) * (speed * 1000) / radius;
        lesson.measurements.push_back(
            {radius, acceleration, MeasuredSpeed(radius, acceleration), x, 300});
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("gerade.galaxie"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SessionJson(lesson));
    file.close();
    ASSERT_TRUE(window_->OpenSession(path)) << problems_.join(QLatin1Char('\n')).toStdString();

    window_->Actions().fitCurve->trigger();
    const DiscFit expected = FitDisc(FitPointsFromLog(F().Measurements().Valid()));
    ASSERT_TRUE(expected.succeeded);
    EXPECT_EQ(expected.end, FitEnd::OnBound);
    EXPECT_EQ(expected.scaleBound, FitBound::AtHighest);
    ASSERT_EQ(results_.size(), 1);
    EXPECT_TRUE(results_[0].contains(QStringLiteral(
        "Achtung: Die Anpassung endete am Rand des Suchbereichs, a am größten Wert (6 kpc).")))
        << results_[0].toStdString();
    EXPECT_TRUE(results_[0].contains(QStringLiteral("kein Minimum der Abweichung")));
}

TEST_P(ComparisonSays, EveryOverlayIsDrawnAtItsPixelsWithTheLegendAndOnlyWhenSwitchedOn)
{
    MeasureFifteen();
    F().Button8->click();
    QApplication::processEvents();
    const QImage bare = F().ChartPicture().copy();
    ComparisonWindow& w = Comparison();
    EXPECT_EQ(F().ChartPicture(), bare) << "opening the window changes nothing";

    // The halo alone: its total with the disc is solid, in its colour, at every point the
    // legend leaves free.
    w.Halo->setChecked(true);
    const CurveParameters disc = CurveParametersFromSliders(F().ScrollBar6->Position(), F().ScrollBar5->Position());
    CurvePoints total;
    ComputeTotalCurvePoints(disc, HaloParametersFromValues(0.01, LogSliderValue(kGalaxyCoreSlider, kHaloCoreStartStep)), total);
    int onTotal = 0, checked = 0;
    for (const CurvePoint& p : total) {
        if (Hidden(p)) continue;
        ++checked;
        onTotal += ChartColour(p.x, p.y) == kTotalColor;
    }
    EXPECT_GT(checked, 400);
    EXPECT_GE(onTotal, checked - 5) << "the total curve is solid";
    // The legend: a black frame, as many rows as entries: disc, measured points, halo,
    // disc + halo; within the chart's bounds.
    const TRect legend = F().ChartLegendBox();
    EXPECT_EQ(legend.bottom - legend.top, 2 * kLegendPadding + 4 * kLegendRowHeight);
    EXPECT_LE(legend.right, kLegendRight);
    EXPECT_LE(legend.bottom, kLegendBottom);
    EXPECT_EQ(ChartColour(legend.right - 1, legend.bottom - 1), clBlack);
    EXPECT_EQ(ChartColour(legend.right - 1, legend.top), clBlack);
    EXPECT_NE(ChartColour(legend.right - 1, legend.top - 2), clBlack);

    // Kepler's curve: dashed, in its colour, named for what it is.
    w.Halo->setChecked(false);
    w.Kepler->setChecked(true);
    CurvePoints kepler;
    ComputeKeplerCurvePoints(F().Model().starCount, kepler);
    int onKepler = 0;
    checked = 0;
    for (const CurvePoint& p : kepler) {
        if (Hidden(p)) continue;
        ++checked;
        onKepler += ChartColour(p.x, p.y) == kKeplerColor;
    }
    EXPECT_GT(checked, 300);
    EXPECT_GT(onKepler, checked * 4 / 10) << "drawn";
    EXPECT_LT(onKepler, checked * 8 / 10) << "dashed";
    EXPECT_EQ(Legend().back(), In("Kepler: Modellmasse im Zentrum", "Kepler: model mass at the centre"));

    // The relation for the model: a marker at each measurement's √(g_obs(g)·R).
    w.Kepler->setChecked(false);
    w.Relation->setChecked(true);
    const std::vector<double> relation = ModelRelationSpeeds(F().Measurements().Valid());
    for (std::size_t i = 0; i < relation.size(); ++i) {
        const Measurement& m = F().Measurements().Valid()[i];
        const CurvePoint at = FittingDotPixel(m.radius, relation[i]);
        if (Hidden(at)) continue;
        EXPECT_EQ(ChartColour(at.x, at.y), kRelationColor) << m.radius << " m";
        // Far out, where the model's pull is weak, the relation's speed lies above the measured.
        if (m.acceleration < kAccelerationScale) {
            EXPECT_GT(relation[i], m.speed);
        }
    }
    EXPECT_EQ(Legend().back(), In("Beschleunigungsrelation (McGaugh et al. 2016)",
                                  "Acceleration relation (McGaugh et al. 2016)"));
    w.Relation->setChecked(false);

    // NGC 3198: a marker at every observed point, its visible mass through its points, and on
    // request gas and stars alone.
    Choose(w, "NGC3198");
    const ObservedCurve& ngc3198 = KeptGalaxyCurve("NGC3198");
    for (const ObservedPoint& p : ngc3198.points) {
        const CurvePoint at = FittingDotPixel(ObservedRadiusMetres(p), p.speedKmPerS);
        EXPECT_EQ(ChartColour(at.x, at.y), kObservedColor) << p.radiusKpc << " kpc";
    }
    // Each curve alone beside the markers (the stars' dashed, with the visible curve), which may lie over some of its pixels: near each
    // point, within the width of its pen.
    struct Curve {
        TColor colour;
        bool components;
        bool relation;
        std::function<double(const ObservedPoint&)> speed;
    };
    const Curve curves[] = {
        {kVisibleColor, false, false, [](const ObservedPoint& p) { return VisibleSpeed(p, 0.5, 0.7); }},
        {kStarsColor, true, false, [](const ObservedPoint& p) { return std::sqrt(0.5 * p.discKmPerS * p.discKmPerS); }},
        {kRelationColor, false, true, [](const ObservedPoint& p) { return RelationSpeedAt(p, 0.5, 0.7); }},
    };
    for (const Curve& c : curves) {
        w.Components->setChecked(c.components);
        w.Relation->setChecked(c.relation);
        w.Visible->setChecked(!c.relation);
        int on = 0, seen = 0;
        for (const ObservedPoint& p : ngc3198.points) {
            const CurvePoint at = FittingDotPixel(ObservedRadiusMetres(p), c.speed(p));
            if (Hidden(at)) continue;
            ++seen;
            on += Near(at, c.colour);
        }
        EXPECT_GT(seen, 10);
        // Dashed: 8 pixels drawn of every 13.
        EXPECT_GE(on, seen * (c.components ? 6 : 9) / 10) << std::hex << c.colour;
    }
    w.Visible->setChecked(true);
    w.Components->setChecked(true);
    EXPECT_EQ(Legend(), (std::vector<QString>{
                            In("Scheibe (Anpassung)", "Disc (fit)"),
                            In("Messwerte im Modell", "Measured values in the model"),
                            In("Sichtbare Masse: Gas und Sterne", "Visible mass: gas and stars"),
                            In("Gas allein", "Gas alone"), In("Sterne allein", "Stars alone"),
                            In("Beschleunigungsrelation (McGaugh et al. 2016)",
                               "Acceleration relation (McGaugh et al. 2016)"),
                            In("NGC 3198 (beobachtet)", "NGC 3198 (observed)")}));
    // A larger Υ lifts the visible curve.
    const QImage atHalf = F().ChartPicture().copy();
    w.Upsilon->setValue(DiscUpsilonStep(1.0));
    EXPECT_NE(F().ChartPicture(), atHalf);
    EXPECT_EQ(w.UpsilonValue->text(), QStringLiteral("1"));

    // Everything off: the chart is the bare chart again, legend and all gone.
    w.Relation->setChecked(false);
    Choose(w, "");
    EXPECT_EQ(F().ChartPicture(), bare);
}

// A galaxy larger than the chart grows its axes: the chart, its dots, the disc curve and every
// overlay drawn again at the grown scale, its outermost point inside; a galaxy that fits, and
// no galaxy, leave the chart exactly as it was.
TEST_F(ComparisonTest, ALargeGalaxyGrowsTheAxesAndNoGalaxyLeavesTheChartAsItWas)
{
    MeasureFifteen();
    F().Button8->click();
    QApplication::processEvents();
    const QImage bare = F().ChartPicture().copy();
    ComparisonWindow& w = Comparison();
    w.Visible->setChecked(false);  // the markers alone, nothing drawn over them

    // NGC 3198 fits (30 kpc, 160 km/s): the chart's own axes and tick numbers.
    Choose(w, "NGC3198");
    EXPECT_EQ(ChartScaleFor(&KeptGalaxyCurve("NGC3198")), kFittingChartScale);
    const QImage withNgc3198 = F().ChartPicture().copy();
    EXPECT_EQ(withNgc3198.copy(0, 8 + 425, 604, 25), bare.copy(0, 8 + 425, 604, 25))
        << "the radius axis's numbers";
    EXPECT_EQ(withNgc3198.copy(0, 8, 4 + 29, 450), bare.copy(0, 8, 4 + 29, 450))
        << "the speed axis's numbers";

    // UGC 2953 reaches 62 kpc and 319 km/s, 334 km/s with its error.
    Choose(w, "UGC02953");
    const ObservedCurve& ugc2953 = KeptGalaxyCurve("UGC02953");
    const FittingScale grown = ChartScaleFor(&ugc2953);
    EXPECT_EQ(grown, (FittingScale{8.0, 1.0}));
    const ObservedPoint& outermost = ugc2953.points.back();
    ASSERT_GT(outermost.radiusKpc, 60.0);
    const CurvePoint shown = FittingDotPixel(ObservedRadiusMetres(outermost), outermost.speedKmPerS, grown);
    EXPECT_LE(shown.x, kFittingLastColumn);
    EXPECT_GE(shown.y, kFittingTopRow);
    EXPECT_GT(FittingDotPixel(ObservedRadiusMetres(outermost), outermost.speedKmPerS).x, 599)
        << "off the chart at its own scale";
    for (const ObservedPoint& p : ugc2953.points) {
        const CurvePoint at = FittingDotPixel(ObservedRadiusMetres(p), p.speedKmPerS, grown);
        if (Hidden(at)) continue;
        EXPECT_EQ(ChartColour(at.x, at.y), kObservedColor) << p.radiusKpc << " kpc";
    }
    // The axes at their grown ticks: 60 kpc at column 30 + 8·60, 300 km/s at row 419 − 300.
    EXPECT_EQ(ChartColour(30 + 480, 425), clBlack);
    EXPECT_EQ(ChartColour(30 + 125, 425), clWhite) << "no tick at 10 kpc of the own scale";
    EXPECT_EQ(ChartColour(27, 419 - 300), clBlack);
    EXPECT_EQ(ChartColour(27, 419 - 330), clWhite) << "no tick at 150 km/s of the own scale";
    // The measured dots and the disc curve redrawn at the grown scale, the chart picture's
    // dots hidden.
    for (const Measurement& m : F().Measurements().Valid()) {
        const CurvePoint dot = FittingDotPixel(m.radius, m.speed, grown);
        if (Hidden(dot)) continue;
        EXPECT_EQ(ChartColour(dot.x, dot.y), clRed) << m.radius;
        const CurvePoint before = FittingDotPixel(m.radius, m.speed);
        if (std::abs(before.x - dot.x) > 3 || std::abs(before.y - dot.y) > 3) {
            EXPECT_NE(ChartColour(before.x, before.y), clRed) << m.radius;
        }
    }
    const CurveParameters disc =
        CurveParametersFromSliders(F().ScrollBar6->Position(), F().ScrollBar5->Position());
    int onDisc = 0, checked = 0;
    for (const double radius : GrownCurveRadii(grown)) {
        const CurvePoint q = FittingCurvePixel(radius, DiscSpeed(disc.sigma0, disc.scaleMetres, radius), grown);
        if (Hidden(q) || q.y > 415) continue;
        ++checked;
        onDisc += ChartColour(q.x, q.y) == clBlack;
    }
    EXPECT_GT(checked, 200);
    EXPECT_GE(onDisc, checked * 9 / 10) << "the disc curve along the whole grown axis";
    // An overlay: a halo of about 250 km/s far out, above the legend, to the grown axis's end.
    w.HaloDensity->setValue(350);
    w.Halo->setChecked(true);
    const HaloParameters halo = ChosenHalo(F().Comparison());
    int onHalo = 0;
    checked = 0;
    for (const double radius : GrownCurveRadii(grown)) {
        const CurvePoint q =
            FittingCurvePixel(radius, HaloSpeed(halo.density, halo.coreMetres, radius), grown);
        if (Hidden(q) || radius < 46 * kMetresPerKpc) continue;
        ++checked;
        onHalo += ChartColour(q.x, q.y) == kHaloColor;
    }
    EXPECT_GT(checked, 50);
    EXPECT_GT(onHalo, checked / 3) << "the dashed halo beyond the chart's own 45 kpc";
    // What "Clipboard" copies is the chart as shown.
    F().Button10->click();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              F().ChartPicture().convertToFormat(QImage::Format_RGB32));

    // No galaxy: the same pixels as before, the halo switched off again.
    w.Halo->setChecked(false);
    w.HaloDensity->setValue(kHaloDensityStartStep);
    Choose(w, "");
    w.Visible->setChecked(true);
    EXPECT_EQ(F().ChartPicture(), bare);
}

// The grown chart's axis titles in the run's language, whichever was drawn first in the process,
// each inside the box the German title has: outside the two boxes both charts are the same.
TEST(GrownFittingChart, TitlesSpeakTheLanguageOfTheRunInsideTheirBoxes)
{
    const FittingScale grown{8.0, 1.0};
    const QImage german = GrownFittingChart(grown);
    QImage english;
    {
        const ProgramLanguage speaking(Language::English, QLocale(QLocale::English, QLocale::UnitedKingdom));
        english = GrownFittingChart(grown);
    }
    EXPECT_EQ(GrownFittingChart(grown), german) << "German again once English has ended";
    const QRect speedTitle(QPoint(33, 10), QPoint(279, 24));
    const QRect radiusTitle(QPoint(488, 397), QPoint(592, 411));
    EXPECT_NE(english.copy(speedTitle), german.copy(speedTitle));
    EXPECT_NE(english.copy(radiusTitle), german.copy(radiusTitle));
    QImage englishBeside = english.convertToFormat(QImage::Format_RGB32);
    QImage germanBeside = german.convertToFormat(QImage::Format_RGB32);
    for (QImage* image : {&englishBeside, &germanBeside}) {
        for (const QRect& title : {speedTitle, radiusTitle}) {
            for (int y = title.top(); y <= title.bottom(); ++y) {
                for (int x = title.left(); x <= title.right(); ++x) image->setPixel(x, y, qRgb(255, 255, 255));
            }
        }
    }
    EXPECT_EQ(englishBeside, germanBeside) << "an English title reaches beyond its box";
}

TEST_P(ComparisonSays, TheListHoldsTheWholeCatalogueAndTypingFiltersIt)
{
    ComparisonWindow& w = Comparison();
    EXPECT_EQ(w.windowTitle(), In("Vergleich mit beobachteten Galaxien", "Comparison with Observed Galaxies"));
    ASSERT_EQ(w.Galaxies->topLevelItemCount(), 1 + 175);
    const auto shown = [&w] {
        QStringList names;
        for (int i = 0; i < w.Galaxies->topLevelItemCount(); ++i) {
            if (!w.Galaxies->topLevelItem(i)->isHidden()) names << w.Galaxies->topLevelItem(i)->text(0);
        }
        return names;
    };
    const QList<QTreeWidgetItem*> found = w.Galaxies->findItems(QStringLiteral("NGC 3198"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // SPARC's Table 1: Sc, 13.8 Mpc, quality 1.
    EXPECT_EQ(found[0]->text(1), QStringLiteral("Sc"));
    EXPECT_EQ(found[0]->text(2), QString::fromStdString(FormatGeneral(13.8, UserDecimalSeparator(), 3)));
    EXPECT_EQ(found[0]->text(3), In("hoch", "high"));
    EXPECT_EQ(w.Galaxies->headerItem()->text(2), In("Entfernung (Mpc)", "Distance (Mpc)"));

    const QString none = In("keine", "none");
    w.Filter->setText(QStringLiteral("ngc319"));
    EXPECT_EQ(shown(), (QStringList{none, QStringLiteral("NGC 3198")}));
    w.Filter->setText(QStringLiteral("NGC3198"));
    EXPECT_EQ(shown(), (QStringList{none, QStringLiteral("NGC 3198")}));
    // The quality as the list writes it.
    w.Filter->setText(In("niedrig", "low"));
    const QStringList low = shown();
    EXPECT_GT(low.size(), 2);
    EXPECT_FALSE(low.contains(QStringLiteral("NGC 3198")));
    w.Filter->setText(QStringLiteral("BCD"));
    const QStringList bcd = shown();
    EXPECT_GT(bcd.size(), 2);
    for (int i = 1; i < w.Galaxies->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = w.Galaxies->topLevelItem(i);
        EXPECT_EQ(!item->isHidden(), item->text(1) == QStringLiteral("BCD")) << item->text(0).toStdString();
    }
    // The arrow keys in the search box choose from what is left.
    w.Filter->setText(QStringLiteral("NGC 3198"));
    w.Galaxies->setCurrentItem(w.Galaxies->topLevelItem(0));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w.Filter, &down);
    EXPECT_EQ(F().Comparison().galaxyName, "NGC3198");
    w.Filter->clear();
    EXPECT_EQ(shown().size(), 176);
}

// The lesson of the README: the class measures its disc, then takes NGC 3198 with its own
// visible mass and lets the halo be fitted on top of it.
TEST_P(ComparisonSays, NGC3198OnItsVisibleMassGetsAHaloOfAFewKiloparsecsThatFitsWell)
{
    MeasureFifteen();
    window_->Actions().fitCurve->trigger();
    ComparisonWindow& w = Comparison();
    Choose(w, "NGC3198");
    const QImage before = F().ChartPicture().copy();
    w.FitHalo->click();

    const GalaxyHaloFit expected = FitGalaxyHalo(KeptGalaxyCurve("NGC3198"), 0.5, false);
    ASSERT_TRUE(expected.HasResult());
    EXPECT_EQ(expected.stop, GalaxyFitStop::Converged);
    EXPECT_GT(expected.coreKpc, 1.0);
    EXPECT_LT(expected.coreKpc, 10.0);
    EXPECT_LT(expected.reducedChiSquare, 2.0);
    EXPECT_TRUE(w.Halo->isChecked());
    EXPECT_EQ(w.HaloDensity->value(), LogSliderPosition(kGalaxyDensitySlider, expected.densitySolar));
    EXPECT_EQ(w.HaloCore->value(), LogSliderPosition(kGalaxyCoreSlider, expected.coreKpc));
    // On the sliders within 1 % of the fit.
    EXPECT_NEAR(LogSliderValue(kGalaxyCoreSlider, w.HaloCore->value()) / expected.coreKpc, 1.0, 0.01);
    EXPECT_NEAR(LogSliderValue(kGalaxyDensitySlider, w.HaloDensity->value()) / expected.densitySolar, 1.0, 0.01);
    const QString text = w.FitResult->text();
    // The numbers with the language's decimal separator: a comma in German, a point in English.
    EXPECT_EQ(UserDecimalSeparator(), GetParam() == Language::German ? ',' : '.');
    for (const QString& part : {In("NGC 3198 – Angepasst: ρ0 = %1 M☉/pc³", "NGC 3198 – Fitted: ρ0 = %1 M☉/pc³")
                                    .arg(Number(expected.densitySolar)),
                                QStringLiteral("rc = %1 kpc").arg(Number(expected.coreKpc)),
                                QStringLiteral("Υ = 0%1").arg(UserDecimalSeparator()),
                                In("reduziertes χ² = %1", "reduced χ² = %1").arg(Number(expected.reducedChiSquare))}) {
        EXPECT_TRUE(text.contains(part)) << text.toStdString() << "\n" << part.toStdString();
    }
    // The halo sits on the visible mass: the total passes through √(v_bar² + v_halo²).
    const HaloParameters h = ChosenHalo(F().Comparison());
    int on = 0, seen = 0;
    for (const ObservedPoint& p : KeptGalaxyCurve("NGC3198").points) {
        const CurvePoint at = FittingDotPixel(ObservedRadiusMetres(p),
                                              GalaxyModelSpeed(p, h.densitySolar, h.coreKpc, 0.5, 0.7));
        if (Hidden(at)) continue;
        ++seen;
        on += Near(at, kTotalColor);
    }
    EXPECT_GE(on, seen * 9 / 10);
    EXPECT_NE(F().ChartPicture(), before);

    // With Υ free, Υ moves too and the slider follows.
    w.FitUpsilon->setChecked(true);
    w.FitHalo->click();
    const GalaxyHaloFit free = FitGalaxyHalo(KeptGalaxyCurve("NGC3198"), 0.5, true);
    ASSERT_TRUE(free.HasResult());
    EXPECT_EQ(w.Upsilon->value(), DiscUpsilonStep(free.discUpsilon));
    EXPECT_TRUE(w.FitResult->text().contains(In("(mitangepasst)", "(fitted too)"))) << w.FitResult->text().toStdString();

    const QImage fitted = F().ChartPicture().copy();
    w.HaloCore->setValue(w.HaloCore->value() + 10);
    EXPECT_NE(F().ChartPicture(), fitted) << "a slider step redraws the halo";

    // Without a galaxy, the halo is fitted to the measurements on the disc, as before.
    Choose(w, "");
    w.FitHalo->click();
    EXPECT_TRUE(w.FitResult->text().contains(QStringLiteral("RMS"))) << w.FitResult->text().toStdString();
    const HaloFit model = FitHalo(FitPointsFromLog(F().Measurements().Valid()),
                                  CurveParametersFromSliders(F().ScrollBar6->Position(), F().ScrollBar5->Position()),
                                  HaloWeighting::Equal);
    ASSERT_TRUE(model.succeeded);
    EXPECT_EQ(w.HaloCore->value(), LogSliderPosition(kGalaxyCoreSlider, model.coreKpc));
    EXPECT_TRUE(w.FitResult->text().contains(QStringLiteral("rc = %1 kpc").arg(Number(model.coreKpc))));
}

// The fitted values can be copied without a mouse: Tab from "Halo anpassen" or the heading's
// key reaches the result, whose whole text Ctrl+A and Ctrl+C put on the clipboard; an empty
// result is no Tab stop and has no heading.
TEST_F(ComparisonTest, TheFitResultIsReachedByTabAndCopiedByKeys)
{
    MeasureFifteen();
    ComparisonWindow& w = Comparison();
    Choose(w, "NGC3198");
    EXPECT_EQ(w.FitResult->focusPolicy(), Qt::NoFocus);  // nothing to copy yet
    EXPECT_FALSE(w.FitResultHeading->isVisibleTo(&w));
    EXPECT_EQ(w.FitResultHeading->buddy(), w.FitResult);
    w.activateWindow();
    w.FitHalo->setFocus(Qt::ShortcutFocusReason);
    w.FitHalo->click();
    QApplication::clipboard()->clear();
    const auto key = [](int k, Qt::KeyboardModifiers m) {
        QKeyEvent press(QEvent::KeyPress, k, m);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    };
    key(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.FitResult);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("NGC 3198 – Angepasst: ρ0 = ")))
        << QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(QApplication::clipboard()->text(), w.FitResult->text());
}

// Camelopardalis B, a dwarf whose speeds rise to its last point: no core inside 50 kpc is large
// enough, and the fit says so, never a plain "Angepasst".
TEST_P(ComparisonSays, AHaloFitThatEndsOnItsBoundsSaysSo)
{
    ComparisonWindow& w = Comparison();
    Choose(w, "CamB");
    w.FitHalo->click();
    const GalaxyHaloFit expected = FitGalaxyHalo(KeptGalaxyCurve("CamB"), 0.5, false);
    ASSERT_EQ(expected.stop, GalaxyFitStop::OnBound);
    const QString text = w.FitResult->text();
    EXPECT_EQ(w.FitResult->textFormat(), Qt::PlainText);
    EXPECT_TRUE(text.contains(In(" – Angepasst nur bis an den Rand des Suchbereichs: ",
                                 " – Fitted only up to the edge of the search range: ")))
        << text.toStdString();
    // The parameter on its bound is named: the core would be larger than 50 kpc.
    EXPECT_EQ(expected.coreBound, FitBound::AtHighest);
    EXPECT_TRUE(text.contains(In("rc = 50 kpc (am Rand: größter Wert)", "rc = 50 kpc (at the edge: largest value)")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(In("Die Anpassung endete an der Grenze der Regler", "The fit ended at the limit of the sliders")));
    // The sliders still show the fitted values: the best halo within the ranges.
    EXPECT_EQ(w.HaloCore->value(), LogSliderPosition(kGalaxyCoreSlider, expected.coreKpc));

    // NGC 300 with Υ free: its best fit lies on the lowest Υ the slider has, and the text names
    // that bound; the slider goes there.
    Choose(w, "NGC0300");
    w.FitUpsilon->setChecked(true);
    w.FitHalo->click();
    const QString onUpsilon = w.FitResult->text();
    EXPECT_TRUE(onUpsilon.startsWith(In("NGC 300 – Angepasst nur bis an den Rand", "NGC 300 – Fitted only up to the edge")))
        << onUpsilon.toStdString();
    EXPECT_TRUE(onUpsilon.contains(QStringLiteral("Υ = 0") + QChar(UserDecimalSeparator()) +
                                   In("1 (mitangepasst) (am Rand: kleinster Wert)",
                                      "1 (fitted too) (at the edge: smallest value)")))
        << onUpsilon.toStdString();
    EXPECT_EQ(w.Upsilon->value(), 0);
}

// Where the window opens: at 1920 × 1080 beside the main window, covering none of it; at
// 1366 × 768, where it cannot be beside, covering neither the table nor the rotation chart.
TEST_F(ComparisonTest, TheWindowOpensWhereItCoversTheLeastOfTheMainWindow)
{
    ComparisonWindow& w = Comparison();
    const QSize size = w.sizeHint().expandedTo(QSize(380, 0));
    // The main window's layout as on a screen whose top left corner it takes.
    const QRect main(QPoint(0, 0), window_->frameGeometry().size());
    const auto inMain = [&](const QWidget* panel) {
        return QRect(panel->mapTo(window_.get(), QPoint(0, 0)) + (window_->geometry().topLeft() -
                                                                  window_->frameGeometry().topLeft()),
                     panel->size());
    };
    const QRect table = inMain(F().Panel1);
    const QRect chart = inMain(F().Panel6);
    const WorkingArea areas[] = {{main, 1.0}, {inMain(F().Panel5), 5.0}, {inMain(F().Panel4), 20.0},
                                 {chart, kMustSee}, {table, kMustSee}};
    const QRect wide(0, 0, 1920, 1040);
    const QRect opened = ComparisonWindowGeometry(size, w.SmallestSize(), wide, main, areas);
    EXPECT_EQ(opened.size(), size) << "room for the whole window";
    EXPECT_FALSE(opened.intersects(main));
    EXPECT_EQ(opened.left(), main.right() + 1) << "right beside it";
    const QRect small(0, 0, 1366, 728);
    const QRect cramped = ComparisonWindowGeometry(size, w.SmallestSize(), small, main, areas);
    EXPECT_TRUE(small.contains(cramped));
    EXPECT_GE(cramped.width(), w.minimumSizeHint().width());
    EXPECT_GE(cramped.height(), w.minimumSizeHint().height());
    // The charts, which do not scroll, fit whole.
    EXPECT_GE(cramped.height(), w.Charts->sizeHint().height() + w.MassNote->sizeHint().height());
    EXPECT_FALSE(cramped.intersects(table)) << "the table";
    EXPECT_FALSE(cramped.intersects(chart)) << "the rotation chart";
}

// A result names what it was fitted to and, once the galaxy, Υ, a check box or a halo slider
// has changed since, says that it no longer holds; a new fit holds again.
TEST_P(ComparisonSays, AFitResultNamesItsGalaxyAndIsMarkedOldWhenTheChoiceChanges)
{
    MeasureFifteen();
    ComparisonWindow& w = Comparison();
    const QString old = In("Nicht mehr gültig", "No longer valid");
    const QString fit = In(" – Angepasst", " – Fitted");
    const auto fitted = [&](const char* galaxy, const QString& subject) {
        Choose(w, galaxy);
        w.FitHalo->click();
        EXPECT_TRUE(w.FitResult->text().startsWith(subject + fit))
            << w.FitResult->text().toStdString();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"another galaxy", [&] { Choose(w, "DDO154"); }},
        {"Υ", [&] { w.Upsilon->setValue(w.Upsilon->value() + 3); }},
        {"Υ mitanpassen", [&] { w.FitUpsilon->toggle(); }},
        {"visible mass", [&] { w.Visible->toggle(); }},
        {"components", [&] { w.Components->toggle(); }},
        {"Kepler", [&] { w.Kepler->toggle(); }},
        {"halo density", [&] { w.HaloDensity->setValue(w.HaloDensity->value() + 1); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        fitted("NGC3198", QStringLiteral("NGC 3198"));
        change();
        EXPECT_TRUE(w.FitResult->text().startsWith(old)) << w.FitResult->text().toStdString();
        EXPECT_TRUE(w.FitResult->text().contains(QStringLiteral("NGC 3198") + fit));
    }
    // The model's fit: old after one more measurement.
    fitted("", In("Modell", "Model"));
    EXPECT_FALSE(w.FitResult->text().startsWith(old));
    Press(QPoint(300 + 40, 300));
    w.ShowChoice();
    EXPECT_TRUE(w.FitResult->text().startsWith(old)) << w.FitResult->text().toStdString();
}

// The longest results (a fit ending on its bounds, with and without a galaxy) move no control:
// every control is where it was before there was a result, and the result scrolls in its own
// area; in a window made as short and narrow as its frame allows nothing lies over anything
// else either: what does not fit is scrolled to.
TEST_P(ComparisonSays, ALongFitResultMovesNoControlAndOverlapsNone)
{
    MeasureFifteen();
    ComparisonWindow& w = Comparison();
    const auto column = [&] {
        return std::vector<const QWidget*>{w.Kepler,     w.Filter,  w.Galaxies,   w.Visible,
                                           w.Components, w.Upsilon, w.FitUpsilon, w.Relation,
                                           w.Halo,       w.FitHalo, w.Hint};
    };
    const auto places = [&] {
        QApplication::processEvents();
        std::vector<QRect> at;
        for (const QWidget* c : column()) at.emplace_back(c->mapTo(&w, QPoint(0, 0)), c->size());
        return at;
    };
    const auto expectNoOverlap = [&](const char* when) {
        QApplication::processEvents();
        const QWidget* above = nullptr;
        std::vector<const QWidget*> all = column();
        all.insert(all.end() - 1, {w.FitResultHeading, w.FitResult->parentWidget()});
        for (const QWidget* c : all) {
            if (!c->isVisibleTo(&w)) continue;
            const QRect at(c->mapTo(&w, QPoint(0, 0)), c->size());
            if (above != nullptr) {
                const QRect before(above->mapTo(&w, QPoint(0, 0)), above->size());
                EXPECT_GT(at.top(), before.bottom())
                    << when << ": " << c->metaObject()->className() << " over the control above";
            }
            above = c;
        }
        EXPECT_GE(w.Galaxies->height(), w.Galaxies->minimumHeight()) << when;
    };
    const std::vector<QRect> before = places();
    for (const char* galaxy : {"", "CamB"}) {
        SCOPED_TRACE(galaxy);
        Choose(w, galaxy);
        w.Halo->setChecked(true);
        w.FitHalo->click();
        ASSERT_TRUE(w.FitResult->text().contains(In("Angepasst nur bis an den Rand", "Fitted only up to the edge")))
            << w.FitResult->text().toStdString();
        EXPECT_EQ(places(), before);
        expectNoOverlap(galaxy);
        // A result that no longer holds is longer still, and moves nothing either.
        w.HaloCore->setValue(w.HaloCore->value() - 5);
        ASSERT_TRUE(w.FitResult->text().startsWith(In("Nicht mehr gültig", "No longer valid")));
        EXPECT_EQ(places(), before);
    }
    w.resize(w.minimumSize());
    expectNoOverlap("smallest window");
}

TEST_P(ComparisonSays, TheTwoChartsShowTheGalaxyOrTheClassAtTheirPixels)
{
    MeasureFifteen();
    ComparisonWindow& w = Comparison();
    const auto colourAt = [](ChartPicture* chart, ChartPixel p) {
        return FromQRgb(chart->Picture().pixel(p.x, p.y));
    };
    // The class's measurements lie on the 1:1 line, each a red marker; the relation runs above.
    const std::vector<AccelerationPoint> model = ModelAccelerations(F().Measurements().Valid());
    ASSERT_EQ(model.size(), 15u);
    for (const AccelerationPoint& p : model) {
        EXPECT_EQ(colourAt(w.AccelerationChart, AccelerationPixel(p.visible, p.observed)), clRed);
    }
    const double g = 1e-11;
    const ChartPixel onRelation = AccelerationPixel(g, ObservedAcceleration(g));
    EXPECT_EQ(colourAt(w.AccelerationChart, onRelation), kRelationColor);
    EXPECT_EQ(AccelerationChartLegend(false, {}, true).size(), 3);

    // The mass chart of the class: the dynamical mass's markers, the stars' mass below.
    ModelMassProfile profile({F().Model().starTable.data(), F().Model().starTable.size()}, F().Model().starCount);
    const std::vector<MassPoint> masses = ModelMasses(F().Measurements().Valid(), profile);
    const MassAxes axes = MassAxesFor(masses);
    for (const MassPoint& p : masses) {
        EXPECT_EQ(colourAt(w.MassChart, MassPixel(axes, p.radiusKpc, p.dynamical)), kDynamicalColor)
            << p.radiusKpc << " kpc at " << MassPixel(axes, p.radiusKpc, p.dynamical).x << ", "
            << MassPixel(axes, p.radiusKpc, p.dynamical).y;
    }

    // The model misses no mass: not one pixel of the gap's colour on its chart.
    int gap = 0;
    for (int y = kPlotTop; y < kPlotBottom; ++y) {
        for (int x = kPlotLeft; x < kPlotRight; ++x) gap += colourAt(w.MassChart, {x, y}) == kGapColor;
    }
    EXPECT_EQ(gap, 0);
    const QString whose = In("Messwerte im Modell", "Measured values in the model");
    EXPECT_FALSE(MassChartLegend(masses, whose).contains(In("fehlende Masse", "missing mass")));
    EXPECT_EQ(MassChartNote(true).contains(QStringLiteral("1,509")), GetParam() == Language::German);
    EXPECT_EQ(MassChartNote(true).contains(QStringLiteral("1.509 million")), GetParam() == Language::English);

    // NGC 3198: its points, above the 1:1 line at low accelerations; the gap shaded where the
    // dynamical mass outgrows the visible.
    Choose(w, "NGC3198");
    const ObservedCurve& curve = KeptGalaxyCurve("NGC3198");
    for (const AccelerationPoint& p : GalaxyAccelerations(curve, 0.5, 0.7)) {
        EXPECT_EQ(colourAt(w.AccelerationChart, AccelerationPixel(p.visible, p.observed)), kObservedColor);
    }
    const std::vector<MassPoint> galaxy = GalaxyMasses(curve, 0.5, 0.7);
    const MassAxes galaxyAxes = MassAxesFor(galaxy);
    const MassPoint& last = galaxy.back();
    ASSERT_GT(last.dynamical, 2 * last.visible) << "NGC 3198's dark matter";
    const ChartPixel top = MassPixel(galaxyAxes, last.radiusKpc, last.dynamical);
    const ChartPixel bottom = MassPixel(galaxyAxes, last.radiusKpc, last.visible);
    EXPECT_EQ(colourAt(w.MassChart, top), kDynamicalColor);
    EXPECT_EQ(colourAt(w.MassChart, {top.x - 6, (top.y + 2 * bottom.y) / 3}), kGapColor);
    EXPECT_EQ(colourAt(w.MassChart, {bottom.x - 1, bottom.y}), kVisibleColor);
    EXPECT_EQ(MassChartLegend(galaxy, QStringLiteral("NGC 3198")),
              (QStringList{In("Dynamische Masse v²R/G (NGC 3198)", "Dynamical mass v²R/G (NGC 3198)"),
                           In("Sichtbare Masse v_bar²R/G", "Visible mass v_bar²R/G"),
                           In("fehlende Masse", "missing mass")}));
    EXPECT_EQ(AccelerationChartLegend(true, QStringLiteral("NGC 3198"), false),
              (QStringList{QStringLiteral("Relation (McGaugh et al. 2016)"),
                           In("1:1, nur sichtbare Masse", "1:1, visible mass only"),
                           In("NGC 3198 (beobachtet)", "NGC 3198 (observed)")}));
}

TEST_F(ComparisonTest, SessionsKeepTheComparisonAndRefuseAnUnknownGalaxy)
{
    MeasureFifteen();
    F().Button8->click();
    ComparisonWindow& w = Comparison();
    w.Kepler->setChecked(true);
    // A galaxy beyond the three lessons knew before, with every choice off its start.
    Choose(w, "UGC02953");
    w.Components->setChecked(true);
    w.Visible->setChecked(false);
    w.Upsilon->setValue(77);
    w.FitUpsilon->setChecked(true);
    w.Relation->setChecked(true);
    w.Halo->setChecked(true);
    w.HaloDensity->setValue(431);
    w.HaloCore->setValue(123);
    const Session kept = ToSession(F().Now());
    ComparisonChoice expected;
    expected.kepler = expected.components = expected.fitUpsilon = expected.relation = true;
    expected.halo = true;
    expected.visibleMass = false;
    expected.galaxyName = "UGC02953";
    expected.upsilonStep = 77;
    expected.densityStep = 431;
    expected.coreStep = 123;
    EXPECT_EQ(kept.comparison, expected);
    const QImage chart = F().ChartPicture().copy();
    const QByteArray json = SessionJson(kept);
    EXPECT_TRUE(json.contains("\"galaxy\": \"UGC02953\"")) << json.toStdString();

    MainWindow other(2026);
    other.resize(1100, 800);
    other.show();
    QApplication::processEvents();
    const auto read = SessionFromJson(json);
    ASSERT_TRUE(std::holds_alternative<Session>(read));
    other.Form().ShowSession(std::get<Session>(read));
    EXPECT_EQ(other.Form().Comparison(), kept.comparison);
    EXPECT_EQ(other.Form().ChartPicture(), chart);

    // A lesson without comparison reads as before: nothing laid over the chart.
    Session plain = kept;
    plain.comparison = {};
    EXPECT_FALSE(SessionJson(plain).contains("comparison"));

    QByteArray unknown = json;
    unknown.replace("\"UGC02953\"", "\"M31\"");
    const auto refused = SessionFromJson(unknown);
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_TRUE(std::get<QString>(refused).contains(QStringLiteral("„M31“")));
    QByteArray outOfRange = json;
    outOfRange.replace("\"coreStep\": 123", "\"coreStep\": 541");
    ASSERT_NE(outOfRange, json);
    EXPECT_TRUE(std::holds_alternative<QString>(SessionFromJson(outOfRange)));
}

} // namespace
} // namespace galaxy

namespace galaxy {
namespace {

// The comparison window is a tool window of the main window, whose menu keys reach it too: a
// letter underlined in both would stop either from working. Every underlined letter of the
// window is its own, and none is a menu's.
TEST_P(ComparisonSays, EveryUnderlinedLetterOfTheWindowIsItsOwnAndNoMenusKey)
{
    const auto mnemonic = [](const QString& text) -> QChar {
        static const QRegularExpression underlined(QStringLiteral("&([^&])"));
        const QRegularExpressionMatch m = underlined.match(text);
        return m.hasMatch() ? m.captured(1).at(0).toLower() : QChar();
    };
    QList<QChar> menus;
    for (QAction* menu : window_->menuBar()->actions()) menus << mnemonic(menu->text());
    QList<QChar> own;
    QStringList texts;
    ComparisonWindow& w = Comparison();
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>()) texts << b->text();
    for (const QLabel* l : w.findChildren<QLabel*>()) texts << l->text();
    for (const QGroupBox* g : w.findChildren<QGroupBox*>()) texts << g->title();
    for (int i = 0; i < w.Charts->count(); ++i) texts << w.Charts->tabText(i);
    for (const QString& text : texts) {
        const QChar letter = mnemonic(text);
        if (letter.isNull()) continue;
        EXPECT_FALSE(menus.contains(letter)) << text.toStdString() << " shares its key with a menu";
        EXPECT_FALSE(own.contains(letter)) << text.toStdString() << " shares its key in the window";
        own << letter;
    }
    EXPECT_GE(own.size(), 10);
}

} // namespace
} // namespace galaxy
