#include "ui/user_dialogs.h"

#include <QCoreApplication>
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

// The context of these texts in the translation.
struct UserDialogsText {
    Q_DECLARE_TR_FUNCTIONS(UserDialogsText)
};

} // namespace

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
                   ? UserDialogsText::tr("Die Änderungen sind noch nicht gespeichert. Sollen sie "
                                    "gespeichert werden?")
                   : UserDialogsText::tr("Die Änderungen an %1 sind noch nicht gespeichert. Sollen sie "
                                    "gespeichert werden?")
                         .arg(QuotedText(fileName));
    }
    const QString lost =
        unsaved == 1
            ? UserDialogsText::tr("1 Messung ist noch in keiner Datei gespeichert und ginge verloren.")
            : UserDialogsText::tr("%1 Messungen sind noch in keiner Datei gespeichert und gingen "
                             "verloren.")
                  .arg(unsaved);
    const QString where =
        fileName.isEmpty()
            ? (unsaved == 1 ? UserDialogsText::tr("Soll sie gespeichert werden?")
                            : UserDialogsText::tr("Sollen sie gespeichert werden?"))
            : (unsaved == 1 ? UserDialogsText::tr("Soll sie in %1 gespeichert werden?")
                            : UserDialogsText::tr("Sollen sie in %1 gespeichert werden?"))
                  .arg(QuotedText(fileName));
    return lost + QLatin1Char(' ') + where;
}

QString ReplacedMeasurementsQuestion(const QString& fileName, int inFile, int now)
{
    // Both at once: a file name holding "%2" must stay as it is.
    const QString held = (inFile == 1 ? UserDialogsText::tr("In %1 steht %2 Messung")
                                      : UserDialogsText::tr("In %1 stehen %2 Messungen"))
                             .arg(QuotedText(fileName), QString::number(inFile));
    const QString written = now == 0   ? UserDialogsText::tr("gespeichert würde keine.")
                            : now == 1 ? UserDialogsText::tr("gespeichert würde die 1 jetzige.")
                                       : UserDialogsText::tr("gespeichert würden die %1 jetzigen.").arg(now);
    return held + QStringLiteral("; ") + written;
}

namespace {

UnsavedChoice AskToReplaceMeasurements(QWidget* parent, const QString& fileName, int inFile,
                                       int now, bool leaving)
{
    QMessageBox box(QMessageBox::Warning, UserDialogsText::tr("Messungen ersetzen?"),
                    ReplacedMeasurementsQuestion(fileName, inFile, now), QMessageBox::NoButton,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(UserDialogsText::tr("„Speichern unter …“ lässt die Datei, wie sie ist, und "
                                          "speichert die Stunde in einer neuen."));
    QPushButton* saveAs = box.addButton(UserDialogsText::tr("Speichern &unter …"), QMessageBox::AcceptRole);
    QPushButton* save = box.addButton(UserDialogsText::tr("&Speichern"), QMessageBox::DestructiveRole);
    QPushButton* discard =
        leaving ? box.addButton(UserDialogsText::tr("&Verwerfen"), QMessageBox::DestructiveRole) : nullptr;
    QPushButton* cancel = box.addButton(UserDialogsText::tr("&Abbrechen"), QMessageBox::RejectRole);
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
    QMessageBox box(QMessageBox::Question, UserDialogsText::tr("Änderungen speichern?"),
                    UnsavedMeasurementsQuestion(fileName, unsaved), QMessageBox::NoButton,
                    parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(UserDialogsText::tr("&Speichern"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(UserDialogsText::tr("&Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(UserDialogsText::tr("&Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return UnsavedChoice::Save;
    if (box.clickedButton() == discard) return UnsavedChoice::Discard;
    return UnsavedChoice::Cancel;
}

QString MeasurementsText(int n)
{
    return n == 1 ? UserDialogsText::tr("1 Messung") : UserDialogsText::tr("%1 Messungen").arg(n);
}

RecoveryChoice AskToRecover(QWidget* parent, const std::vector<LessonOffered>& lessons)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(UserDialogsText::tr("Wiederherstellen?"));
    auto* layout = new QVBoxLayout(&dialog);
    const bool one = lessons.size() == 1;
    auto* question = new QLabel(
        one ? UserDialogsText::tr("Die letzte Stunde wurde nicht gespeichert. Wiederherstellen?")
            : UserDialogsText::tr("%1 Stunden wurden nicht gespeichert. Welche soll wiederhergestellt "
                             "werden?")
                  .arg(lessons.size()),
        &dialog);
    question->setTextFormat(Qt::PlainText);
    layout->addWidget(question);
    auto* list = new QListWidget(&dialog);
    for (const LessonOffered& lesson : lessons) {
        list->addItem(UserDialogsText::tr("%1 – %2 in keiner Datei")
                          .arg(QLocale().toString(lesson.written, QLocale::ShortFormat),
                               MeasurementsText(lesson.unsaved)));
    }
    list->setCurrentRow(0);
    list->setAccessibleName(UserDialogsText::tr("Nicht gespeicherte Stunden"));
    layout->addWidget(list);
    // One lesson needs no list: a line says when it ended and what it holds.
    if (one) {
        list->hide();
        auto* detail = new QLabel(
            (lessons.front().unsaved == 1
                 ? UserDialogsText::tr("Sie endete am %1; %2 ist in keiner Datei.")
                 : UserDialogsText::tr("Sie endete am %1; %2 sind in keiner Datei."))
                .arg(QLocale().toString(lessons.front().written, QLocale::ShortFormat),
                     MeasurementsText(lessons.front().unsaved)),
            &dialog);
        detail->setTextFormat(Qt::PlainText);
        layout->addWidget(detail);
    }
    auto* keep =
        new QCheckBox(UserDialogsText::tr("Die übrigen für den nächsten Start aufheben"), &dialog);
    keep->setChecked(true);
    keep->setVisible(!one);
    layout->addWidget(keep);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* restore =
        buttons->addButton(UserDialogsText::tr("&Wiederherstellen"), QDialogButtonBox::AcceptRole);
    QPushButton* discard = buttons->addButton(one ? UserDialogsText::tr("&Verwerfen")
                                                  : UserDialogsText::tr("Alle &verwerfen"),
                                              QDialogButtonBox::DestructiveRole);
    QPushButton* later = buttons->addButton(UserDialogsText::tr("&Später"), QDialogButtonBox::RejectRole);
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
        parent, UserDialogsText::tr("Startwert"),
        UserDialogsText::tr("Startwert der Galaxie (0 bis %1).\nDer gleiche Startwert ergibt bei "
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
    ShowMessage(parent, QMessageBox::Warning, UserDialogsText::tr("Galaxie-Rotation"), message);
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
