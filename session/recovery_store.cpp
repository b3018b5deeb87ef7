#include "session/recovery_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "basics/threads.h"
#include "session/atomic_save.h"
#include "session/quoted_text.h"

namespace galaxy {

namespace {

// The phrases of a lesson that cannot be kept for recovery, in the program's language.
struct RecoveryStoreText {
    Q_DECLARE_TR_FUNCTIONS(RecoveryStoreText)
};

QString LockPath(const QString& file)
{
    return file + QStringLiteral(".lock");
}

// A lock that counts as held only while the process that took it runs: a crashed run's lock is
// stale however young it is, a running program's never, however long ago it was taken.
std::unique_ptr<QLockFile> LockBeside(const QString& file)
{
    auto lock = std::make_unique<QLockFile>(LockPath(file));
    lock->setStaleLockTime(0);
    return lock;
}

// The names the stores give their files, so that nothing else in the folder is ever offered or
// removed.
bool IsRecoveryFileName(const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^lesson-[0-9]+-[0-9a-f]+\\.galaxie$"));
    return pattern.match(name).hasMatch();
}

QString FolderForMessage(const QString& folder)
{
    return QuotedText(QDir::toNativeSeparators(folder));
}

} // namespace

QString DefaultRecoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recovery");
}

// What the GUI thread and the writing thread share, under `mutex`. The GUI thread hands one
// write at a time (a newer one replaces one not yet begun) and the thread reports the last one
// it finished; the file is written with the mutex free, so that handing never waits for a disc.
// No text or bytes are ever shared between the threads: they are moved under the mutex or copied
// whole, so that neither thread ever counts references to data the other one holds.
struct RecoveryStore::Writer {
    struct Job {
        std::uint64_t seq = 0;
        QByteArray bytes;
    };

    QString path;  // set before the thread starts, then only read
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Job> pending;
    bool busy = false;
    bool stop = false;
    std::uint64_t finished = 0;
    std::optional<QString> finishedProblem;  // of write `finished`
    QByteArray unwritten;                    // the bytes of write `finished` when it failed
    std::thread thread;
};

namespace {

QString Unshared(const QString& text)
{
    return QString(text.constData(), text.size());
}

} // namespace

RecoveryStore::RecoveryStore(QString folder, QObject* parent, std::chrono::milliseconds interval)
    : QObject(parent), folder_(std::move(folder)), interval_(interval),
      writer_(std::make_unique<Writer>())
{
    // A coarse timer may fire up to a twentieth early, and the interval is a promise of at most
    // one write in it.
    due_.setTimerType(Qt::PreciseTimer);
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, &RecoveryStore::CaptureNow);
}

RecoveryStore::~RecoveryStore()
{
    due_.stop();
    if (writer_->thread.joinable()) {
        {
            const std::lock_guard guard(writer_->mutex);
            writer_->stop = true;
        }
        writer_->changed.notify_all();
        writer_->thread.join();
    }
    // What the thread posted back and this object has not seen yet goes with it (QObject drops
    // the events posted to it); the lock is released by lock_'s destructor, the file stays.
}

QStringList RecoveryStore::Orphans() const
{
    QStringList found;
    const QFileInfoList entries =
        QDir(folder_).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (!IsRecoveryFileName(entry.fileName()) || path == QFileInfo(ownPath_).absoluteFilePath()) {
            continue;
        }
        // Taking the lock for a moment is the one sure way to tell a living owner from a dead
        // one: QLockFile asks the system whether the process in the lock file still runs.
        const std::unique_ptr<QLockFile> probe = LockBeside(path);
        if (probe->tryLock(0)) {
            probe->unlock();
            found.append(path);
        }
    }
    return found;
}

