// "Datei → Arbeitsblätter …": the three worksheets for the disc on show, each with its
// teacher's copy, into a folder the user chooses.

#include "ui/handout_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "report/worksheets.h"
#include "session/atomic_save.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_window.h"

namespace galaxy {

namespace {

// The context of the worksheet command's texts in the translation.
struct WorksheetCommandTexts {
    Q_DECLARE_TR_FUNCTIONS(WorksheetCommandTexts)
};

} // namespace

bool HandoutCommands::SaveWorksheets()
{
    // A teacher's copy would give the hidden density away.
    if (window_.Form().DensityHidden()) {
        window_.Dialogs().showProblem(
            &window_, WorksheetCommandTexts::tr("Solange die Rätselgalaxie nicht gelöst ist, gibt es keine "
                                     "Arbeitsblätter: Ihre Lösungen verrieten die verborgene Dichte."));
        return false;
    }
    const QString folder = dialogs_.chooseFolder(&window_, FolderForFiles());
    return !folder.isEmpty() && SaveWorksheetsTo(folder);
}

bool HandoutCommands::SaveWorksheetsTo(const QString& folder)
{
    TForm1& form = window_.Form();
    const WorksheetAnswers answers = ComputeWorksheetAnswers(form.Model(), form.Now().disc);
    const std::vector<WorksheetFile> files = MakeWorksheets(answers);
    for (const WorksheetFile& f : files) {
        if (const std::optional<QString> problem = SaveAtomically(QDir(folder).filePath(f.fileName), f.pdf)) {
            window_.Dialogs().showProblem(&window_, *problem);
            return false;
        }
    }
    window_.Kept().lastFolder = QFileInfo(folder).absoluteFilePath();
    window_.Dialogs().showResult(
        &window_, WorksheetCommandTexts::tr("Arbeitsblätter"),
        WorksheetCommandTexts::tr("Die drei Arbeitsblätter für den Startwert %1 und ihre Lösungen für die "
                       "Lehrkraft (…-Lehrkraft.pdf) stehen im Ordner „%2“.")
            .arg(answers.disc.seed).arg(QDir::toNativeSeparators(folder)));
    return true;
}

} // namespace galaxy
