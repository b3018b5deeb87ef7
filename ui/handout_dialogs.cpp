#include "ui/handout_dialogs.h"

#include <cmath>

#include <QDate>
#include <QLocale>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#if !defined(GALAXY_NO_PRINTING)
#include <QPrintPreviewDialog>
#include <QPrinter>
#endif
#include <QPushButton>
#include <QSpinBox>

#include "model/generation.h"
#include "report/report_document.h"

namespace galaxy {

namespace {

bool Run(QDialog& dialog, QFormLayout* form)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<ReportHeader> AskHeader(QWidget* parent, const ReportHeader& current)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Kopf des Messprotokolls"));
    auto* form = new QFormLayout(&dialog);
    auto* names = new QLineEdit(QString::fromStdString(current.names));
    auto* schoolClass = new QLineEdit(QString::fromStdString(current.schoolClass));
    auto* date = new QLineEdit(current.asked ? QString::fromStdString(current.date) : ReportHeaderToday());
    for (QLineEdit* e : {names, schoolClass, date}) e->setMaxLength(static_cast<int>(kLongestHeaderField / 2));
    form->addRow(QStringLiteral("&Namen:"), names);
    form->addRow(QStringLiteral("&Klasse / Kurs:"), schoolClass);
    form->addRow(QStringLiteral("&Datum:"), date);
    if (!Run(dialog, form)) return std::nullopt;
    ReportHeader h;
    h.names = names->text().trimmed().toStdString();
    h.schoolClass = schoolClass->text().trimmed().toStdString();
    h.date = date->text().trimmed().toStdString();
    h.asked = true;
    return h;
}

RiddleStep ChooseStep(QWidget* parent, bool canEstimate)
{
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Rätselgalaxie"));
    box.setTextFormat(Qt::PlainText);
    box.setText(QStringLiteral(
        "Eine Rätselgalaxie ist eine Scheibe, deren Dichte verborgen ist. Die Lehrkraft erstellt "
        "einen Code, die Klasse gibt ihn ein, misst, passt die Kurve an und schätzt Σ0 und a."));
    QPushButton* make = box.addButton(QStringLiteral("Code &erstellen …"), QMessageBox::ActionRole);
    QPushButton* enter = box.addButton(QStringLiteral("Code ei&ngeben …"), QMessageBox::ActionRole);
    QPushButton* estimate = canEstimate ? box.addButton(QStringLiteral("&Schätzung abgeben …"), QMessageBox::ActionRole) : nullptr;
    box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == make) return RiddleStep::Make;
    if (box.clickedButton() == enter) return RiddleStep::Enter;
    if (estimate != nullptr && box.clickedButton() == estimate) return RiddleStep::Estimate;
    return RiddleStep::Cancel;
}

std::optional<RiddleDisc> AskDisc(QWidget* parent, const RiddleDisc& suggested)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Rätselgalaxie erstellen"));
    auto* form = new QFormLayout(&dialog);
    auto* seed = new QSpinBox;
    seed->setRange(0, static_cast<int>(kLargestRiddleSeed));
    seed->setValue(static_cast<int>(suggested.seed));
    auto* sigma = new QDoubleSpinBox;
    sigma->setRange(InitialDensityAt(1), InitialDensityAt(kMaxDensityPosition));
    sigma->setDecimals(2);
    sigma->setSingleStep(0.01);
    sigma->setValue(InitialDensityAt(suggested.densityPosition));
    sigma->setSuffix(QStringLiteral(" kg/m²"));
    auto* scale = new QDoubleSpinBox;
    scale->setRange(ScaleLengthAt(kMinScaleLengthPosition), ScaleLengthAt(kMaxScaleLengthPosition));
    scale->setDecimals(2);
    scale->setSingleStep(0.01);
    scale->setValue(ScaleLengthAt(suggested.scaleLengthPosition));
    scale->setSuffix(QStringLiteral(" kpc"));
    form->addRow(QStringLiteral("&Startwert:"), seed);
    form->addRow(QStringLiteral("&Anfangsdichte Σ0:"), sigma);
    form->addRow(QStringLiteral("S&kalenlänge a:"), scale);
    if (!Run(dialog, form)) return std::nullopt;
    return RiddleDisc{static_cast<std::uint32_t>(seed->value()),
                      static_cast<int>(std::lround(sigma->value() * 100)),
                      static_cast<int>(std::lround(scale->value() * 100))};
}

std::optional<QString> AskCode(QWidget* parent)
{
    bool ok = false;
    const QString code = QInputDialog::getText(parent, QStringLiteral("Rätselgalaxie"),
                                               QStringLiteral("Code der Rätselgalaxie:"),
                                               QLineEdit::Normal, QString(), &ok);
    if (!ok) return std::nullopt;
    return code;
}

std::optional<RiddleEstimate> AskEstimate(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Schätzung der Rätselgalaxie"));
    auto* form = new QFormLayout(&dialog);
    auto* sigma = new QDoubleSpinBox;
    sigma->setRange(kRiddleEstimateLowest.sigma0, kRiddleEstimateHighest.sigma0);
    sigma->setDecimals(2);
    sigma->setValue(kRiddleEstimateStart.sigma0);
    sigma->setSuffix(QStringLiteral(" kg/m²"));
    auto* scale = new QDoubleSpinBox;
    scale->setRange(kRiddleEstimateLowest.scaleKpc, kRiddleEstimateHighest.scaleKpc);
    scale->setDecimals(2);
    scale->setValue(kRiddleEstimateStart.scaleKpc);
    scale->setSuffix(QStringLiteral(" kpc"));
    form->addRow(QStringLiteral("&Anfangsdichte Σ0:"), sigma);
    form->addRow(QStringLiteral("S&kalenlänge a:"), scale);
    if (!Run(dialog, form)) return std::nullopt;
    return RiddleEstimate{sigma->value(), scale->value()};
}

QString ChooseFolder(QWidget* parent, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, QStringLiteral("Ordner für die Arbeitsblätter"), folder);
}

#if !defined(GALAXY_NO_PRINTING)
bool PreviewAndPrint(QWidget* parent, const std::function<void(QPrinter&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kReportMarginsMm[0], kReportMarginsMm[1],
                                                kReportMarginsMm[2], kReportMarginsMm[3]),
                                      QPageLayout::Millimeter));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Messprotokoll drucken"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* p) { paint(*p); });
    return preview.exec() == QDialog::Accepted;
}
#else
// Where Qt has no printing (the browser), nothing is printed; the report is a PDF there.
bool PreviewAndPrint(QWidget*, const std::function<void(QPrinter&)>&) { return false; }
#endif

} // namespace

QString ReportHeaderToday()
{
    return QLocale(QLocale::German).toString(QDate::currentDate(), QStringLiteral("d. MMMM yyyy"));
}

HandoutDialogs StandardHandoutDialogs()
{
    return {AskHeader, ChooseStep, AskDisc, AskCode, AskEstimate, ChooseFolder, PreviewAndPrint};
}

} // namespace galaxy