std::optional<QString> RecoveryStore::Claim()
{
    if (lock_) {
        return std::nullopt;
    }
    if (!QDir().mkpath(folder_) || !QFileInfo(folder_).isDir()) {
        problem_ =
            RecoveryStoreText::tr("Der Ordner %1 für die Sicherung der Stunde kann nicht angelegt "
                                  "werden.")
                .arg(FolderForMessage(folder_));
        return problem_;
    }
    const QString pid = QString::number(QCoreApplication::applicationPid());
    QLockFile::LockError error = QLockFile::UnknownError;
    // A name taken by another run (the same process id after a restart, and the same random
    // part) is passed over for a new random part.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral("lesson-%1-%2.galaxie")
                                 .arg(pid)
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
        const QString path = QDir(folder_).absoluteFilePath(name);
        if (QFileInfo::exists(path) || QFileInfo::exists(LockPath(path))) {
            continue;
        }
        std::unique_ptr<QLockFile> lock = LockBeside(path);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            ownPath_ = path;
            writer_->path = Unshared(path);
            problem_.reset();
            return std::nullopt;
        }
        error = lock->error();
        if (error != QLockFile::LockFailedError) {
            break;
        }
    }
    const QString reason = error == QLockFile::PermissionError
                               ? RecoveryStoreText::tr("keine Schreibberechtigung für den Ordner")
                               : RecoveryStoreText::tr("die Sperrdatei lässt sich nicht anlegen");
    problem_ =
        RecoveryStoreText::tr("Im Ordner %1 kann keine Sicherung der Stunde angelegt werden: %2.")
            .arg(FolderForMessage(folder_), reason);
    return problem_;
}

void RecoveryStore::Schedule(std::function<QByteArray()> capture)
{
    if (!lock_ || ended_) {
        return;
    }
    capture_ = std::move(capture);
    if (due_.isActive()) {
        return;
    }
    std::chrono::milliseconds wait{0};
    if (sinceLastWrite_.isValid()) {
        wait = std::max(std::chrono::milliseconds{0},
                        interval_ - std::chrono::milliseconds{sinceLastWrite_.elapsed()});
    }
    due_.start(wait);
}

bool RecoveryStore::Flush()
{
    if (!lock_) {
        if (!problem_) {
            problem_ = RecoveryStoreText::tr("Die Stunde wird nicht für den Fall eines Absturzes "
                                             "gesichert: es gibt keine Datei dafür.");
        }
        return false;
    }
    due_.stop();
    if (capture_) {
        CaptureNow();
    } else if (problem_ && recorded_ == handed_ && !HandAgain()) {
        return false;
    }
    if (handed_ == 0) {
        return true;
    }
    WaitForWrite(handed_);
    return !problem_;
}

void RecoveryStore::Remove()
{
    due_.stop();
    capture_ = nullptr;
    {
        // A write not begun is dropped; one under way is waited for, so that it cannot put the
        // file back after it has been removed.
        std::unique_lock lock(writer_->mutex);
        writer_->pending.reset();
        writer_->changed.wait(lock, [this] { return !writer_->busy; });
        writer_->finished = handed_;
        writer_->finishedProblem.reset();
        writer_->unwritten.clear();
    }
    recorded_ = handed_;
    problem_.reset();
    sinceLastWrite_.invalidate();
    if (!ownPath_.isEmpty()) {
        QFile::remove(ownPath_);
    }
}

void RecoveryStore::EndRun()
{
    Remove();
    ended_ = true;
    lock_.reset();
}

QString RecoveryStore::OwnPath() const
{
    return ownPath_;
}

std::optional<QString> RecoveryStore::LastProblem() const
{
    return problem_;
}

bool RecoveryStore::Discard(const QString& orphan)
{
    const std::unique_ptr<QLockFile> lock = LockBeside(orphan);
    if (!lock->tryLock(0)) {
        return false;
    }
    QFile::remove(orphan);
    lock->unlock();
    return !QFileInfo::exists(orphan);
}

void RecoveryStore::CaptureNow()
{
    if (!capture_) {
        return;
    }
    // Taken out first: a capture that schedules again starts a new round instead of being lost.
    const std::function<QByteArray()> capture = std::exchange(capture_, nullptr);
    QByteArray bytes = capture();
    sinceLastWrite_.start();
    // Bytes the capture still shares with someone on this thread are copied: the writing thread
    // gets them for itself.
    bytes.detach();
    Hand(std::move(bytes));
}

