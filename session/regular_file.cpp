#include "session/regular_file.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <QFileInfo>

namespace galaxy {

namespace {

// The phrases of why a file cannot be read, in the program's language.
struct FileAccessText {
    Q_DECLARE_TR_FUNCTIONS(FileAccessText)
};

#if defined(Q_OS_UNIX)
QString KindPhrase(mode_t mode)
{
    if (S_ISDIR(mode)) return FileAccessText::tr("Das ist ein Ordner, keine Datei");
    if (S_ISFIFO(mode)) return FileAccessText::tr("Das ist eine benannte Pipe (FIFO), keine Datei");
    if (S_ISSOCK(mode)) return FileAccessText::tr("Das ist ein Socket, keine Datei");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileAccessText::tr("Das ist ein Gerät, keine Datei");
    return FileAccessText::tr("Das ist keine gewöhnliche Datei");
}
#endif

} // namespace

QString PathErrorPhrase(int cause, bool onFile)
{
    switch (cause) {
    case ENOENT:
        return FileAccessText::tr("Die Datei gibt es nicht (mehr)");
    case EACCES:
    case EPERM:
        return onFile ? FileAccessText::tr("keine Leseberechtigung für die Datei")
                      : FileAccessText::tr("keine Berechtigung, einen Ordner auf dem Weg zur Datei "
                                           "zu öffnen");
    case ELOOP:
        return FileAccessText::tr(
            "Die symbolischen Verknüpfungen auf dem Weg zur Datei bilden eine "
            "Schleife");
    case ENAMETOOLONG:
        return FileAccessText::tr("Der Name ist zu lang für das Dateisystem");
    case ENOTDIR:
        return FileAccessText::tr("Ein Teil des Pfades ist kein Ordner");
    case EROFS:
        return FileAccessText::tr("der Datenträger ist schreibgeschützt");
    default:
        return FileAccessText::tr("Die Datei lässt sich nicht öffnen (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(cause)));
    }
}

PathFound ExamineWithoutOpening(const QString& path)
{
    PathFound found;
#if defined(Q_OS_UNIX)
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        const int cause = errno;
        found.kind = cause == ENOENT ? PathFound::Absent : PathFound::Other;
        found.problem = PathErrorPhrase(cause);
        return found;
    }
    if (S_ISREG(status.st_mode)) {
        found.kind = PathFound::Regular;
    } else {
        found.problem = KindPhrase(status.st_mode);
    }
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        found.kind = PathFound::Absent;
        found.problem = PathErrorPhrase(ENOENT);
    } else if (info.isFile()) {
        found.kind = PathFound::Regular;
    } else {
        found.problem = info.isDir() ? FileAccessText::tr("Das ist ein Ordner, keine Datei")
                                     : FileAccessText::tr("Das ist keine gewöhnliche Datei");
    }
#endif
    return found;
}

PathFound ExamineForReading(const QString& path, qint64 maxBytes)
{
    PathFound found = ExamineWithoutOpening(path);
    if (found.kind != PathFound::Regular) return found;
    const qint64 size = QFileInfo(path).size();
    if (size > maxBytes) {
        found.kind = PathFound::Other;
        found.problem = FileAccessText::tr("Die Datei ist größer als %1 KiB").arg(maxBytes / 1024);
    } else if (size == 0) {
        found.kind = PathFound::Other;
        found.problem = FileAccessText::tr("Die Datei ist leer oder nennt keine Größe");
    }
    return found;
}

std::variant<std::unique_ptr<QFile>, QString> OpenRegularFile(const QString& path)
{
    if (path.isEmpty()) {
        return PathErrorPhrase(ENOENT);
    }
    const PathFound found = ExamineWithoutOpening(path);
    if (found.kind != PathFound::Regular) {
        return found.problem;
    }
    auto file = std::make_unique<QFile>(path);
#if defined(Q_OS_UNIX)
    // Non-blocking, so that a pipe put in the file's place since the stat() above cannot hold
    // the open; O_NOCTTY, so that a terminal put there cannot become ours.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int cause = errno;
        return PathErrorPhrase(cause, cause == EACCES || cause == EPERM);
    }
    struct stat status {};
    const bool known = ::fstat(fd, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return known ? KindPhrase(status.st_mode)
                     : FileAccessText::tr("Das ist keine gewöhnliche Datei");
    }
    // Left non-blocking: most regular files ignore it, but some that the system calls regular
    // (/proc/kmsg) would hold a read for ever, and fail at once instead.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileAccessText::tr("Die Datei lässt sich nicht öffnen (%1)")
            .arg(file->errorString());
    }
#else
    if (!file->open(QIODevice::ReadOnly)) {
        return file->error() == QFileDevice::PermissionsError
                   ? PathErrorPhrase(EACCES, true)
                   : FileAccessText::tr("Die Datei lässt sich nicht öffnen (%1)")
                         .arg(file->errorString());
    }
#endif
    return file;
}

} // namespace galaxy
