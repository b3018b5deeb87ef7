// The comparison window shows the lesson: its choice in the controls, the two charts drawn from
// the lesson's measurements, disc and galaxy, and the lesson's last halo fit.

#include "ui/comparison_window.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "theory/comparison_choice.h"
#include "theory/comparison_fit.h"
#include "theory/observed_galaxy_files.h"
#include "ui/comparison_charts_view.h"
#include "ui/comparison_result.h"
#include "ui/form1.h"

namespace galaxy {

namespace {

// The context of the window's texts, as in comparison_window.cpp.
struct ComparisonWindowText {
    Q_DECLARE_TR_FUNCTIONS(ComparisonWindowText)
};

} // namespace

void ComparisonWindow::ShowChoice()
{
    const ComparisonChoice c = form_.Comparison();
    const QSignalBlocker b1(Kepler), b2(Galaxies), b3(Halo), b4(HaloDensity), b5(HaloCore),
        b6(Visible), b7(Components), b8(Upsilon), b9(FitUpsilon), b10(Relation);
    Kepler->setChecked(c.kepler);
    const QString chosen = QString::fromStdString(c.galaxyName);
    for (int i = 0; i < Galaxies->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = Galaxies->topLevelItem(i);
        if (item->data(0, kGalaxyNameRole).toString() == chosen) {
            Galaxies->setCurrentItem(item);
            Galaxies->scrollToItem(item);
        }
    }
    Visible->setChecked(c.visibleMass);
    Components->setChecked(c.components);
    Upsilon->setValue(c.upsilonStep);
    FitUpsilon->setChecked(c.fitUpsilon);
    Relation->setChecked(c.relation);
    Halo->setChecked(c.halo);
    HaloDensity->setValue(c.densityStep);
    HaloCore->setValue(c.coreStep);
    ShowValues();
    ShowFitResult();
    // A Tab stop while there is a result to copy (selectable text alone takes a click only).
    const bool result = form_.Now().haloFit.has_value();
    FitResult->setFocusPolicy(result ? Qt::StrongFocus : Qt::NoFocus);
    FitResultHeading->setVisible(result);
    RefreshCharts();
}

QSize ComparisonWindow::SmallestSize() const
{
    // The charts do not scroll: the window is never shorter than they with their note and the
    // window's margins, whatever the column of controls could do with.
    const QMargins m = layout()->contentsMargins();
    return minimumSizeHint().expandedTo(
        QSize(0, chartsColumn_->sizeHint().height() + m.top() + m.bottom()));
}

void ComparisonWindow::GrowToShowColumn()
{
    if (!isVisible()) return;
    layout()->activate();
    const QWidget* panel = column_->widget();
    // Measured at the width left beside a scroll bar: the bar then goes, and what it gave back
    // cannot make the text taller.
    const int narrow = column_->width() - column_->verticalScrollBar()->sizeHint().width();
    const int wanted = panel->hasHeightForWidth() ? panel->heightForWidth(narrow)
                                                  : panel->sizeHint().height();
    const int missing = wanted - column_->height();
    if (missing <= 0) return;
    int grown = height() + missing;
    if (const QScreen* s = screen()) {
        const int frame = frameGeometry().height() - height();
        grown = std::min(grown, s->availableGeometry().bottom() + 1 - frameGeometry().top() - frame);
    }
    if (grown > height()) resize(width(), grown);
}

void ComparisonWindow::ShowValues()
{
    const ComparisonChoice& c = form_.Comparison();
    DensityValue->setText(ComparisonNumber(LogSliderValue(kGalaxyDensitySlider, c.densityStep)));
    CoreValue->setText(ComparisonNumber(LogSliderValue(kGalaxyCoreSlider, c.coreStep)));
    UpsilonValue->setText(ComparisonNumber(DiscUpsilonAt(c.upsilonStep)));
    const bool galaxy = !c.galaxyName.empty();
    for (QWidget* w : std::initializer_list<QWidget*>{Visible, Components, Upsilon, UpsilonValue, FitUpsilon}) {
        w->setEnabled(galaxy);
    }
}

void ComparisonWindow::Change(const std::function<void(ComparisonChoice&)>& change)
{
    ComparisonChoice c = form_.Comparison();
    change(c);
    form_.SetComparison(c);
    ShowChoice();
}

namespace {

// FNV-1a over every field of the valid measurements: equal digests, the same log.
std::uint64_t LogDigest(const MeasurementLog& log)
{
    std::uint64_t digest = 14695981039346656037ULL;
    const auto mix = [&digest](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            digest = (digest ^ bytes[i]) * 1099511628211ULL;
        }
    };
    for (const Measurement& m : log.Valid()) {
        mix(&m.radius, sizeof m.radius);
        mix(&m.acceleration, sizeof m.acceleration);
        mix(&m.speed, sizeof m.speed);
        mix(&m.pixelX, sizeof m.pixelX);
        mix(&m.pixelY, sizeof m.pixelY);
    }
    return digest;
}

} // namespace

void ComparisonWindow::RefreshCharts()
{
    const ComparisonChoice c = form_.Comparison();
    const ChartInputs now{LogDigest(form_.Measurements()), form_.Measurements().count,
                          form_.Model().starCount,
                          form_.Now().disc.seed, form_.Now().disc.densityPosition,
                          form_.Now().disc.scaleLengthPosition,
                          c.galaxyName, c.upsilonStep};
    if (now == drawn_) return;
    drawn_ = now;
    const auto log = form_.Measurements().Valid();
    const double upsilon = ChosenDiscUpsilon(c);
    if (c.galaxyName.empty()) {
        DrawAccelerationChart({}, QString(), ModelAccelerations(log), AccelerationChart->Picture());
        ChartInputs disc = now;
        disc.logDigest = 0;
        disc.count = disc.upsilonStep = -1;
        disc.galaxy.clear();
        if (!(disc == profileOf_)) {
            profile_ = ModelMassProfile(
                std::span<const Int3>(form_.Model().starTable.data(), form_.Model().starTable.size()),
                form_.Model().starCount);
            profileOf_ = disc;
        }
        DrawMassChart(ModelMasses(log, profile_), ComparisonWindowText::tr("Messwerte im Modell"),
                      MassChart->Picture());
        MassNote->setText(MassChartNote(true));
    } else {
        const ObservedCurve& curve = KeptGalaxyCurve(c.galaxyName);
        const QString name = QString::fromStdString(curve.name);
        DrawAccelerationChart(GalaxyAccelerations(curve, upsilon, kStartBulgeUpsilon), name,
                              ModelAccelerations(log), AccelerationChart->Picture());
        DrawMassChart(GalaxyMasses(curve, upsilon, kStartBulgeUpsilon), name, MassChart->Picture());
        MassNote->setText(MassChartNote(false));
    }
    AccelerationChart->update();
    MassChart->update();
}

void ComparisonWindow::FitHaloAndShow()
{
    form_.FitHaloToComparison();
    ShowChoice();
}

// The lesson's last halo fit: its result stays in the window, also in one built anew, and says
// so once the lesson has moved on from what it was made for.
void ComparisonWindow::ShowFitResult()
{
    const auto& fit = form_.Now().haloFit;
    if (!fit) {
        FitResult->clear();
        return;
    }
    FitResult->setText(HaloFitText(*fit, FitStillHolds(*fit, form_.HaloFitInput())));
}

} // namespace galaxy