void RecoveryStore::Hand(QByteArray bytes)
{
    const std::uint64_t seq = ++handed_;
    {
        const std::lock_guard guard(writer_->mutex);
        writer_->pending = Writer::Job{seq, std::move(bytes)};
        if (kSecondThreadsAvailable && !writer_->thread.joinable()) {
            writer_->thread = std::thread([this] { WriteLoop(); });
        }
    }
    WriteHandedHere();
    writer_->changed.notify_all();
}

// Where the build has no threads, the write is done at once on this thread, and reported through
// the event queue as the thread would report it.
void RecoveryStore::WriteHandedHere()
{
    if constexpr (!kSecondThreadsAvailable) {
        std::unique_lock lock(writer_->mutex);
        WritePending(lock);
    }
}

// Hands the bytes of the last write, which failed, to the thread once more; false when there
// are none (nothing was captured since Remove()).
bool RecoveryStore::HandAgain()
{
    {
        const std::lock_guard guard(writer_->mutex);
        if (writer_->unwritten.isNull() || writer_->pending) {
            return false;
        }
        writer_->pending = Writer::Job{++handed_, std::exchange(writer_->unwritten, QByteArray())};
    }
    WriteHandedHere();
    writer_->changed.notify_all();
    return true;
}

void RecoveryStore::WaitForWrite(std::uint64_t seq)
{
    {
        std::unique_lock lock(writer_->mutex);
        writer_->changed.wait(lock, [&] { return writer_->finished >= seq; });
    }
    Collect();
}

// Takes over what the thread says of the last write it finished.
void RecoveryStore::Collect()
{
    std::uint64_t seq = 0;
    std::optional<QString> problem;
    {
        const std::lock_guard guard(writer_->mutex);
        seq = writer_->finished;
        if (writer_->finishedProblem) {
            problem = Unshared(*writer_->finishedProblem);
        }
    }
    Record(seq, problem);
}

void RecoveryStore::Record(std::uint64_t seq, const std::optional<QString>& problem)
{
    // A write that Flush() or Remove() has already accounted for, reported late through the
    // event queue, changes nothing.
    if (seq <= recorded_) {
        return;
    }
    recorded_ = seq;
    const bool wasFine = !problem_;
    if (problem) {
        problem_ =
            RecoveryStoreText::tr("Die Stunde kann nicht für den Fall eines Absturzes gesichert "
                                  "werden. %1")
                .arg(*problem);
    } else {
        problem_.reset();
    }
    if (problem_ && wasFine) {
        emit ProblemBegan(*problem_);
    }
    emit WriteFinished();
}

// The writing thread. It touches no Qt object but the bytes and the path it was handed; what it
// has to tell goes to the GUI thread through its event queue.
void RecoveryStore::WriteLoop()
{
    Writer& w = *writer_;
    std::unique_lock lock(w.mutex);
    for (;;) {
        w.changed.wait(lock, [&] { return w.stop || w.pending.has_value(); });
        if (!w.pending) {
            return;  // stopped, and everything handed is written
        }
        WritePending(lock);
    }
}

// Writes the job handed last; `lock` holds the writer's mutex, which is free during the write.
void RecoveryStore::WritePending(std::unique_lock<std::mutex>& lock)
{
    Writer& w = *writer_;
    {
        Writer::Job job = std::move(*w.pending);
        w.pending.reset();
        w.busy = true;
        lock.unlock();
        std::optional<QString> problem = SaveAtomically(w.path, job.bytes);
        lock.lock();
        w.busy = false;
        if (job.seq > w.finished) {
            w.finished = job.seq;
            w.finishedProblem = std::move(problem);
            w.unwritten = w.finishedProblem ? std::move(job.bytes) : QByteArray();
        }
        w.changed.notify_all();
        QMetaObject::invokeMethod(this, [this] { Collect(); }, Qt::QueuedConnection);
    }
}

} // namespace galaxy
