// The window's file commands: sessions opened and saved, the measurements as CSV and the chart
// as PNG. Every file is written whole or not at all, and every failure is told in the run's language with
// the file's name and the reason, leaving the window and its measurements as they were.

#include "ui/main_window.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <variant>

#include "measure/measurement_csv.h"
#include "session/atomic_save.h"
#include "session/recovery_store.h"
#include "session/session_file.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "widgets/user_locale.h"

namespace galaxy {

namespace {

// The context of these texts in the translation.
struct FileCommands {
    Q_DECLARE_TR_FUNCTIONS(FileCommands)
};

// Made when asked for, not at start: the file dialogs name the kinds in the run's language.
FileKind SessionKind()
{
    return {FileCommands::tr("Galaxie-Sitzungen"), QStringLiteral("galaxie")};
}

FileKind CsvKind()
{
    return {FileCommands::tr("CSV-Tabellen"), QStringLiteral("csv")};
}

FileKind PngKind()
{
    return {FileCommands::tr("PNG-Bilder"), QStringLiteral("png")};
}

// The stems of the names suggested for new files, in the run's language where they are used.
constexpr const char* kSessionStem = QT_TRANSLATE_NOOP("FileCommands", "Galaxie-Sitzung");
constexpr const char* kCsvStem = QT_TRANSLATE_NOOP("FileCommands", "Messwerte");
constexpr const char* kPngStem = QT_TRANSLATE_NOOP("FileCommands", "Diagramm");

// "Galaxie-Sitzung-2026-12-16.galaxie": named after what it holds, in the run's language, and
// the day of the lesson.
QString DatedName(const char* stem, const FileKind& kind)
{
    return QStringLiteral("%1-%2.%3")
        .arg(FileCommands::tr(stem), QDate::currentDate().toString(Qt::ISODate), kind.extension);
}

} // namespace

QString MainWindow::SuggestedFolder() const
{
    QString folder = kept_->lastFolder;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    return folder;
}

QString MainWindow::SuggestedPath(const QString& defaultName) const
{
    return QDir(SuggestedFolder()).filePath(defaultName);
}

void MainWindow::RememberFolderOf(const QString& path)
{
    kept_->lastFolder = QFileInfo(path).absolutePath();
}

bool MainWindow::WriteFile(const QString& path, const QByteArray& bytes)
{
    if (const std::optional<QString> problem = SaveAtomically(path, bytes)) {
        dialogs_.showProblem(this, *problem);
        return false;
    }
    RememberFolderOf(path);
    if (dialogs_.handOver) dialogs_.handOver(path, bytes);
    return true;
}

bool MainWindow::ConfirmLeavingSession()
{
    if (!kept_->WorthAsking()) return true;
    const QString name =
        kept_->sessionPath.isEmpty() ? QString() : QFileInfo(kept_->sessionPath).fileName();
    // Saving over a file that holds measurements the lesson no longer has says so first.
    if (const int onlyInFile = kept_->MeasurementsOnlyInFile(); onlyInFile > 0 && !name.isEmpty()) {
        switch (dialogs_.askToReplaceMeasurements(this, name, onlyInFile,
                                                  form_->Measurements().count, true)) {
        case UnsavedChoice::SaveAs: return SaveSessionAs();
        case UnsavedChoice::Save: return SaveSessionTo(kept_->sessionPath);
        case UnsavedChoice::Discard: return true;
        case UnsavedChoice::Cancel: return false;
        }
        return false;
    }
    switch (dialogs_.askToSaveChanges(this, name, kept_->UnsavedMeasurements())) {
    case UnsavedChoice::Save: return SaveSession();
    case UnsavedChoice::SaveAs: return SaveSessionAs();
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Cancel: return false;
    }
    return false;
}

void MainWindow::OpenSessionChosenByUser()
{
    if (!ConfirmLeavingSession()) return;
    const QString path = dialogs_.chooseFileToOpen(
        this, FileCommands::tr("Sitzung öffnen"),
        SuggestedFolder(), SessionKind());
    if (!path.isEmpty()) OpenSession(path);
}

bool MainWindow::OpenSession(const QString& path)
{
    std::variant<Session, QString> read = ReadSessionFile(path);
    if (const QString* problem = std::get_if<QString>(&read)) {
        dialogs_.showProblem(this, *problem);
        return false;
    }
    form_->ShowSession(std::get<Session>(read));
    // Another lesson: the steps of the one before cannot be taken back into it.
    kept_->undo.clear();
    kept_->sessionPath = QFileInfo(path).absoluteFilePath();
    kept_->MarkSaved();
    RememberFolderOf(path);
    ShowTitle();
    return true;
}

bool MainWindow::SaveSession()
{
    if (kept_->sessionPath.isEmpty()) return SaveSessionAs();
    if (const int onlyInFile = kept_->MeasurementsOnlyInFile(); onlyInFile > 0) {
        switch (dialogs_.askToReplaceMeasurements(this, QFileInfo(kept_->sessionPath).fileName(),
                                                  onlyInFile, form_->Measurements().count, false)) {
        case UnsavedChoice::Save: break;
        case UnsavedChoice::SaveAs: return SaveSessionAs();
        case UnsavedChoice::Discard:
        case UnsavedChoice::Cancel: return false;
        }
    }
    return SaveSessionTo(kept_->sessionPath);
}

bool MainWindow::SaveSessionAs()
{
    const QString suggested = kept_->sessionPath.isEmpty()
                                  ? SuggestedPath(DatedName(kSessionStem, SessionKind()))
                                  : kept_->sessionPath;
    const QString path = dialogs_.chooseFileToSave(this, FileCommands::tr("Sitzung speichern unter"),
                                                   suggested, SessionKind());
    return !path.isEmpty() && SaveSessionTo(path);
}

bool MainWindow::SaveSessionTo(const QString& path)
{
    if (!WriteFile(path, SessionJson(ToSession(form_->Now())))) return false;
    kept_->sessionPath = QFileInfo(path).absoluteFilePath();
    kept_->MarkSaved();
    // The file holds the lesson now: a crash from here on has nothing to give back that the
    // file does not, until the next change writes the recovery file again.
    if (kept_->recovery != nullptr) kept_->recovery->Remove();
    ShowTitle();
    return true;
}

void MainWindow::ShowRecoveredLesson(const Session& lesson)
{
    form_->ShowSession(lesson);
    // A lesson of its own, in no file, whatever file this start opened: every measurement
    // counts as unsaved, and "Speichern" asks for a name instead of writing over that file.
    kept_->undo.clear();
    kept_->MarkInNoFile();
    ShowTitle();
    if (kept_->recovery != nullptr) kept_->recovery->Flush();
}

bool MainWindow::ExportMeasurements()
{
    if (form_->Measurements().count == 0) return false;
    const QString path = dialogs_.chooseFileToSave(
        this, FileCommands::tr("Messwerte exportieren"), SuggestedPath(DatedName(kCsvStem, CsvKind())),
        CsvKind());
    if (path.isEmpty()) return false;
    const std::string csv = MeasurementCsv(form_->Measurements().Valid(), UserDecimalSeparator());
    return WriteFile(path, QByteArray::fromStdString(csv));
}

bool MainWindow::SaveChartPicture()
{
    if (!form_->Now().fittingPanelOpen) return false;
    // Taken before the dialog opens: the picture is the chart the user chose to save.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    form_->ChartPicture().save(&buffer, "PNG");
    const QString path = dialogs_.chooseFileToSave(
        this, FileCommands::tr("Diagramm speichern"), SuggestedPath(DatedName(kPngStem, PngKind())),
        PngKind());
    return !path.isEmpty() && WriteFile(path, png);
}

} // namespace galaxy
