#include "web/browser_files.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>

#include "ui/main_window.h"
#include "ui/user_dialogs.h"

namespace galaxy {

namespace {

// What the browser's file handling tells the user, in the program's language.
struct BrowserFilesText {
    Q_DECLARE_TR_FUNCTIONS(BrowserFilesText)
};

// In the page's own memory: what the picker handed over, and what is written to be downloaded.
// A name chosen by the user stays the file's name, so that the download carries it.
const QString kPickedFolder = QStringLiteral("/tmp/gewaehlt");
const QString kDownloadFolder = QStringLiteral("/tmp/downloads");

QString NameFilter(const FileKind& kind)
{
    return QStringLiteral("%1 (*.%2)").arg(kind.name, kind.extension);
}

// The picker answers later, when the user has chosen, or never, when they cancel; so the
// question returns "cancelled" at once and the file chosen is opened when it arrives.
QString PickThenOpen(MainWindow& window, const FileKind& kind)
{
    QPointer<MainWindow> target(&window);
    QFileDialog::getOpenFileContent(
        NameFilter(kind), [target](const QString& name, const QByteArray& bytes) {
            if (!target || name.isEmpty()) return;
            QDir().mkpath(kPickedFolder);
            // Only the name's last part: the browser's name is outside input.
            const QString path =
                QDir(kPickedFolder).filePath(QFileInfo(name).fileName().isEmpty()
                                                 ? QStringLiteral("Sitzung.galaxie")
                                                 : QFileInfo(name).fileName());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                target->Dialogs().showProblem(
                    target, BrowserFilesText::tr("Die gewählte Datei konnte nicht gelesen werden: "
                                                 "Der Browser hat nicht genug Speicher frei."));
                return;
            }
            file.close();
            target->OpenSession(path);
        });
    return {};
}

// The name the desktop would suggest, in the folder of downloads; the browser asks where to or
// puts it among the user's downloads.
QString DownloadPath(const QString& suggested, const FileKind& kind)
{
    QDir().mkpath(kDownloadFolder);
    QString name = QFileInfo(suggested).fileName();
    if (QFileInfo(name).suffix().isEmpty()) name += QLatin1Char('.') + kind.extension;
    return QDir(kDownloadFolder).filePath(name);
}

} // namespace

void UseBrowserFiles(QWidget& programWindow)
{
    MainWindow& window = static_cast<MainWindow&>(programWindow);
    UserDialogs& dialogs = window.Dialogs();
    dialogs.chooseFileToOpen = [&window](QWidget*, const QString&, const QString&,
                                         const FileKind& kind) {
        return PickThenOpen(window, kind);
    };
    dialogs.chooseFileToSave = [](QWidget*, const QString&, const QString& suggested,
                                  const FileKind& kind) { return DownloadPath(suggested, kind); };
    dialogs.handOver = [](const QString& path, const QByteArray& bytes) {
        QFileDialog::saveFileContent(bytes, QFileInfo(path).fileName());
    };
}

} // namespace galaxy
