#pragma once
// Keeping the lesson safe from a crash, a power cut or a logout: after every change it is
// written whole to a recovery file of its own in the user's data folder, and the next start
// finds the files that runs which never ended normally left behind. QtCore only.
//
// Each run owns one file, <folder>/lesson-<pid>-<random>.galaxie, and holds a QLockFile beside
// it (<file>.lock) for as long as it lives, so that two programs running at once each keep their
// own file and neither offers the other's. A run that ends normally with nothing unsaved removes
// its file; one that crashes leaves it with a lock whose process is gone, which the next start
// finds. The bytes are written by QSaveFile on a thread of the store's own, so that a slow disc
// never holds up a press, and a crash half-way through a write leaves the previous file whole.

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QLockFile;

namespace galaxy {

// The least time between two writes of the recovery file: a class pressing once a second costs
// one write every two seconds, and a crash loses at most the last two seconds of the lesson.
inline constexpr std::chrono::milliseconds kRecoveryInterval{2000};

// The folder the program keeps its recovery files in:
// QStandardPaths::writableLocation(AppDataLocation) + "/recovery". It follows the application's
// and organisation's names, so they are set before it is asked.
QString DefaultRecoveryFolder();

class RecoveryStore : public QObject {
    Q_OBJECT

public:
    // A store for recovery files in `folder`. Makes nothing on disc until Claim(). `interval` is
    // the least time between two writes (shorter in tests).
    explicit RecoveryStore(QString folder, QObject* parent = nullptr,
                           std::chrono::milliseconds interval = kRecoveryInterval);
    // Waits for a write in flight (and one already captured) to finish, drops a capture not yet
    // due, and releases the lock: the file stays for the next start unless Remove() was called.
    ~RecoveryStore() override;

    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // The recovery files in the folder of runs that have ended without removing theirs: their
    // lock is free, or stale (its process is gone). Newest first by the time of the last write.
    // Never this store's own file, never the file of a program still running, nothing but files
    // named as the stores name theirs. Whether a file holds measurements worth offering is for
    // the reader of the lesson to say.
    QStringList Orphans() const;

    // Takes this run's own file name in the folder (making the folder if need be) and holds its
    // lock for the life of the store. Nothing on success (or when already claimed), otherwise
    // the German sentence why not. Until a successful claim, Schedule() does nothing and
    // Flush() fails.
    std::optional<QString> Claim();

    // The lesson has changed and is due to be written. `capture` returns it as the bytes of the
    // file; it runs on this (the GUI) thread when the write is due: in the next turn of the event
    // loop when the last write began `interval` or more ago, else once that much has passed
    // since it. Calls in between coalesce: only the newest `capture` runs, once. The bytes are
    // then written off this thread. Costs the caller no more than keeping `capture`.
    void Schedule(std::function<QByteArray()> capture);

    // Writes the newest state now and waits until it is on disc: the desktop logs out, or the
    // program ends with something unsaved. A capture not yet due runs at once; with none, a
    // write that failed last time is tried again. True when the file now holds the newest state
    // (also when nothing was ever scheduled); false when the write failed or nothing was claimed.
    bool Flush();

    // The program ends normally with nothing unsaved: drops a capture not yet due, waits for a
    // write in flight and removes this run's file. The lock stays held, so a later Schedule()
    // writes the file again.
    void Remove();

    // The program ends normally: as Remove(), and from here on nothing is written again and
    // the lock is released, so that what still changes as the windows go (the comparison
    // window closing, a focus lost) cannot put the file back.
    void EndRun();

    // This run's file, empty until claimed.
    QString OwnPath() const;

    // Why the last write (or the claim) failed, as a German sentence, or nothing when it
    // succeeded. Cleared by the next write that succeeds.
    std::optional<QString> LastProblem() const;

    // Removes a file that Orphans() found, with its lock file, once it has been recovered or
    // declined. Refuses (false) while a running program holds its lock; true when it is gone.
    static bool Discard(const QString& orphan);

signals:
    // A write has finished, well or not (LastProblem() says which); on the GUI thread.
    void WriteFinished();
    // Writes have begun to fail: the first failure after a write that succeeded (or after the
    // start), so that the window tells the user once, not at every write.
    void ProblemBegan(const QString& problem);

private:
    struct Writer;

    void CaptureNow();
    void Hand(QByteArray bytes);
    bool HandAgain();
    void WaitForWrite(std::uint64_t seq);
    void Collect();
    void Record(std::uint64_t seq, const std::optional<QString>& problem);
    void WriteLoop();
    void WritePending(std::unique_lock<std::mutex>& lock);
    void WriteHandedHere();

    QString folder_;
    std::chrono::milliseconds interval_;
    QString ownPath_;
    std::unique_ptr<QLockFile> lock_;
    bool ended_ = false;  // EndRun(): no more writes
    std::function<QByteArray()> capture_;  // the newest state not yet captured
    QTimer due_;
    QElapsedTimer sinceLastWrite_;          // invalid until the first write
    std::uint64_t handed_ = 0;              // the last write handed to the thread
    std::uint64_t recorded_ = 0;            // the last write whose outcome is recorded here
    std::optional<QString> problem_;
    std::unique_ptr<Writer> writer_;
};

} // namespace galaxy
