#include "session/recovery_scan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>

#include <algorithm>
#include <variant>

#include "session/quoted_text.h"
#include "session/regular_file.h"
#include "session/session_file.h"

namespace galaxy {

namespace {

// The phrases of a damaged recovery file, in the program's language.
struct RecoveryScanText {
    Q_DECLARE_TR_FUNCTIONS(RecoveryScanText)
};

const QString kSavedAsKey = QStringLiteral("savedAs");

// The names the stores give their files and what QLockFile and QSaveFile put beside them.
const QRegularExpression& RecoveryName()
{
    static const QRegularExpression pattern(QStringLiteral("^lesson-[0-9]+-[0-9a-f]+\\.galaxie$"));
    return pattern;
}
const QRegularExpression& LockName()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(lesson-[0-9]+-[0-9a-f]+\\.galaxie)\\.lock$"));
    return pattern;
}
const QRegularExpression& TemporaryName()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(lesson-[0-9]+-[0-9a-f]+\\.galaxie)\\.[A-Za-z0-9]{6}$"));
    return pattern;
}

// The lock of `file` for this program, when no living run holds it. A lock file that names no
// process (empty, or garbage a crash half-way through writing it left) belongs to no one.
std::shared_ptr<QLockFile> TakeLock(const QString& file)
{
    auto lock = std::make_shared<QLockFile>(file + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return lock;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock->error() == QLockFile::LockFailedError && !lock->getLockInfo(&pid, &host, &application)) {
        lock->removeStaleLockFile();
        if (lock->tryLock(0)) return lock;
    }
    return nullptr;
}

QString SavedAsIn(const QString& path)
{
    std::variant<std::unique_ptr<QFile>, QString> opened = OpenRegularFile(path);
    auto* file = std::get_if<std::unique_ptr<QFile>>(&opened);
    if (file == nullptr) return {};
    const QJsonDocument json = QJsonDocument::fromJson((*file)->read(kMaxSessionFileBytes));
    return json.object().value(kSavedAsKey).toString();
}

// How many of `lesson`'s measurements the session file at `savedAs` does not hold.
int UnsavedIn(const Session& lesson, const QString& savedAs)
{
    const int all = static_cast<int>(lesson.measurements.size());
    if (savedAs.isEmpty()) return all;
    const std::variant<Session, QString> file = ReadSessionFile(savedAs);
    const Session* saved = std::get_if<Session>(&file);
    if (saved == nullptr) return all;
    const auto shared = std::mismatch(lesson.measurements.begin(), lesson.measurements.end(),
                                      saved->measurements.begin(), saved->measurements.end());
    return static_cast<int>(lesson.measurements.end() - shared.first);
}

// "<name>.unlesbar", or with a number where that name is taken.
QString AsideName(const QString& path)
{
    QString aside = path + QStringLiteral(".unlesbar");
    for (int n = 2; QFileInfo::exists(aside); ++n) {
        aside = path + QStringLiteral(".unlesbar-%1").arg(n);
    }
    return aside;
}

QString MoveAside(const QString& path, const QString& problem)
{
    const QString aside = AsideName(path);
    const QString folder = QuotedText(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    if (QFile::rename(path, aside)) {
        return RecoveryScanText::tr(
                   "Eine Sicherung einer früheren Stunde ließ sich nicht lesen und liegt "
                   "nun als %1 im Ordner %2. %3")
            .arg(QuotedText(QFileInfo(aside).fileName()), folder, problem);
    }
    return RecoveryScanText::tr(
               "Eine Sicherung einer früheren Stunde ließ sich nicht lesen und bleibt "
               "im Ordner %1. %2")
        .arg(folder, problem);
}

// Lock files without their recovery file, and temporary files of writes that never finished,
// of runs that have ended.
void RemoveLeftovers(const QDir& folder, const QFileInfoList& entries, const QString& ownPath)
{
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const QRegularExpressionMatch temporary = TemporaryName().match(name);
        const QRegularExpressionMatch lock = LockName().match(name);
        const QRegularExpressionMatch& owner = temporary.hasMatch() ? temporary : lock;
        if (!owner.hasMatch()) continue;
        const QString file = folder.absoluteFilePath(owner.captured(1));
        if (file == ownPath) continue;
        if (lock.hasMatch() && QFileInfo::exists(file)) continue;  // read below
        if (const std::shared_ptr<QLockFile> taken = TakeLock(file)) {
            if (temporary.hasMatch()) QFile::remove(entry.absoluteFilePath());
            taken->unlock();  // which removes the lock file
        }
    }
}

} // namespace

QByteArray RecoveryFileBytes(const Session& lesson, const QString& sessionPath)
{
    QJsonObject json = SessionJsonObject(lesson);
    json.insert(kSavedAsKey, sessionPath);
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

RecoveryScan ScanRecoveryFolder(const QString& folder, const QString& ownPath, int limit)
{
    RecoveryScan scan;
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Time);
    const QString own = ownPath.isEmpty() ? QString() : QFileInfo(ownPath).absoluteFilePath();
    RemoveLeftovers(dir, entries, own);
    int read = 0;
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (!RecoveryName().match(entry.fileName()).hasMatch() || path == own) continue;
        if (read >= limit) break;
        std::shared_ptr<QLockFile> claim = TakeLock(path);
        if (claim == nullptr) continue;  // its run lives, or another program offers it
        ++read;
        std::variant<Session, QString> lesson = ReadSessionFile(path);
        if (const QString* problem = std::get_if<QString>(&lesson)) {
            if (QFileInfo::exists(path)) scan.movedAside << MoveAside(path, *problem);
            claim->unlock();
            continue;
        }
        WaitingLesson waiting;
        waiting.path = path;
        waiting.written = entry.lastModified();
        waiting.lesson = std::move(std::get<Session>(lesson));
        waiting.savedAs = SavedAsIn(path);
        waiting.unsaved = UnsavedIn(waiting.lesson, waiting.savedAs);
        waiting.claim = std::move(claim);
        // Nothing that no file holds: nothing to offer.
        if (waiting.unsaved == 0) {
            DiscardWaitingLesson(waiting);
            continue;
        }
        scan.waiting.push_back(std::move(waiting));
    }
    return scan;
}

void DiscardWaitingLesson(WaitingLesson& lesson)
{
    QFile::remove(lesson.path);
    if (lesson.claim != nullptr) lesson.claim->unlock();
    lesson.claim.reset();
}

} // namespace galaxy
