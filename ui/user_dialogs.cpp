#include "ui/user_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "model/disc_seed.h"
#include "session/quoted_text.h"

namespace galaxy {

namespace {

QString NameFilter(const FileKind& kind)
{
    return QStringLiteral("%1 (*.%2)").arg(kind.name, kind.extension);
}

QString OpenDialog(QWidget* parent, const QString& title, const QString& folder,
                   const FileKind& kind)
{
    return QFileDialog::getOpenFileName(parent, title, folder, NameFilter(kind));
}

QString SaveDialog(QWidget* parent, const QString& title, const QString& suggested,
                   const FileKind& kind)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(NameFilter(kind));
    dialog.setDefaultSuffix(kind.extension);
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString UnsavedMeasurementsQuestion(const QString& fileName, int unsaved)
{
    const QString lost =
        unsaved == 1
            ? QStringLiteral("1 Messung ist noch in keiner Datei gespeichert und ginge verloren.")
            : QStringLiteral("%1 Messungen sind noch in keiner Datei gespeichert und gingen "
                             "verloren.")
                  .arg(unsaved);
    const QString where =
        fileName.isEmpty()
            ? (unsaved == 1 ? QStringLiteral("Soll sie gespeichert werden?")
                            : QStringLiteral("Sollen sie gespeichert werden?"))
            : (unsaved == 1 ? QStringLiteral("Soll sie in %1 gespeichert werden?")
                            : QStringLiteral("Sollen sie in %1 gespeichert werden?"))
                  .arg(QuotedText(fileName));
    return lost + QLatin1Char(' ') + where;
}

namespace {

UnsavedChoice AskToSaveChanges(QWidget* parent, const QString& fileName, int unsaved)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Änderungen speichern?"),
                    UnsavedMeasurementsQuestion(fileName, unsaved), QMessageBox::NoButton,
                    parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(QStringLiteral("&Speichern"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return UnsavedChoice::Save;
    if (box.clickedButton() == discard) return UnsavedChoice::Discard;
    return UnsavedChoice::Cancel;
}

bool AskToRecover(QWidget* parent, int measurements)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Wiederherstellen?"),
                    QStringLiteral("Die letzte Stunde wurde nicht gespeichert. Wiederherstellen?"),
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(
        measurements == 1
            ? QStringLiteral("Das Programm wurde beendet, ohne dass 1 Messung gespeichert war.")
            : QStringLiteral("Das Programm wurde beendet, ohne dass %1 Messungen gespeichert "
                             "waren.")
                  .arg(measurements));
    QPushButton* restore =
        box.addButton(QStringLiteral("&Wiederherstellen"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(discard);
    box.exec();
    return box.clickedButton() == restore;
}

std::optional<std::uint32_t> AskForSeed(QWidget* parent, std::uint32_t current)
{
    bool ok = false;
    const int seed = QInputDialog::getInt(
        parent, QStringLiteral("Startwert"),
        QStringLiteral("Startwert der Galaxie (0 bis %1).\nDer gleiche Startwert ergibt bei "
                       "gleicher Anfangsdichte und Skalenlänge auf jedem Rechner dieselbe "
                       "Galaxie.")
            .arg(kLargestDiscSeed),
        static_cast<int>(current), 0, static_cast<int>(kLargestDiscSeed), 1, &ok);
    if (!ok) return std::nullopt;
    return static_cast<std::uint32_t>(seed);
}

// Messages quote file names, file contents and values typed by the user: shown as plain text,
// never as Qt's guess at rich text, so that markup in a file is shown and never obeyed (no
// picture loaded from disc, no link).
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                 const QString& message)
{
    QMessageBox box(icon, title, message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowProblem(QWidget* parent, const QString& message)
{
    ShowMessage(parent, QMessageBox::Warning, QStringLiteral("Galaxie-Rotation"), message);
}

void ShowResult(QWidget* parent, const QString& title, const QString& message)
{
    ShowMessage(parent, QMessageBox::Information, title, message);
}

} // namespace

UserDialogs StandardDialogs()
{
    // A chosen file needs no handing over on the desktop.
    return {OpenDialog, SaveDialog, AskToSaveChanges, AskToRecover, AskForSeed, ShowProblem,
            ShowResult, {}};
}

} // namespace galaxy
