// "Hilfe → Anleitung" and "Hilfe → Handreichung für Lehrkräfte".

#include "ui/handout_commands.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "report/guide_document.h"
#include "session/atomic_save.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/program_language.h"

namespace galaxy {

namespace {

// The context of the guide commands' messages in the translation.
struct GuideCommandTexts {
    Q_DECLARE_TR_FUNCTIONS(GuideCommandTexts)
};

// Where the packages put the PDF: the Debian package below share/doc, the Windows edition
// beside the program.
QString ShippedTeacherGuide(const QString& file)
{
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& path : {program.filePath(QStringLiteral("../share/doc/galaxy-rotation/") + file),
                                program.filePath(file)}) {
        if (QFileInfo(path).isFile()) return QFileInfo(path).absoluteFilePath();
    }
    return {};
}

} // namespace

void HandoutCommands::ShowGuide()
{
    if (guide_ == nullptr) guide_ = new HelpWindow(&window_);
    guide_->show();
    guide_->raise();
    guide_->activateWindow();
}

bool HandoutCommands::OpenTeacherGuide()
{
    // The guide in the language the program speaks.
    const QString language = LanguageCode(RunningLanguage());
    const TeacherGuide guide = TeacherGuideIn(language);
    QString path = ShippedTeacherGuide(guide.file);
    if (path.isEmpty()) {
        // A program run from its build folder, or copied alone: the guide is written from the
        // text compiled into it.
        path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(guide.file);
        const QByteArray pdf = GuidePdf(GuideSource(QStringLiteral("handreichung"), language), guide.title);
        if (const std::optional<QString> problem = SaveAtomically(path, pdf)) {
            window_.Dialogs().showProblem(&window_, *problem);
            return false;
        }
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        window_.Dialogs().showProblem(
            &window_, GuideCommandTexts::tr("Die Handreichung „%1“ lässt sich nicht öffnen: Es ist kein "
                                            "Programm zum Anzeigen von PDF-Dateien eingerichtet.")
                          .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

} // namespace galaxy
