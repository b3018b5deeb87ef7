// The window's file commands: sessions opened and saved, the measurements as CSV and the chart
// as PNG. Every file is written whole or not at all, and every failure is told in German with
// the file's name and the reason, leaving the window and its measurements as they were.

#include "ui/main_window.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <variant>

#include "measure/measurement_csv.h"
#include "session/atomic_save.h"
#include "session/session_file.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "widgets/user_locale.h"

namespace galaxy {

namespace {

const FileKind kSessionKind{QStringLiteral("Galaxie-Sitzungen"), QStringLiteral("galaxie")};
const FileKind kCsvKind{QStringLiteral("CSV-Tabellen"), QStringLiteral("csv")};
const FileKind kPngKind{QStringLiteral("PNG-Bilder"), QStringLiteral("png")};

// "Galaxie-Sitzung-2026-12-16.galaxie": named after what it holds and the day of the lesson.
QString DatedName(const char* stem, const FileKind& kind)
{
    return QStringLiteral("%1-%2.%3")
        .arg(QString::fromUtf8(stem), QDate::currentDate().toString(Qt::ISODate), kind.extension);
}

} // namespace

QString MainWindow::SuggestedPath(const QString& defaultName) const
{
    QString folder = kept_->lastFolder;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
    }
    return QDir(folder).filePath(defaultName);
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
    const int unsaved = kept_->UnsavedMeasurements();
    if (unsaved == 0) return true;
    const QString name =
        kept_->sessionPath.isEmpty() ? QString() : QFileInfo(kept_->sessionPath).fileName();
    switch (dialogs_.askToSaveChanges(this, name, unsaved)) {
    case UnsavedChoice::Save: return SaveSession();
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Cancel: return false;
    }
    return false;
}

void MainWindow::OpenSessionChosenByUser()
{
    if (!ConfirmLeavingSession()) return;
    const QString path = dialogs_.chooseFileToOpen(
        this, QStringLiteral("Sitzung öffnen"),
        QFileInfo(SuggestedPath(QString())).absolutePath(), kSessionKind);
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
    return kept_->sessionPath.isEmpty() ? SaveSessionAs() : SaveSessionTo(kept_->sessionPath);
}

bool MainWindow::SaveSessionAs()
{
    const QString suggested = kept_->sessionPath.isEmpty()
                                  ? SuggestedPath(DatedName("Galaxie-Sitzung", kSessionKind))
                                  : kept_->sessionPath;
    const QString path = dialogs_.chooseFileToSave(this, QStringLiteral("Sitzung speichern unter"),
                                                   suggested, kSessionKind);
    return !path.isEmpty() && SaveSessionTo(path);
}

bool MainWindow::SaveSessionTo(const QString& path)
{
    if (!WriteFile(path, SessionJson(ToSession(form_->Now())))) return false;
    kept_->sessionPath = QFileInfo(path).absoluteFilePath();
    kept_->MarkSaved();
    ShowTitle();
    return true;
}

bool MainWindow::ExportMeasurements()
{
    if (form_->Measurements().count == 0) return false;
    const QString path = dialogs_.chooseFileToSave(
        this, QStringLiteral("Messwerte exportieren"), SuggestedPath(DatedName("Messwerte", kCsvKind)),
        kCsvKind);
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
        this, QStringLiteral("Diagramm speichern"), SuggestedPath(DatedName("Diagramm", kPngKind)),
        kPngKind);
    return !path.isEmpty() && WriteFile(path, png);
}

} // namespace galaxy
