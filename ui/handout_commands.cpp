/*
 * Turns the menu's handout actions into commands on the main window's lesson and carries out the
 * two that deliver the measurement report. Saving and printing share their first steps: the header
 * is settled, then one function collects the report's content from the form. The result goes
 * either as PDF bytes to a file or through a painting function to the print preview. Cancelling
 * the header or the file choice ends the command with false. The header and the last folder used
 * are kept with the lesson, not in this object, so later commands find them there.
 */
#include "ui/handout_commands.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#if !defined(GALAXY_NO_PRINTING)
#include <QPrinter>
#endif
#include <QStandardPaths>

#include "report/report_document.h"
#include "riddle/riddle_code.h"
#include "session/atomic_save.h"
#include "theory/comparison_charts.h"
#include "theory/comparison_choice.h"
#include "theory/mass_model.h"
#include "theory/observed_galaxy_files.h"
#include "ui/comparison_charts_view.h"
#include "ui/command_line.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_menu.h"
#include "ui/main_window.h"
#include "widgets/error_report.h"
#include "widgets/user_locale.h"

namespace galaxy {

namespace {

// The context of the report commands' texts in the translation.
struct HandoutTexts {
    // The macro gives the struct a static tr() whose context is the name in brackets; renaming it
    // would part the texts from their translations.
    Q_DECLARE_TR_FUNCTIONS(HandoutTexts)
};

// Made when asked for, in the language then in force.
FileKind PdfKind() { return {HandoutTexts::tr("PDF-Dokumente"), QStringLiteral("pdf")}; }

QString ProgramLine()
{
    return HandoutTexts::tr("Galaxie-Rotation %1").arg(ProgramVersion());
}

// The comparison window's acceleration and mass charts, as it draws them for the galaxy chosen
// and the class's measurements.
void AddComparisonCharts(ReportContent& content, const LessonState& lesson)
{
    // The charts are recorded into the comparison that the content already carries; without one
    // there is nothing to draw into.
    if (!content.comparison) return;
    const ComparisonChoice& c = lesson.comparison;
    const ObservedCurve* galaxy = c.galaxyName.empty() ? nullptr : &KeptGalaxyCurve(c.galaxyName);
    const double upsilon = ChosenDiscUpsilon(c);
    const std::vector<AccelerationPoint> model = ModelAccelerations(lesson.log.Valid());
    // Stays empty without a galaxy or without its mass model. A galaxy lacking the model, with
    // three valid measurements, still gets an acceleration chart of the measurements alone, but no
    // mass chart.
    const std::vector<AccelerationPoint> observed =
        galaxy && galaxy->hasMassModel ? GalaxyAccelerations(*galaxy, upsilon, kStartBulgeUpsilon)
                                       : std::vector<AccelerationPoint>{};
    const QString name = galaxy ? QString::fromStdString(galaxy->name) : QString();
    if (!model.empty() || !observed.empty()) {
        DrawAccelerationChart(observed, name, model, content.comparison->accelerations);
    }
    if (galaxy && galaxy->hasMassModel) {
        DrawMassChart(GalaxyMasses(*galaxy, upsilon, kStartBulgeUpsilon), name, content.comparison->masses);
    }
}

ReportContent LessonReport(TForm1& form)
{
    ReportContent content =
        MakeReportContent(form.Now(), form.Model(), ProgramLine(), UserDecimalSeparator());
    // The value columns headed as the window's table heads them, in the language it speaks.
    for (int column = 1; column <= 3; ++column) content.headings[column] = form.StringGrid1->Cell(column, 0);
    AddComparisonCharts(content, form.Now());
    return content;
}

} // namespace

HandoutCommands::HandoutCommands(MainWindow& window, const MenuActions& actions)
    : QObject(&window), window_(window), dialogs_(StandardHandoutDialogs())
{
    // The command is captured by copy because it runs long after the constructor has returned. The
    // bool results are dropped here; they serve direct callers.
    const auto on = [this](QAction* action, std::function<void()> command) {
        connect(action, &QAction::triggered, this, [command] { Guarded(command); });
    };
    on(actions.saveReport, [this] { SaveReportPdf(); });
    on(actions.printReport, [this] { PrintReport(); });
    on(actions.worksheets, [this] { SaveWorksheets(); });
    on(actions.riddle, [this] { Riddle(); });
    on(actions.guide, [this] { ShowGuide(); });
    on(actions.teacherGuide, [this] { OpenTeacherGuide(); });
}

QString HandoutCommands::FolderForFiles() const
{
    QString folder = window_.Kept().lastFolder;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    return folder;
}

// Cancelling stores nothing, so the next report asks again. An accepted header is kept even if the
// file choice after it is cancelled.
bool HandoutCommands::EnsureReportHeader()
{
    const ReportHeader& now = window_.Form().Now().handouts.header;
    if (now.asked) return true;
    const std::optional<ReportHeader> header = dialogs_.askReportHeader(&window_, now);
    if (!header) return false;
    window_.Kept().lesson.SetReportHeader(*header);
    return true;
}

bool HandoutCommands::SaveReportPdf()
{
    if (!EnsureReportHeader()) return false;
    const QString suggested = QDir(FolderForFiles()).filePath(
        HandoutTexts::tr("Messprotokoll-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    const QString path = window_.Dialogs().chooseFileToSave(
        &window_, HandoutTexts::tr("Messprotokoll als PDF speichern"), suggested, PdfKind());
    return !path.isEmpty() && SaveReportPdfTo(path);
}

bool HandoutCommands::SaveReportPdfTo(const QString& path)
{
    TForm1& form = window_.Form();
    const ReportContent content = LessonReport(form);
    const QByteArray pdf = ReportPdf(content, form.Now(), form.Model().starCount);
    if (const std::optional<QString> problem = SaveAtomically(path, pdf)) {
        window_.Dialogs().showProblem(&window_, *problem);
        return false;
    }
    // The hook may be unset, and calling an empty std::function would throw.
    if (window_.Dialogs().handOver) window_.Dialogs().handOver(path, pdf);
    // Set only after a successful save, so a folder that could not be written to is not offered
    // next time.
    window_.Kept().lastFolder = QFileInfo(path).absolutePath();
    return true;
}

bool HandoutCommands::PrintReport()
{
    if (!EnsureReportHeader()) return false;
    TForm1& form = window_.Form();
    const ReportContent content = LessonReport(form);
    const LessonState lesson = form.Now();
    const std::int32_t stars = form.Model().starCount;
#if !defined(GALAXY_NO_PRINTING)
    // The lambda holds the local content and lesson by reference, so any replacement for this
    // dialog must finish painting before it returns.
    return dialogs_.previewAndPrint(&window_, [&](QPrinter& printer) {
        printer.setDocName(content.title);
        PaintReport(printer, content, lesson, stars);
    });
#else
    static_cast<void>(lesson);
    static_cast<void>(stars);
    return false;
#endif
}

} // namespace galaxy
