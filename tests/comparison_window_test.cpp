// Comparing the model with real galaxies: the automatic fit from the "Auswertung" menu, the
// curves and markers the comparison window lays over the fitting chart (at their pixels, with
// the legend), the halo fit, and the comparison kept in a session.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QFile>

#include <memory>
#include <variant>

#include "basics/number_format.h"
#include "measure/force_sum.h"
#include "session/session.h"
#include "session/session_file.h"
#include "theory/comparison_overlays.h"
#include "theory/curve_fit.h"
#include "theory/fitting_panel.h"
#include "theory/halo_curve.h"
#include "theory/observed_galaxy_files.h"
#include "widgets/canvas.h"
#include "widgets/error_report.h"
#include "ui/comparison_window.h"
#include "ui/form1.h"
#include "ui/main_window.h"

namespace galaxy {
namespace {

// Fifteen presses from near the centre to the disc's edge, as a class would measure.
const QPoint kFifteen[] = {{320, 300}, {340, 300}, {360, 300}, {380, 300}, {400, 300},
                           {420, 300}, {440, 300}, {460, 300}, {480, 300}, {500, 300},
                           {300, 260}, {300, 220}, {300, 180}, {300, 140}, {300, 100}};

class ComparisonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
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

    // Whether chart pixel (x, y) may lie under the legend (at most six rows, 300 pixels wide)
    // or off the chart.
    static bool Hidden(const CurvePoint& p)
    {
        const bool underLegend = p.x >= kLegendRight - 300
                                 && p.y >= kLegendBottom - 2 * kLegendPadding - 6 * kLegendRowHeight
                                 && p.y < kLegendBottom;
        return underLegend || p.y < 0 || p.y >= 450;
    }

    // The colour at chart pixel (x, y) of the picture "Clipboard" copies.
    TColor ChartColour(int x, int y)
    {
        return FromQRgb(F().ChartPicture().pixel(x + kChartRect.left, y + kChartRect.top));
    }

    std::unique_ptr<MainWindow> window_;
    QStringList errors_, results_, problems_;
    ErrorSink previousSink_;
};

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

TEST_F(ComparisonTest, EveryOverlayIsDrawnAtItsPixelsWithTheLegendAndOnlyWhenSwitchedOn)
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
    ComputeTotalCurvePoints(disc, HaloParametersFromSliders(kHaloDensityStartPosition, kHaloCoreStartPosition), total);
    int onTotal = 0, checked = 0;
    for (const CurvePoint& p : total) {
        if (Hidden(p)) continue;
        ++checked;
        onTotal += ChartColour(p.x, p.y) == kTotalColor;
    }
    EXPECT_GT(checked, 400);
    EXPECT_GE(onTotal, checked - 5) << "the total curve is solid";
    // The legend: a black frame at the lower right, as many rows as entries: disc, measured
    // points, halo, disc + halo.
    const int legendTop = kLegendBottom - 2 * kLegendPadding - 4 * kLegendRowHeight;
    EXPECT_EQ(ChartColour(kLegendRight - 1, kLegendBottom - 1), clBlack);
    EXPECT_EQ(ChartColour(kLegendRight - 1, legendTop), clBlack);
    EXPECT_NE(ChartColour(kLegendRight - 1, legendTop - 2), clBlack);

    // Kepler's curve: dashed, in its colour.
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

    // NGC 3198: a marker at every observed point.
    w.Kepler->setChecked(false);
    w.Galaxy->setCurrentIndex(1);
    const ObservedCurve& ngc3198 = ObservedGalaxyCurve(0);
    for (const ObservedPoint& p : ngc3198.points) {
        const CurvePoint at = FittingDotPixel(ObservedRadiusMetres(p), p.speedKmPerS);
        EXPECT_EQ(ChartColour(at.x, at.y), kObservedColor) << p.radiusKpc << " kpc";
    }

    // Everything off: the chart is the bare chart again, legend and all gone.
    w.Galaxy->setCurrentIndex(0);
    EXPECT_EQ(F().ChartPicture(), bare);
}

