#include "ui/comparison_window.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "basics/assertion.h"
#include "theory/comparison_choice.h"
#include "theory/galaxy_catalogue.h"
#include "theory/halo_curve.h"
#include "theory/observed_galaxy_files.h"
#include "ui/comparison_charts_view.h"
#include "ui/comparison_result.h"
#include "widgets/error_report.h"
#include "widgets/user_locale.h"
#include "ui/form1.h"

namespace galaxy {

namespace {

// The context of the window's texts.
struct ComparisonWindowText {
    Q_DECLARE_TR_FUNCTIONS(ComparisonWindowText)
};

QString Utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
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


const char* const kQualityNames[] = {"", QT_TRANSLATE_NOOP("ComparisonWindowText", "hoch"),
                                     QT_TRANSLATE_NOOP("ComparisonWindowText", "mittel"),
                                     QT_TRANSLATE_NOOP("ComparisonWindowText", "niedrig")};

// The lines the result area shows without scrolling: a fit on a bound with its galaxy's name,
// every value and the note that it no longer holds, at the window's opening width.
constexpr int kResultLines = 9;

// The column of controls, which grows with a long fit result: scrolled where the window is too
// short for it rather than squeezed, and asking for its whole content where the window opens.
class ControlsColumn : public QScrollArea {
public:
    explicit ControlsColumn(QLayout* controls)
    {
        auto* panel = new QWidget;
        panel->setLayout(controls);
        setWidget(panel);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Its controls take the focus, the frame never (a press beside them changes nothing).
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

} // namespace

ComparisonWindow::ComparisonWindow(TForm1& form, QWidget* parent)
    : QWidget(parent, Qt::Tool), form_(form)
{
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowTitle(ComparisonWindowText::tr("Vergleich mit beobachteten Galaxien"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    // Mnemonics apart from the menu bar's (D, G, A, U, H; in English F, E, G, V, A, H), whose
    // keys reach a tool window too.
    Kepler = new QCheckBox(ComparisonWindowText::tr("&Kepler: Modellmasse im Zentrum"));
    Kepler->setAccessibleDescription(ComparisonWindowText::tr(
        "Zeichnet v = √(G·M/R) mit der Masse aller Modellsterne, gestrichelt in Orange."));

    Filter = new QLineEdit;
    Filter->setPlaceholderText(ComparisonWindowText::tr("Name, Typ oder Qualität eingeben …"));
    Filter->setAccessibleName(ComparisonWindowText::tr("Galaxien suchen"));
    Filter->setClearButtonEnabled(true);
    auto* galaxyLabel = new QLabel(ComparisonWindowText::tr("Be&obachtete Galaxie:"));
    galaxyLabel->setBuddy(Filter);

    Galaxies = new QTreeWidget;
    Galaxies->setRootIsDecorated(false);
    Galaxies->setUniformRowHeights(true);
    Galaxies->setHeaderLabels({ComparisonWindowText::tr("Galaxie"), ComparisonWindowText::tr("Typ"),
                               ComparisonWindowText::tr("Entfernung (Mpc)"),
                               ComparisonWindowText::tr("Qualität")});
    Galaxies->setAccessibleName(ComparisonWindowText::tr("Beobachtete Galaxie aus der SPARC-Tabelle"));
    Galaxies->setAccessibleDescription(ComparisonWindowText::tr(
        "Gemessene Rotationsgeschwindigkeiten und sichtbare Masse einer echten Galaxie, als "
        "Punkte mit Fehlerbalken und als Kurven."));
    auto* none = new QTreeWidgetItem(Galaxies, {ComparisonWindowText::tr("keine")});
    none->setData(0, kGalaxyNameRole, QString());
    // The three galaxies lessons have long used first, then the rest in SPARC's order.
    std::vector<const CatalogueEntry*> order;
    for (const ObservedGalaxy& g : kObservedGalaxies) order.push_back(CatalogueEntryOf(g.file));
    for (const CatalogueEntry& e : ShippedGalaxyCatalogue()) {
        if (std::find(order.begin(), order.end(), &e) == order.end()) order.push_back(&e);
    }
    for (const CatalogueEntry* entry : order) {
        GALAXY_ASSERT(entry != nullptr);
        const CatalogueEntry& e = *entry;
        auto* item = new QTreeWidgetItem(
            Galaxies, {QString::fromStdString(GalaxyDisplayName(e.sparcName)),
                       Utf8(HubbleTypeName(e.hubbleType)), ComparisonNumber(e.distanceMpc),
                       ComparisonWindowText::tr(kQualityNames[e.quality])});
        item->setData(0, kGalaxyNameRole, QString::fromStdString(e.sparcName));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    Galaxies->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Galaxies->setMaximumWidth(320);
    Galaxies->setMinimumHeight(150);
    auto* source = new QLabel(ComparisonWindowText::tr(
        "Daten: SPARC, Lelli, McGaugh & Schombert 2016, AJ 152, 157 (CC BY 4.0); Qualität nach "
        "SPARC-Tabelle 1"));
    source->setWordWrap(true);

    Visible = new QCheckBox(ComparisonWindowText::tr("&Sichtbare Masse: Gas und Sterne"));
    Visible->setAccessibleDescription(ComparisonWindowText::tr(
        "v_bar² = |Vgas|·Vgas + Υ_Scheibe·|Vdisk|·Vdisk + Υ_Bulge·|Vbul|·Vbul aus dem "
        "SPARC-Massenmodell der Galaxie"));
    Components = new QCheckBox(ComparisonWindowText::tr("Gas und Sterne &einzeln"));
    Upsilon = NewSlider(0, kUpsilonSteps,
                        ComparisonWindowText::tr("Masse-Leuchtkraft-Verhältnis der Scheibe"),
                        ComparisonWindowText::tr("Υ der Sternscheibe in Sonnenmassen pro "
                                                 "Sonnenleuchtkraft bei 3,6 µm, 0,1 bis 1,5"));
    UpsilonValue = NewValueBox(ComparisonWindowText::tr("Υ der Scheibe in M☉/L☉"));
    FitUpsilon = new QCheckBox(ComparisonWindowText::tr("Υ mi&tanpassen"));
    FitUpsilon->setAccessibleDescription(
        ComparisonWindowText::tr("„Halo anpassen“ passt auch Υ der Scheibe an die Galaxie an."));
    Relation =
        new QCheckBox(ComparisonWindowText::tr("Beschleunigungs&relation (McGaugh et al. 2016)"));
    Relation->setAccessibleDescription(ComparisonWindowText::tr(
        "Die Geschwindigkeit v = √(g_obs·R) mit g_obs = g_bar / (1 − exp(−√(g_bar/g†))), "
        "g† = 1,2·10⁻¹⁰ m/s², aus der Beschleunigung durch die sichtbare Masse."));

    Halo = new QGroupBox(ComparisonWindowText::tr("Dunkle &Materie (Halo)"));
    Halo->setCheckable(true);
    Halo->setAccessibleDescription(ComparisonWindowText::tr(
        "Pseudo-isothermer Halo; gezeichnet werden der Halo allein (gestrichelt) und die "
        "Summe mit der Scheibe oder mit der sichtbaren Masse der Galaxie."));
    HaloDensity = NewSlider(0, kGalaxyDensitySlider.steps,
                            ComparisonWindowText::tr("Zentrale Dichte des Halos"),
                            ComparisonWindowText::tr("ρ0 in Sonnenmassen pro Kubikparsec, "
                                                     "0,001 bis 1, logarithmisch"));
    HaloCore = NewSlider(0, kGalaxyCoreSlider.steps, ComparisonWindowText::tr("Kernradius des Halos"),
                         ComparisonWindowText::tr("rc in Kiloparsec, 0,1 bis 50, logarithmisch"));
    DensityValue = NewValueBox(ComparisonWindowText::tr("Zentrale Dichte ρ0 in M☉/pc³"));
    CoreValue = NewValueBox(ComparisonWindowText::tr("Kernradius rc in kpc"));
    FitHalo = new QPushButton(ComparisonWindowText::tr("Halo an&passen"));
    FitHalo->setAccessibleDescription(ComparisonWindowText::tr(
        "Passt ρ0 und rc nach der Methode der kleinsten Quadrate an die gewählte Galaxie an, "
        "auf ihrer sichtbaren Masse und mit ihren Fehlern gewichtet; ohne Galaxie an die "
        "Messwerte, auf der Scheibe der Kurvenanpassung."));
    FitResult = new QLabel;
    FitResult->setTextFormat(Qt::PlainText);
    FitResult->setWordWrap(true);
    // Selectable by the keys too, so that the fitted values can be copied into notes without
    // a mouse: the heading's key gives the result the focus.
    FitResult->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FitResult->setAccessibleName(ComparisonWindowText::tr("Ergebnis der Halo-Anpassung"));
    FitResultHeading = new QLabel(ComparisonWindowText::tr("Ergebn&is der Anpassung:"));
    FitResultHeading->setBuddy(FitResult);
    // The result in an area of its own fixed height, scrolled when long: the controls keep
    // their places whatever the text says, and the heading keeps its room while hidden.
    resultArea_ = new QScrollArea;
    resultArea_->setWidget(FitResult);
    resultArea_->setWidgetResizable(true);
    resultArea_->setFrameShape(QFrame::NoFrame);
    resultArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    resultArea_->setFocusPolicy(Qt::NoFocus);
    resultArea_->setFixedHeight(FitResult->fontMetrics().lineSpacing() * kResultLines + 4);
    FitResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QSizePolicy kept = FitResultHeading->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    FitResultHeading->setSizePolicy(kept);

    const auto row = [](QSlider* slider, QLineEdit* box) {
        auto* line = new QHBoxLayout;
        line->addWidget(slider, 1);
        line->addWidget(box);
        return line;
    };
    auto* haloForm = new QFormLayout;
    haloForm->addRow(QStringLiteral("ρ0 (M☉/pc³)"), row(HaloDensity, DensityValue));
    haloForm->addRow(QStringLiteral("rc (kpc)"), row(HaloCore, CoreValue));
    auto* haloLayout = new QVBoxLayout(Halo);
    haloLayout->addLayout(haloForm);

    auto* massForm = new QFormLayout;
    massForm->addRow(ComparisonWindowText::tr("Υ Scheibe (M☉/L☉)"), row(Upsilon, UpsilonValue));

    Hint = new QLabel(ComparisonWindowText::tr(
        "Die Kurven erscheinen im Diagramm der Kurvenanpassung (Messmodus, Schaltfläche "
        "„Kurvenanpassung“) und gehen mit „Clipboard“, dem PNG-Bild und der Sitzung mit."));
    Hint->setWordWrap(true);

    AccelerationChart = new ChartPicture(ComparisonWindowText::tr("Diagramm der Beschleunigungen"));
    MassChart = new ChartPicture(ComparisonWindowText::tr("Diagramm der Masse innerhalb des Radius"));
    Charts = new QTabWidget;
    // Keys of their own, so that the keyboard reaches both charts.
    Charts->addTab(AccelerationChart, ComparisonWindowText::tr("Besch&leunigungen"));
    Charts->addTab(MassChart, ComparisonWindowText::tr("Masse i&nnerhalb R"));
    Charts->setAccessibleName(ComparisonWindowText::tr("Diagramme des Vergleichs"));
    // The tab bar's own scroll buttons, which Qt names in English.
    Charts->tabBar()->setUsesScrollButtons(false);
    for (QToolButton* button : Charts->tabBar()->findChildren<QToolButton*>()) {
        button->setAccessibleName(button->objectName().contains(QLatin1String("Left"))
                                      ? ComparisonWindowText::tr("Vorige Registerkarte")
                                      : ComparisonWindowText::tr("Nächste Registerkarte"));
    }

    auto* controls = new QVBoxLayout;
    controls->addWidget(Kepler);
    controls->addWidget(galaxyLabel);
    controls->addWidget(Filter);
    controls->addWidget(Galaxies, 1);
    controls->addWidget(source);
    controls->addWidget(Visible);
    controls->addWidget(Components);
    controls->addLayout(massForm);
    controls->addWidget(FitUpsilon);
    controls->addWidget(Relation);
    controls->addWidget(Halo);
    // Outside the halo's box, which disables what it holds while unchecked: fitting switches
    // the halo on.
    controls->addWidget(FitHalo, 0, Qt::AlignLeft);
    controls->addWidget(FitResultHeading);
    controls->addWidget(resultArea_);
    controls->addWidget(Hint);
    chartsColumn_ = new QVBoxLayout;
    auto* chartsColumn = chartsColumn_;
    chartsColumn->addWidget(Charts);
    MassNote = new QLabel;
    MassNote->setWordWrap(true);
    MassNote->setFixedWidth(kSmallChartWidth);
    // The mass chart's note, under that chart only; its room kept, so that nothing moves.
    QSizePolicy keptRoom = MassNote->sizePolicy();
    keptRoom.setRetainSizeWhenHidden(true);
    MassNote->setSizePolicy(keptRoom);
    MassNote->setVisible(false);
    connect(Charts, &QTabWidget::currentChanged, this,
            [this](int index) { MassNote->setVisible(Charts->widget(index) == MassChart); });
    chartsColumn->addWidget(MassNote);
    chartsColumn->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    column_ = new ControlsColumn(controls);
    layout->addWidget(column_, 1);
    layout->addLayout(chartsColumn);

    ShowChoice();
    // Each control changes its own part of the lesson's choice, and the window then shows the
    // lesson's choice again: the widgets are never read back as a whole.
    const auto onToggle = [this](QAbstractButton* box, bool ComparisonChoice::*field) {
        connect(box, &QAbstractButton::toggled, this, [this, field](bool on) {
            Guarded([&] { Change([&](ComparisonChoice& c) { c.*field = on; }); });
        });
    };
    onToggle(Kepler, &ComparisonChoice::kepler);
    onToggle(Visible, &ComparisonChoice::visibleMass);
    onToggle(Components, &ComparisonChoice::components);
    onToggle(FitUpsilon, &ComparisonChoice::fitUpsilon);
    onToggle(Relation, &ComparisonChoice::relation);
    connect(Halo, &QGroupBox::toggled, this, [this](bool on) {
        Guarded([&] { Change([&](ComparisonChoice& c) { c.halo = on; }); });
    });
    const auto onSlide = [this](QSlider* slider, int ComparisonChoice::*field) {
        connect(slider, &QSlider::valueChanged, this, [this, field](int step) {
            Guarded([&] { Change([&](ComparisonChoice& c) { c.*field = step; }); });
        });
    };
    onSlide(HaloDensity, &ComparisonChoice::densityStep);
    onSlide(HaloCore, &ComparisonChoice::coreStep);
    onSlide(Upsilon, &ComparisonChoice::upsilonStep);
    connect(Galaxies, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item == nullptr) return;
        const std::string name = item->data(0, kGalaxyNameRole).toString().toStdString();
        Guarded([&] { Change([&](ComparisonChoice& c) { c.galaxyName = name; }); });
    });
    connect(Filter, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    Filter->installEventFilter(this);
    connect(FitHalo, &QPushButton::clicked, this, [this] { Guarded([this] { FitHaloAndShow(); }); });
}

bool ComparisonWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys in the search box walk the list, so that typing and choosing need no mouse.
    if (watched == Filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown ||
            key == Qt::Key_PageUp) {
            QApplication::sendEvent(Galaxies, event);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ComparisonWindow::ApplyFilter()
{
    const QString typed = Filter->text().trimmed();
    for (int i = 0; i < Galaxies->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = Galaxies->topLevelItem(i);
        const QString name = item->data(0, kGalaxyNameRole).toString();
        // "NGC 3198", "NGC3198", "Sc" and "hoch" all find NGC 3198; "keine" always stays.
        const bool shown = typed.isEmpty() || name.isEmpty() ||
                           name.contains(typed, Qt::CaseInsensitive) ||
                           item->text(0).contains(typed, Qt::CaseInsensitive) ||
                           item->text(1).compare(typed, Qt::CaseInsensitive) == 0 ||
                           item->text(3).compare(typed, Qt::CaseInsensitive) == 0;
        item->setHidden(!shown);
    }
}

} // namespace galaxy
