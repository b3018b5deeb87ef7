#pragma once
// "Vergleich mit beobachteten Galaxien": a tool window beside the main window (the layout stays
// as it is) that lays Kepler's curve, a real galaxy's observed speeds and visible mass, a
// dark-matter halo and the radial acceleration relation over the fitting chart, fits the halo by
// least squares, and shows two charts of its own: the accelerations and the mass inside R.

#include <cstdint>
#include <functional>
#include <string>

#include <QWidget>

#include "measure/measurement_log.h"

#include "theory/comparison_charts.h"
#include "theory/comparison_choice.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;

namespace galaxy {

class ChartPicture;
class TForm1;

// The catalogue's name of a row of the galaxy list; "" for "keine".
inline constexpr int kGalaxyNameRole = Qt::UserRole;

class ComparisonWindow : public QWidget {
public:
    ComparisonWindow(TForm1& form, QWidget* parent);

    // The controls as the window's choice stands (after a session opened, for instance).
    void ShowChoice();
    // Redraws the two charts when what they show has changed (the log, the disc, the galaxy,
    // Υ); cheap otherwise.
    void RefreshCharts();
    // Taller, as far as the screen allows, when its column of controls (a long fit result)
    // needs more height than it has; never shorter.
    void GrowToShowColumn();
    // The smallest the window may open at: its column of controls scrolls, its charts do not.
    QSize SmallestSize() const;

    QCheckBox* Kepler;
    QLineEdit* Filter;        // typing narrows the list of galaxies
    QTreeWidget* Galaxies;    // "keine", then the catalogue: name, type, distance, quality
    QCheckBox* Visible;       // "Sichtbare Masse: Gas und Sterne"
    QCheckBox* Components;    // gas and stars alone
    QSlider* Upsilon;         // Υ_disc
    QLineEdit* UpsilonValue;
    QCheckBox* FitUpsilon;    // "Υ mitanpassen"
    QCheckBox* Relation;      // "Beschleunigungsrelation (McGaugh et al. 2016)"
    QGroupBox* Halo;          // checkable: the halo on or off
    QSlider* HaloDensity;     // on kGalaxyDensitySlider
    QSlider* HaloCore;        // on kGalaxyCoreSlider
    QLineEdit* DensityValue;  // ρ0 in M☉/pc³
    QLineEdit* CoreValue;     // rc in kpc
    QPushButton* FitHalo;     // "Halo anpassen"
    QLabel* FitResultHeading;  // "Ergebnis der Anpassung:", shown with a result
    QLabel* FitResult;         // selectable: Alt+I, Ctrl+A, Ctrl+C copy it
    QLabel* Hint;             // where the curves appear
    QTabWidget* Charts;
    ChartPicture* AccelerationChart;
    ChartPicture* MassChart;
    QLabel* MassNote;         // under the charts: why the model's masses coincide

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Changes the lesson's choice by `change` and shows it.
    void Change(const std::function<void(ComparisonChoice&)>& change);
    void FitHaloAndShow();
    void ShowFitResult();
    void ShowValues();
    void ApplyFilter();

    TForm1& form_;
    QScrollArea* column_ = nullptr;  // the controls, scrolled where the window is too short
    QScrollArea* resultArea_ = nullptr;  // FitResult, of a fixed height
    QVBoxLayout* chartsColumn_ = nullptr;
    // What the charts were last drawn from: the lesson's log by a digest of its measurements
    // (the log itself lives in the lesson alone).
    struct ChartInputs {
        std::uint64_t logDigest = 0;
        int count = -1;
        std::int32_t starCount = -1;
        std::uint32_t seed = 0;
        int discDensity = -1;
        int discScale = -1;
        std::string galaxy;
        int upsilonStep = -1;
        bool operator==(const ChartInputs&) const = default;
    };
    ChartInputs drawn_;
    ModelMassProfile profile_;
    ChartInputs profileOf_;  // the disc the profile was sorted for (its first four fields)
};

} // namespace galaxy
