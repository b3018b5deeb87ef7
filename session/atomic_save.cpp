#include "session/atomic_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace galaxy {

namespace {

QString Failure(const QString& path, const QString& reason)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: %2.")
        .arg(QFileInfo(path).fileName(), reason);
}

QString OtherReason(const QSaveFile& file)
{
    return QStringLiteral("Fehler beim Schreiben (%1)").arg(file.errorString());
}

QString FullReason()
{
    return QStringLiteral("der Datenträger ist voll oder die Datei zu groß");
}

bool DeviceFull(int cause)
{
    return cause == ENOSPC || cause == EFBIG
#ifdef EDQUOT
           || cause == EDQUOT
#endif
        ;
}

// Why the temporary file could not be made. The state of the folder says more than Qt's error
// code, which is OpenError for nearly everything; errno, read at once, tells the rest.
QString OpenFailureReason(const QString& path, const QSaveFile& file, int cause)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        return QStringLiteral("dort liegt ein Ordner mit diesem Namen");
    }
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) {
        return QStringLiteral("der Ordner „%1“ existiert nicht")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    }
    if (target.exists() && !target.isWritable()) {
        return QStringLiteral("keine Schreibberechtigung für die Datei");
    }
    if (cause == EROFS) {
        return QStringLiteral("der Datenträger ist schreibgeschützt");
    }
    if (cause == EACCES || cause == EPERM || !folder.isWritable()) {
        return QStringLiteral("keine Schreibberechtigung für den Ordner");
    }
    if (DeviceFull(cause)) {
        return FullReason();
    }
    return OtherReason(file);
}

} // namespace

std::optional<QString> SaveAtomically(const QString& path, const QByteArray& bytes)
{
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
            return Failure(path, QStringLiteral("keine Schreibberechtigung für den Ordner"));
        }
        return Failure(path, DeviceFull(renameCause) ? FullReason() : OtherReason(file));
    }
    return std::nullopt;
}

} // namespace galaxy
