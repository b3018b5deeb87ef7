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

namespace galaxy {

namespace {

// Where the packages put the PDF: the Debian package below share/doc, the Windows edition
// beside the program.
QString ShippedTeacherGuide()
{
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& path : {program.filePath(QStringLiteral("../share/doc/galaxy-rotation/") + kTeacherGuideFile),
                                program.filePath(kTeacherGuideFile)}) {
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
    QString path = ShippedTeacherGuide();
    if (path.isEmpty()) {
        // A program run from its build folder, or copied alone: the guide is written from the
        // text compiled into it.
        path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(kTeacherGuideFile);
        const QByteArray pdf = GuidePdf(GuideSource(QStringLiteral("handreichung")), kTeacherGuideTitle);
        if (const std::optional<QString> problem = SaveAtomically(path, pdf)) {
            window_.Dialogs().showProblem(&window_, *problem);
            return false;
        }
        // Where files are handed over (the browser), the guide is a download, not a viewer.
        if (window_.Dialogs().handOver) {
            window_.Dialogs().handOver(path, pdf);
            return true;
        }
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        window_.Dialogs().showProblem(
            &window_, QStringLiteral("Die Handreichung „%1“ lässt sich nicht öffnen: Es ist kein "
                                     "Programm zum Anzeigen von PDF-Dateien eingerichtet.")
                          .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

} // namespace galaxy
