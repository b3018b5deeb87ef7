#pragma once
// "Vergleich mit beobachteten Galaxien": a tool window beside the main window (the layout stays
// as it is) that lays Kepler's curve, a real galaxy's observed speeds and a dark-matter halo
// over the fitting chart, and fits the halo by least squares.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace galaxy {

class TForm1;

class ComparisonWindow : public QWidget {
public:
    ComparisonWindow(TForm1& form, QWidget* parent);

    // The controls as the window's choice stands (after a session opened, for instance).
    void ShowChoice();

    QCheckBox* Kepler;
    QComboBox* Galaxy;        // "keine", then the galaxies in their order
    QGroupBox* Halo;          // checkable: the halo on or off
    QSlider* HaloDensity;     // positions as the halo's density slider
    QSlider* HaloCore;
    QLineEdit* DensityValue;  // ρ0 in M☉/pc³
    QLineEdit* CoreValue;     // rc in kpc
    QPushButton* FitHalo;     // "Halo anpassen"
    QLabel* FitResult;
    QLabel* Hint;             // where the curves appear

private:
    void ApplyControls();
    void FitHaloAndShow();
    void ShowFitResult();
    void ShowValues();

    TForm1& form_;
};

} // namespace galaxy
