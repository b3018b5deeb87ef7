/*
 * Supplies the standard Qt dialogs behind the replaceable handout questions and bundles them into
 * one set of functions. The form-like questions build their fields first and then hand the dialog
 * to a shared helper, which adds the buttons and waits for the answer. Each reads its fields only
 * after OK and otherwise returns an empty optional, so a cancelled question leaves the caller's
 * values as they were. No state is kept between calls: what a dialog starts with comes from its
 * arguments, the current date or fixed start values.
 */
#include "ui/handout_dialogs.h"

#include <cmath>

#include <QCoreApplication>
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
#include "ui/program_language.h"

namespace galaxy {

namespace {

// The context of the dialogs' texts in the translation.
struct HandoutDialogTexts {
    Q_DECLARE_TR_FUNCTIONS(HandoutDialogTexts)
};

// Call it once all fields are in the form, since the button row is appended below whatever is
// there. Fields and buttons are created without a parent; adding them to the layout hands them to
// the dialog, which deletes them when it goes out of scope in the caller.
bool Run(QDialog& dialog, QFormLayout* form)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(HandoutDialogTexts::tr("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<ReportHeader> AskHeader(QWidget* parent, const ReportHeader& current)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(HandoutDialogTexts::tr("Kopf des Messprotokolls"));
    auto* form = new QFormLayout(&dialog);
    auto* names = new QLineEdit(QString::fromStdString(current.names));
    auto* schoolClass = new QLineEdit(QString::fromStdString(current.schoolClass));
    // The date as the report's language writes it: "4. Januar 2027", "4 January 2027".
    const QLocale dates = RunningLanguage() == Language::German ? QLocale(QLocale::German) : QLocale();
    const QString today = dates.toString(QDate::currentDate(), HandoutDialogTexts::tr("d. MMMM yyyy"));
    // Once the header has been asked for, its date is shown as kept, even if it was left empty;
    // today's date is offered only the first time.
    auto* date = new QLineEdit(current.asked ? QString::fromStdString(current.date) : today);
    for (QLineEdit* e : {names, schoolClass, date}) e->setMaxLength(static_cast<int>(kLongestHeaderField / 2));
    form->addRow(HandoutDialogTexts::tr("&Namen:"), names);
    form->addRow(HandoutDialogTexts::tr("&Klasse / Kurs:"), schoolClass);
    form->addRow(HandoutDialogTexts::tr("&Datum:"), date);
    if (!Run(dialog, form)) return std::nullopt;
    ReportHeader h;
    h.names = names->text().trimmed().toStdString();
    h.schoolClass = schoolClass->text().trimmed().toStdString();
    h.date = date->text().trimmed().toStdString();
    // Set even when all three fields are empty, so that a header deliberately left blank counts as
    // answered and is not asked for again.
    h.asked = true;
    return h;
}

RiddleStep ChooseStep(QWidget* parent, bool canEstimate)
{
    QMessageBox box(parent);
    box.setWindowTitle(HandoutDialogTexts::tr("Rätselgalaxie"));
    box.setTextFormat(Qt::PlainText);
    box.setText(HandoutDialogTexts::tr(
        "Eine Rätselgalaxie ist eine Scheibe, deren Dichte verborgen ist. Die Lehrkraft erstellt "
        "einen Code, die Klasse gibt ihn ein, misst, passt die Kurve an und schätzt Σ0 und a."));
    QPushButton* make = box.addButton(HandoutDialogTexts::tr("Code &erstellen …"), QMessageBox::ActionRole);
    QPushButton* enter = box.addButton(HandoutDialogTexts::tr("Code ei&ngeben …"), QMessageBox::ActionRole);
    // Stays null when there is nothing to estimate, which is why the comparison further down tests
    // it first.
    QPushButton* estimate = canEstimate ? box.addButton(HandoutDialogTexts::tr("&Schätzung abgeben …"), QMessageBox::ActionRole) : nullptr;
    box.addButton(HandoutDialogTexts::tr("Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    // With custom buttons the return value of exec() does not tell which was pressed, so the
    // clicked button is compared instead. Whatever matches none of the three, such as Abbrechen or
    // Escape, falls through to Cancel.
    if (box.clickedButton() == make) return RiddleStep::Make;
    if (box.clickedButton() == enter) return RiddleStep::Enter;
    if (estimate != nullptr && box.clickedButton() == estimate) return RiddleStep::Estimate;
    return RiddleStep::Cancel;
}

std::optional<RiddleDisc> AskDisc(QWidget* parent, const RiddleDisc& suggested)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(HandoutDialogTexts::tr("Rätselgalaxie erstellen"));
    auto* form = new QFormLayout(&dialog);
    auto* seed = new QSpinBox;
    // The range has to come before the value: a new QSpinBox ends at 99 and would cut a larger
    // suggested seed down to that.
    seed->setRange(0, static_cast<int>(kLargestRiddleSeed));
    seed->setValue(static_cast<int>(suggested.seed));
    auto* sigma = new QDoubleSpinBox;
    // The disc is stored as slider positions but asked for in physical units. Taking both limits
    // from the position functions keeps the box within what the positions can express.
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
    form->addRow(HandoutDialogTexts::tr("&Startwert:"), seed);
    form->addRow(HandoutDialogTexts::tr("&Anfangsdichte Σ0:"), sigma);
    form->addRow(HandoutDialogTexts::tr("S&kalenlänge a:"), scale);
    if (!Run(dialog, form)) return std::nullopt;
    // Converts the units back to positions, which count hundredths: 1.25 kg/m² becomes 125.
    // Rounding is needed because a decimal such as 0.29 times 100 comes out just below 29 in
    // binary, and a plain cast would give 28.
    return RiddleDisc{static_cast<std::uint32_t>(seed->value()),
                      static_cast<int>(std::lround(sigma->value() * 100)),
                      static_cast<int>(std::lround(scale->value() * 100))};
}

std::optional<QString> AskCode(QWidget* parent)
{
    bool ok = false;
    const QString code = QInputDialog::getText(parent, HandoutDialogTexts::tr("Rätselgalaxie"),
                                               HandoutDialogTexts::tr("Code der Rätselgalaxie:"),
                                               QLineEdit::Normal, QString(), &ok);
    // The flag tells a cancelled question from an empty code confirmed with OK; the latter is
    // passed on as an empty string.
    if (!ok) return std::nullopt;
    return code;
}

// Unlike the teacher's disc, the estimate is returned in the units shown, kg/m² and kpc, and is
// not turned into slider positions.
std::optional<RiddleEstimate> AskEstimate(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(HandoutDialogTexts::tr("Schätzung der Rätselgalaxie"));
    auto* form = new QFormLayout(&dialog);
    auto* sigma = new QDoubleSpinBox;
    sigma->setRange(0.01, 4.0);
    sigma->setDecimals(2);
    sigma->setValue(1.0);
    sigma->setSuffix(QStringLiteral(" kg/m²"));
    auto* scale = new QDoubleSpinBox;
    scale->setRange(0.1, 10.0);
    scale->setDecimals(2);
    scale->setValue(3.0);
    scale->setSuffix(QStringLiteral(" kpc"));
    form->addRow(HandoutDialogTexts::tr("&Anfangsdichte Σ0:"), sigma);
    form->addRow(HandoutDialogTexts::tr("S&kalenlänge a:"), scale);
    if (!Run(dialog, form)) return std::nullopt;
    return RiddleEstimate{sigma->value(), scale->value()};
}

QString ChooseFolder(QWidget* parent, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, HandoutDialogTexts::tr("Ordner für die Arbeitsblätter"), folder);
}

#if !defined(GALAXY_NO_PRINTING)
bool PreviewAndPrint(QWidget* parent, const std::function<void(QPrinter&)>& paint)
{
    QPrinter printer(QPrinter::HighResolution);
    // The layout is set before the preview opens, so its first pages already have the report's
    // size. QMarginsF takes left, top, right, bottom, and the margin array must keep that order.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kReportMarginsMm[0], kReportMarginsMm[1],
                                                kReportMarginsMm[2], kReportMarginsMm[3]),
                                      QPageLayout::Millimeter));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(HandoutDialogTexts::tr("Messprotokoll drucken"));
    // The preview asks for painting whenever it needs the pages again, for instance after a change
    // of paper, so the function must be able to run repeatedly with the same result.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* p) { paint(*p); });
    return preview.exec() == QDialog::Accepted;
}
#else
// Where Qt has no printing (the browser), nothing is printed; the report is a PDF there.
bool PreviewAndPrint(QWidget*, const std::function<void(QPrinter&)>&) { return false; }
#endif

} // namespace

HandoutDialogs StandardHandoutDialogs()
{
    // The initialisation goes by position, so the order here must follow the order of the members
    // in HandoutDialogs.
    return {AskHeader, ChooseStep, AskDisc, AskCode, AskEstimate, ChooseFolder, PreviewAndPrint};
}

} // namespace galaxy
