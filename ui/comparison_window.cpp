#include "ui/comparison_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "basics/number_format.h"
#include "theory/comparison_choice.h"
#include "theory/halo_curve.h"
#include "widgets/error_report.h"
#include "widgets/user_locale.h"
#include "ui/form1.h"

namespace galaxy {

namespace {

QString Significant(double v)
{
    return QString::fromStdString(FormatGeneral(v, UserDecimalSeparator(), 3));
}

QSlider* NewSlider(int lowest, int highest, const QString& name, const QString& description)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(lowest, highest);
    slider->setAccessibleName(name);
    slider->setAccessibleDescription(description);
    return slider;
}

QLineEdit* NewValueBox(const QString& name)
{
    auto* box = new QLineEdit;
    box->setReadOnly(true);
    box->setMaximumWidth(80);
    box->setAccessibleName(name);
    return box;
}

} // namespace

ComparisonWindow::ComparisonWindow(TForm1& form, QWidget* parent)
    : QWidget(parent, Qt::Tool), form_(form)
{
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowTitle(QStringLiteral("Vergleich mit beobachteten Galaxien"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    // Mnemonics apart from the menu bar's (D, G, A, U, H), whose keys reach a tool window too.
    Kepler = new QCheckBox(QStringLiteral("&Kepler-Kurve (gesamte Sternmasse im Zentrum)"));
    Kepler->setAccessibleDescription(QStringLiteral(
        "Zeichnet v = √(G·M/R) mit der Masse aller Modellsterne, gestrichelt in Orange."));

    Galaxy = new QComboBox;
    Galaxy->addItem(QStringLiteral("keine"));
    for (const ObservedGalaxy& g : kObservedGalaxies) {
        Galaxy->addItem(QString::fromUtf8(g.name.data(), static_cast<qsizetype>(g.name.size())));
    }
    Galaxy->setAccessibleName(QStringLiteral("Beobachtete Rotationskurve"));
    Galaxy->setAccessibleDescription(QStringLiteral(
        "Gemessene Rotationsgeschwindigkeiten einer echten Galaxie aus der SPARC-Datenbank, "
        "als Punkte mit Fehlerbalken."));
    auto* galaxyLabel = new QLabel(QStringLiteral("Be&obachtete Rotationskurve:"));
    galaxyLabel->setBuddy(Galaxy);
    auto* source = new QLabel(QStringLiteral(
        "Daten: SPARC, Lelli, McGaugh & Schombert 2016, AJ 152, 157 (CC BY 4.0)"));
    source->setWordWrap(true);

    Halo = new QGroupBox(QStringLiteral("Dunkle &Materie (Halo)"));
    Halo->setCheckable(true);
    Halo->setAccessibleDescription(QStringLiteral(
        "Pseudo-isothermer Halo; gezeichnet werden der Halo allein (gestrichelt) und die "
        "Summe aus Scheibe und Halo."));
    HaloDensity = NewSlider(0, kMaxHaloDensityPosition, QStringLiteral("Zentrale Dichte des Halos"),
                            QStringLiteral("ρ0 in Sonnenmassen pro Kubikparsec, 0,001 bis 1, "
                                           "logarithmisch"));
    HaloCore = NewSlider(kMinHaloCorePosition, kMaxHaloCorePosition,
                         QStringLiteral("Kernradius des Halos"),
                         QStringLiteral("rc in Kiloparsec, 0,5 bis 20"));
    DensityValue = NewValueBox(QStringLiteral("Zentrale Dichte ρ0 in M☉/pc³"));
    CoreValue = NewValueBox(QStringLiteral("Kernradius rc in kpc"));
    FitHalo = new QPushButton(QStringLiteral("Halo an&passen"));
    FitHalo->setAccessibleDescription(QStringLiteral(
        "Passt ρ0 und rc nach der Methode der kleinsten Quadrate an die gewählte Galaxie an, "
        "ohne Galaxie an die Messwerte; die Scheibe bleibt bei den Reglern der Kurvenanpassung."));
    FitResult = new QLabel;
    FitResult->setTextFormat(Qt::PlainText);
    FitResult->setWordWrap(true);
    FitResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FitResult->setAccessibleName(QStringLiteral("Ergebnis der Halo-Anpassung"));

    auto* haloForm = new QFormLayout;
    const auto row = [](QSlider* slider, QLineEdit* box) {
        auto* line = new QHBoxLayout;
        line->addWidget(slider, 1);
        line->addWidget(box);
        return line;
    };
    haloForm->addRow(QStringLiteral("ρ0 (M☉/pc³)"), row(HaloDensity, DensityValue));
    haloForm->addRow(QStringLiteral("rc (kpc)"), row(HaloCore, CoreValue));
    auto* haloLayout = new QVBoxLayout(Halo);
    haloLayout->addLayout(haloForm);

    Hint = new QLabel(QStringLiteral(
        "Die Kurven erscheinen im Diagramm der Kurvenanpassung (Messmodus, Schaltfläche "
        "„Kurvenanpassung“) und gehen mit „Clipboard“, dem PNG-Bild und der Sitzung mit."));
    Hint->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Kepler);
    layout->addWidget(galaxyLabel);
    layout->addWidget(Galaxy);
    layout->addWidget(source);
    layout->addWidget(Halo);
    // Outside the halo's box, which disables what it holds while unchecked: fitting switches
    // the halo on.
    layout->addWidget(FitHalo, 0, Qt::AlignLeft);
    layout->addWidget(FitResult);
    layout->addWidget(Hint);
    layout->addStretch(1);

    ShowChoice();
    const auto apply = [this] { Guarded([this] { ApplyControls(); }); };
    connect(Kepler, &QCheckBox::toggled, this, apply);
    connect(Galaxy, &QComboBox::currentIndexChanged, this, apply);
    connect(Halo, &QGroupBox::toggled, this, apply);
    connect(HaloDensity, &QSlider::valueChanged, this, apply);
    connect(HaloCore, &QSlider::valueChanged, this, apply);
    connect(FitHalo, &QPushButton::clicked, this, [this] { Guarded([this] { FitHaloAndShow(); }); });
}

void ComparisonWindow::ShowChoice()
{
    const ComparisonChoice& c = form_.Comparison();
    const QSignalBlocker b1(Kepler), b2(Galaxy), b3(Halo), b4(HaloDensity), b5(HaloCore);
    Kepler->setChecked(c.kepler);
    Galaxy->setCurrentIndex(c.galaxy);
    Halo->setChecked(c.halo);
    HaloDensity->setValue(c.haloDensityPosition);
    HaloCore->setValue(c.haloCorePosition);
    ShowValues();
    ShowFitResult();
}

void ComparisonWindow::ShowValues()
{
    const HaloParameters h = HaloParametersFromSliders(HaloDensity->value(), HaloCore->value());
    DensityValue->setText(Significant(h.densitySolar));
    CoreValue->setText(Significant(h.coreKpc));
}

void ComparisonWindow::ApplyControls()
{
    ShowValues();
    ComparisonChoice c;
    c.kepler = Kepler->isChecked();
    c.galaxy = Galaxy->currentIndex();
    c.halo = Halo->isChecked();
    c.haloDensityPosition = HaloDensity->value();
    c.haloCorePosition = HaloCore->value();
    form_.SetComparison(c);
}

void ComparisonWindow::FitHaloAndShow()
{
    form_.FitHaloToComparison();
    ShowChoice();
}

// The lesson's last halo fit: its result stays in the window, also in one built anew.
void ComparisonWindow::ShowFitResult()
{
    if (!form_.Now().haloFit) {
        FitResult->clear();
        return;
    }
    const HaloFit& fit = *form_.Now().haloFit;
    if (!fit.succeeded) {
        const bool toGalaxy = form_.Comparison().galaxy != 0;
        if (fit.end == FitEnd::NoConvergence) {
            FitResult->setText(QStringLiteral("Die Anpassung ist nicht gelungen: Die Suche nach "
                                              "der kleinsten Abweichung ist nicht zum Ziel "
                                              "gekommen (keine Konvergenz). Die Regler bleiben, "
                                              "wie sie waren."));
        } else {
            FitResult->setText(
                toGalaxy ? QStringLiteral("Die Anpassung ist nicht gelungen: Dazu braucht es "
                                          "mindestens drei Punkte mit Fehlerangabe.")
                         : QStringLiteral("Ohne gewählte Galaxie wird an die Messwerte "
                                          "angepasst; dazu braucht es mindestens zwei "
                                          "Messpunkte."));
        }
        return;
    }
    const auto where = [](FitBound bound) {
        return bound == FitBound::AtLowest ? QStringLiteral(" (kleinster Wert)")
               : bound == FitBound::AtHighest ? QStringLiteral(" (größter Wert)")
                                              : QString();
    };
    const QString parameters = QStringLiteral("ρ0 = %1 M☉/pc³%2, rc = %3 kpc%4")
                                   .arg(Significant(fit.densitySolar), where(fit.densityBound),
                                        Significant(fit.coreKpc), where(fit.coreBound));
    const QString quality =
        fit.weighting == HaloWeighting::ByErrors
            ? QStringLiteral("reduziertes χ² = %1 (%2 Punkte, mit ihren Fehlern gewichtet)")
                  .arg(Significant(fit.deviation))
                  .arg(fit.usedPoints)
            : QStringLiteral("mittlere Abweichung (RMS) = %1 km/s (%2 Messwerte)")
                  .arg(Significant(fit.deviation))
                  .arg(fit.usedPoints);
    if (fit.end == FitEnd::OnBound) {
        FitResult->setText(QStringLiteral("Angepasst nur bis an den Rand des Suchbereichs: %1; "
                                          "%2. Die Anpassung endete an der Grenze der "
                                          "Regler: Das ist kein Minimum der Abweichung, kein "
                                          "Halo in ihren Bereichen passt gut.")
                               .arg(parameters, quality));
        return;
    }
    FitResult->setText(QStringLiteral("Angepasst: %1; %2.").arg(parameters, quality));
}

} // namespace galaxy
