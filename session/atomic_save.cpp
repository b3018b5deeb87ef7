#include "session/atomic_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <optional>
#include <csignal>

#include "session/quoted_text.h"
#include "session/regular_file.h"

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace galaxy {

namespace {

// The phrases of why a file could not be saved, in the program's language.
struct SafeSaveText {
    Q_DECLARE_TR_FUNCTIONS(SafeSaveText)
};

QString Failure(const QString& path, const QString& reason)
{
    return SafeSaveText::tr("Die Datei %1 konnte nicht gespeichert werden: %2.")
        .arg(QuotedFileName(path), reason);
}

QString OtherReason(const QSaveFile& file)
{
    return SafeSaveText::tr("Fehler beim Schreiben (%1)").arg(file.errorString());
}

QString FullReason()
{
    return SafeSaveText::tr("der Datenträger ist voll oder die Datei zu groß");
}

bool DeviceFull(int cause)
{
    return cause == ENOSPC || cause == EFBIG
#ifdef EDQUOT
           || cause == EDQUOT
#endif
        ;
}

// Why the folder at `folder` cannot take the file, from what stat() and statvfs() say of it,
// or nothing when it is a folder on a writable file system. The folder is looked at itself
// because the open of the temporary file inside it reports nearly everything as one errno
// (EACCES for a folder on the way as well as for the folder itself).
std::optional<QString> FolderReason(const QString& folder)
{
#if defined(Q_OS_UNIX)
    const QByteArray name = QFile::encodeName(folder);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        const int cause = errno;
        if (cause == ENOENT) {
            return SafeSaveText::tr("der Ordner %1 existiert nicht")
                .arg(QuotedText(QDir::toNativeSeparators(folder)));
        }
        if (cause == EACCES || cause == EPERM) {
            return SafeSaveText::tr("keine Berechtigung, einen Ordner auf dem Weg dorthin zu "
                                    "öffnen");
        }
        return PathErrorPhrase(cause);
    }
    if (!S_ISDIR(status.st_mode)) {
        return SafeSaveText::tr("%1 ist kein Ordner")
            .arg(QuotedText(QDir::toNativeSeparators(folder)));
    }
    struct statvfs system {};
    if (::statvfs(name.constData(), &system) == 0 && (system.f_flag & ST_RDONLY) != 0) {
        return PathErrorPhrase(EROFS);
    }
#else
    if (!QFileInfo(folder).isDir()) {
        return SafeSaveText::tr("der Ordner %1 existiert nicht")
            .arg(QuotedText(QDir::toNativeSeparators(folder)));
    }
#endif
    return std::nullopt;
}

// Whether the file's name is longer than its folder's file system allows. Asked before the
// save: Qt's temporary file may carry another name, and the rename that fails then reports
// ENAMETOOLONG only through errno, which Qt's calls after it overwrite.
bool NameTooLong(const QString& path)
{
#if defined(Q_OS_UNIX)
    const QFileInfo target(path);
    const long longest =
        ::pathconf(QFile::encodeName(target.absolutePath()).constData(), _PC_NAME_MAX);
    return longest > 0 && QFile::encodeName(target.fileName()).size() > longest;
#else
    Q_UNUSED(path);
    return false;
#endif
}

// Why the temporary file could not be made. The state of the folder says more than Qt's error
// code, which is OpenError for nearly everything; errno, read at once, tells the rest.
QString OpenFailureReason(const QString& path, const QSaveFile& file, int cause)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        return SafeSaveText::tr("dort liegt ein Ordner mit diesem Namen");
    }
    if (const std::optional<QString> reason = FolderReason(target.absolutePath())) {
        return *reason;
    }
    if (cause == EROFS) {
        return PathErrorPhrase(EROFS);
    }
    if (target.exists() && !target.isWritable()) {
        return SafeSaveText::tr("keine Schreibberechtigung für die Datei");
    }
    if (cause == ENAMETOOLONG || cause == ELOOP || cause == ENOTDIR) {
        return PathErrorPhrase(cause);
    }
    if (cause == EACCES || cause == EPERM || !QFileInfo(target.absolutePath()).isWritable()) {
        return SafeSaveText::tr("keine Schreibberechtigung für den Ordner");
    }
    if (DeviceFull(cause)) {
        return FullReason();
    }
    return OtherReason(file);
}

} // namespace

std::optional<QString> SaveAtomically(const QString& path, const QByteArray& bytes)
{
    if (NameTooLong(path)) {
        return Failure(path, PathErrorPhrase(ENAMETOOLONG));
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int cause = errno;
        return Failure(path, OpenFailureReason(path, file, cause));
    }
    // A short write (a file size limit cuts it off) sets no error, and commit() looks only at the
    // errors of write() itself, not at those of the flush it does on closing: both are checked
    // here, before commit(), and an uncommitted QSaveFile removes its temporary file when it
    // goes out of scope.
    errno = 0;
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    const int cause = errno;
    if (!written) {
        const bool full = DeviceFull(cause) || file.error() == QFileDevice::ResourceError;
        const QString reason = full ? FullReason() : OtherReason(file);
        file.cancelWriting();
        return Failure(path, reason);
    }
    errno = 0;
    if (!file.commit()) {
        const int renameCause = errno;
        if (renameCause == EACCES || renameCause == EPERM) {
            return Failure(path, SafeSaveText::tr("keine Schreibberechtigung für den Ordner"));
        }
        return Failure(path, DeviceFull(renameCause) ? FullReason() : OtherReason(file));
    }
    return std::nullopt;
}

void LetWritesBeyondTheSizeLimitFail()
{
#if defined(SIGXFSZ)
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace galaxy
