#include "ui/user_dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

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
    if (unsaved == 0) {
        return fileName.isEmpty()
                   ? QStringLiteral("Die Änderungen sind noch nicht gespeichert. Sollen sie "
                                    "gespeichert werden?")
                   : QStringLiteral("Die Änderungen an %1 sind noch nicht gespeichert. Sollen sie "
                                    "gespeichert werden?")
                         .arg(QuotedText(fileName));
    }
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

QString ReplacedMeasurementsQuestion(const QString& fileName, int inFile, int now)
{
    // Both at once: a file name holding "%2" must stay as it is.
    const QString held = (inFile == 1 ? QStringLiteral("In %1 steht %2 Messung")
                                      : QStringLiteral("In %1 stehen %2 Messungen"))
                             .arg(QuotedText(fileName), QString::number(inFile));
    const QString written = now == 0   ? QStringLiteral("gespeichert würde keine.")
                            : now == 1 ? QStringLiteral("gespeichert würde die 1 jetzige.")
                                       : QStringLiteral("gespeichert würden die %1 jetzigen.").arg(now);
    return held + QStringLiteral("; ") + written;
}

namespace {

UnsavedChoice AskToReplaceMeasurements(QWidget* parent, const QString& fileName, int inFile,
                                       int now, bool leaving)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Messungen ersetzen?"),
                    ReplacedMeasurementsQuestion(fileName, inFile, now), QMessageBox::NoButton,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("„Speichern unter …“ lässt die Datei, wie sie ist, und "
                                          "speichert die Stunde in einer neuen."));
    QPushButton* saveAs = box.addButton(QStringLiteral("Speichern &unter …"), QMessageBox::AcceptRole);
    QPushButton* save = box.addButton(QStringLiteral("&Speichern"), QMessageBox::DestructiveRole);
    QPushButton* discard =
        leaving ? box.addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole) : nullptr;
    QPushButton* cancel = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    // The safe choice: nothing of the file is lost, and neither is the lesson.
    box.setDefaultButton(saveAs);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == saveAs) return UnsavedChoice::SaveAs;
    if (box.clickedButton() == save) return UnsavedChoice::Save;
    if (discard != nullptr && box.clickedButton() == discard) return UnsavedChoice::Discard;
    return UnsavedChoice::Cancel;
}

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

QString MeasurementsText(int n)
{
    return n == 1 ? QStringLiteral("1 Messung") : QStringLiteral("%1 Messungen").arg(n);
}

RecoveryChoice AskToRecover(QWidget* parent, const std::vector<LessonOffered>& lessons)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Wiederherstellen?"));
    auto* layout = new QVBoxLayout(&dialog);
    const bool one = lessons.size() == 1;
    auto* question = new QLabel(
        one ? QStringLiteral("Die letzte Stunde wurde nicht gespeichert. Wiederherstellen?")
            : QStringLiteral("%1 Stunden wurden nicht gespeichert. Welche soll wiederhergestellt "
                             "werden?")
                  .arg(lessons.size()),
        &dialog);
    question->setTextFormat(Qt::PlainText);
    layout->addWidget(question);
    auto* list = new QListWidget(&dialog);
    for (const LessonOffered& lesson : lessons) {
        list->addItem(QStringLiteral("%1 – %2 in keiner Datei")
                          .arg(QLocale().toString(lesson.written, QLocale::ShortFormat),
                               MeasurementsText(lesson.unsaved)));
    }
    list->setCurrentRow(0);
    list->setAccessibleName(QStringLiteral("Nicht gespeicherte Stunden"));
    layout->addWidget(list);
    // One lesson needs no list: a line says when it ended and what it holds.
    if (one) {
        list->hide();
        auto* detail = new QLabel(
            QStringLiteral("Sie endete am %1; %2 %3 in keiner Datei.")
                .arg(QLocale().toString(lessons.front().written, QLocale::ShortFormat),
                     MeasurementsText(lessons.front().unsaved),
                     lessons.front().unsaved == 1 ? QStringLiteral("ist") : QStringLiteral("sind")),
            &dialog);
        detail->setTextFormat(Qt::PlainText);
        layout->addWidget(detail);
    }
    auto* keep = new QCheckBox(QStringLiteral("Die übrigen für den nächsten Start aufheben"), &dialog);
    keep->setChecked(true);
    keep->setVisible(!one);
    layout->addWidget(keep);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* restore = buttons->addButton(QStringLiteral("&Wiederherstellen"), QDialogButtonBox::AcceptRole);
    QPushButton* discard = buttons->addButton(one ? QStringLiteral("&Verwerfen")
                                                  : QStringLiteral("Alle &verwerfen"),
                                              QDialogButtonBox::DestructiveRole);
    QPushButton* later = buttons->addButton(QStringLiteral("&Später"), QDialogButtonBox::RejectRole);
    restore->setDefault(true);
    layout->addWidget(buttons);
    RecoveryChoice choice;
    QObject::connect(restore, &QPushButton::clicked, &dialog, [&] {
        choice.restore = static_cast<std::size_t>(std::max(0, list->currentRow()));
        choice.keepOthers = keep->isChecked();
        dialog.accept();
    });
    QObject::connect(discard, &QPushButton::clicked, &dialog, [&] {
        choice.keepOthers = false;
        dialog.accept();
    });
    // "Später" and Escape: every lesson waits for the next start.
    QObject::connect(later, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.exec();
    return choice;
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
    return {OpenDialog,   SaveDialog, AskToSaveChanges, AskToReplaceMeasurements,
            AskToRecover, AskForSeed, ShowProblem,      ShowResult, {}};
}

} // namespace galaxy