TEST_F(ComparisonTest, HaloFitToAGalaxyMovesItsSlidersAndEverySliderStepRedraws)
{
    MeasureFifteen();
    window_->Actions().fitCurve->trigger();
    ComparisonWindow& w = Comparison();
    w.Galaxy->setCurrentIndex(1);  // NGC 3198
    const QImage before = F().ChartPicture().copy();
    w.FitHalo->click();

    const HaloFit expected =
        FitHalo(FitPointsFromCurve(ObservedGalaxyCurve(0)), CurveParametersFromSliders(F().ScrollBar6->Position(), F().ScrollBar5->Position()),
                HaloWeighting::ByErrors);
    ASSERT_TRUE(expected.succeeded);
    EXPECT_TRUE(w.Halo->isChecked());
    EXPECT_EQ(w.HaloDensity->value(), expected.densityPosition);
    EXPECT_EQ(w.HaloCore->value(), expected.corePosition);
    EXPECT_EQ(F().Comparison().haloDensityPosition, expected.densityPosition);
    EXPECT_TRUE(w.FitResult->text().contains(QStringLiteral("reduziertes χ² = ")))
        << w.FitResult->text().toStdString();
    EXPECT_NE(F().ChartPicture(), before);

    const QImage fitted = F().ChartPicture().copy();
    w.HaloCore->setValue(w.HaloCore->value() + 10);
    EXPECT_NE(F().ChartPicture(), fitted) << "a slider step redraws the halo";
    F().ScrollBar6->SetPosition(F().ScrollBar6->Position() + 5);
    EXPECT_NE(F().ChartPicture(), fitted) << "so does a step of the disc's sliders";

    // Without a galaxy, the halo is fitted to the measurements.
    w.Galaxy->setCurrentIndex(0);
    w.FitHalo->click();
    EXPECT_TRUE(w.FitResult->text().contains(QStringLiteral("RMS"))) << w.FitResult->text().toStdString();
}

// DDO 154 is a dwarf whose curve rises far beyond what the model disc gives: the halo fit ends on
// the bounds of its ranges and says so, never a plain "Angepasst".
TEST_F(ComparisonTest, AHaloFitThatEndsOnItsBoundsSaysSo)
{
    MeasureFifteen();
    window_->Actions().fitCurve->trigger();  // the model disc on the fitting sliders
    ComparisonWindow& w = Comparison();
    int ddo154 = 0;
    while (kObservedGalaxies[static_cast<std::size_t>(ddo154)].name != "DDO 154") ++ddo154;
    w.Galaxy->setCurrentIndex(ddo154 + 1);
    w.FitHalo->click();

    const HaloFit expected = FitHalo(
        FitPointsFromCurve(ObservedGalaxyCurve(ddo154)),
        CurveParametersFromSliders(F().ScrollBar6->Position(), F().ScrollBar5->Position()),
        HaloWeighting::ByErrors);
    ASSERT_TRUE(expected.succeeded);
    EXPECT_EQ(expected.end, FitEnd::OnBound);
    // Both at the lowest end: no halo of the ranges brings the curve down to DDO 154's speeds.
    EXPECT_EQ(expected.densityBound, FitBound::AtLowest);
    EXPECT_EQ(expected.coreBound, FitBound::AtLowest);
    const QString text = w.FitResult->text();
    EXPECT_EQ(w.FitResult->textFormat(), Qt::PlainText);
    EXPECT_FALSE(text.startsWith(QStringLiteral("Angepasst:"))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Angepasst nur bis an den Rand des Suchbereichs: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Die Anpassung endete an der Grenze der Regler")));
    for (const auto& [bound, value] :
         {std::pair{expected.densityBound, QStringLiteral("ρ0 = ")},
          std::pair{expected.coreBound, QStringLiteral("rc = ")}}) {
        if (bound == FitBound::AtLowest) {
            EXPECT_TRUE(text.contains(QRegularExpression(
                QRegularExpression::escape(value) + QStringLiteral("[^ ]+ [^ ]+ \\(kleinster Wert\\)"))))
                << text.toStdString();
        }
        if (bound == FitBound::AtHighest) {
            EXPECT_TRUE(text.contains(QRegularExpression(
                QRegularExpression::escape(value) + QStringLiteral("[^ ]+ [^ ]+ \\(größter Wert\\)"))))
                << text.toStdString();
        }
    }
    // The sliders still show the fitted values: the best halo within the ranges.
    EXPECT_EQ(w.HaloDensity->value(), expected.densityPosition);
    EXPECT_EQ(w.HaloCore->value(), expected.corePosition);
}

TEST_F(ComparisonTest, SessionsKeepTheComparisonAndRefuseAnUnknownGalaxy)
{
    MeasureFifteen();
    F().Button8->click();
    ComparisonWindow& w = Comparison();
    w.Kepler->setChecked(true);
    w.Galaxy->setCurrentIndex(3);  // DDO 154
    w.Halo->setChecked(true);
    w.HaloDensity->setValue(150);
    w.HaloCore->setValue(30);
    const Session kept = ToSession(F().Now());
    const QImage chart = F().ChartPicture().copy();
    const QByteArray json = SessionJson(kept);
    EXPECT_TRUE(json.contains("\"galaxy\": \"DDO 154\"")) << json.toStdString();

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
    unknown.replace("\"DDO 154\"", "\"M 31\"");
    const auto refused = SessionFromJson(unknown);
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_TRUE(std::get<QString>(refused).contains(QStringLiteral("„M 31“")));
    QByteArray outOfRange = json;
    outOfRange.replace("\"haloCore\": 30", "\"haloCore\": 201");
    EXPECT_TRUE(std::holds_alternative<QString>(SessionFromJson(outOfRange)));
}

} // namespace
} // namespace galaxy
