// The recovery file: writes coalesced to one every interval with the newest state, Flush() at
// once, the file removed at a normal end and kept otherwise, the files of ended and crashed runs
// found (newest first) while those of running programs and everything else in the folder are
// left alone, a failed write that keeps the previous file and is reported once.
//
// Other programs holding recovery files are this test program itself, started again with
// --hold-recovery-file FOLDER: it claims a file there, writes it, prints its path and runs
// until its standard input closes (a normal end without removing the file) or it is killed (a
// crash).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

#include "session/atomic_save.h"
#include "session/recovery_store.h"

namespace galaxy {
namespace {

using namespace std::chrono_literals;

constexpr char kHoldOption[] = "--hold-recovery-file";

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Runs the event loop until `done` holds; whether it does. The two minutes are a guard against a
// hang, far beyond what any machine takes.
bool WaitUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(120s);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

std::function<QByteArray()> Returns(QByteArray bytes)
{
    return [bytes] { return bytes; };
}

// A claimed store whose file already holds `bytes`.
std::unique_ptr<RecoveryStore> WrittenStore(const QString& folder, const QByteArray& bytes,
                                            std::chrono::milliseconds interval = kRecoveryInterval)
{
    auto store = std::make_unique<RecoveryStore>(folder, nullptr, interval);
    EXPECT_EQ(store->Claim(), std::nullopt);
    store->Schedule(Returns(bytes));
    EXPECT_TRUE(store->Flush());
    return store;
}

// How often a signal has come.
class Count {
public:
    template <typename Signal>
    Count(RecoveryStore* store, Signal signal)
    {
        QObject::connect(store, signal, store, [this] { ++count_; });
    }
    int count() const { return count_; }

private:
    int count_ = 0;
};

void SetModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// Another program run with a recovery file in `folder`, the lesson in it being "held".
class OtherProgram {
public:
    explicit OtherProgram(const QString& folder)
    {
        process_.start(QCoreApplication::applicationFilePath(),
                       {QString::fromLatin1(kHoldOption), folder});
        const bool told = process_.waitForStarted(120000) && WaitForLine();
        path_ = told ? QString::fromLocal8Bit(process_.readLine()).trimmed() : QString();
    }
    ~OtherProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            Crash();
        }
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    QString Path() const { return path_; }
    void Crash()
    {
        process_.kill();
        process_.waitForFinished(120000);
    }
    // SIGTERM, as a shutdown or `kill` sends it: the program has no handler of its own and
    // ends at once, as at a crash.
    void Terminate()
    {
        process_.terminate();
        process_.waitForFinished(10000);
    }
    void EndNormally()
    {
        process_.closeWriteChannel();
        process_.waitForFinished(120000);
    }

private:
    bool WaitForLine()
    {
        const QDeadlineTimer deadline(120s);  // a guard against a hang, not a measure
        while (!process_.canReadLine()) {
            if (deadline.hasExpired() || !process_.waitForReadyRead(1000)) {
                if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) {
                    return false;
                }
            }
        }
        return true;
    }

    QProcess process_;
    QString path_;
};

// The other program's side. Its application name differs from this program's file name, as the
// installed program's may: a lock must stay held all the same.
int HoldRecoveryFile(const QString& folder)
{
    QCoreApplication::setApplicationName(QStringLiteral("galaxy-rotation"));
    RecoveryStore store(folder);
    if (store.Claim()) {
        return 2;
    }
    store.Schedule(Returns("held"));
    if (!store.Flush()) {
        return 3;
    }
    std::cout << store.OwnPath().toLocal8Bit().constData() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

// How often the store writes is told by what it has written, never by a clock: within an
// interval no test outlives, changes after the first write stay one pending write of the
// newest; with a short one, that write follows by itself.
TEST(RecoveryStore, SchedulesCoalesceIntoOneWriteOfTheNewestState)
{
    for (const auto interval : {std::chrono::milliseconds(1h), std::chrono::milliseconds(50ms)}) {
        SCOPED_TRACE(interval.count());
        QTemporaryDir folder;
        RecoveryStore store(folder.path(), nullptr, interval);
        ASSERT_EQ(store.Claim(), std::nullopt);
        const Count written(&store, &RecoveryStore::WriteFinished);

        int captures = 0;
        const auto state = [&](int round, int i) {
            return [&, round, i] {
                ++captures;
                return QByteArray("round ") + QByteArray::number(round) + " state " +
                       QByteArray::number(i);
            };
        };
        // The first change is written in the next turn of the event loop; ten in the same turn
        // are one write of the last.
        for (int i = 0; i < 10; ++i) {
            store.Schedule(state(1, i));
        }
        EXPECT_EQ(captures, 0) << "captured on the caller's path";
        ASSERT_TRUE(WaitUntil([&] { return written.count() == 1; }));
        EXPECT_EQ(captures, 1);
        EXPECT_EQ(ReadAll(store.OwnPath()), "round 1 state 9");

        // Ten more wait for the interval since the first write and are one write of the last:
        // within the hour each in a turn of its own; within the short interval, which a busy
        // machine may let pass between two turns, in one turn.
        const bool withinTheHour = interval == std::chrono::milliseconds(1h);
        for (int i = 0; i < 10; ++i) {
            store.Schedule(state(2, i));
            if (withinTheHour) QCoreApplication::processEvents();
        }
        if (withinTheHour) {
            EXPECT_EQ(captures, 1) << "written again before its interval";
            EXPECT_EQ(ReadAll(store.OwnPath()), "round 1 state 9");
            EXPECT_TRUE(store.Flush());
        } else {
            ASSERT_TRUE(WaitUntil([&] { return written.count() == 2; }));
        }
        EXPECT_EQ(captures, 2);
        EXPECT_EQ(ReadAll(store.OwnPath()), "round 2 state 9");
        EXPECT_EQ(store.LastProblem(), std::nullopt);
        store.Remove();
    }
}

TEST(RecoveryStore, FlushWritesAPendingChangeAtOnce)
{
    QTemporaryDir folder;
    // An interval no test waits for: only Flush() can write the second state.
    const auto store = WrittenStore(folder.path(), "first", 1h);
    int captures = 0;
    store->Schedule([&] {
        ++captures;
        return QByteArray("second");
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(ReadAll(store->OwnPath()), "first");

    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(ReadAll(store->OwnPath()), "second");
    EXPECT_TRUE(store->Flush()) << "nothing new: the file is current";
    EXPECT_EQ(captures, 1);
}

TEST(RecoveryStore, TheFileOutlivesTheStoreUnlessRemoved)
{
    QTemporaryDir folder;
    QString kept;
    {
        // A write captured but not yet on disc when the store goes is finished first.
        RecoveryStore store(folder.path());
        ASSERT_EQ(store.Claim(), std::nullopt);
        kept = store.OwnPath();
        store.Schedule(Returns("unsaved lesson"));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(ReadAll(kept), "unsaved lesson");
    EXPECT_FALSE(QFileInfo::exists(kept + ".lock"));

    QString removed;
    {
        const auto store = WrittenStore(folder.path(), "saved lesson", 50ms);
        removed = store->OwnPath();
        // A change not yet due must not bring the file back after it is removed.
        store->Schedule(Returns("late change"));
        store->Remove();
        EXPECT_FALSE(QFileInfo::exists(removed));
        QThread::msleep(100);
        QCoreApplication::processEvents();
        EXPECT_FALSE(QFileInfo::exists(removed));
        EXPECT_EQ(RecoveryStore(folder.path()).Orphans(), QStringList{kept});

        // The lock stays with the store: the next change writes the file again.
        store->Schedule(Returns("next lesson"));
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(ReadAll(removed), "next lesson");
        store->Remove();
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QFileInfo(kept).fileName()});
}

TEST(RecoveryStore, OrphansAreTheFilesOfEndedRunsNewestFirst)
{
    QTemporaryDir folder;
    const QString at = folder.path();
    OtherProgram running(at);
    OtherProgram crashed(at);
    OtherProgram ended(at);
    ASSERT_FALSE(running.Path().isEmpty());
    ASSERT_FALSE(crashed.Path().isEmpty());
    ASSERT_FALSE(ended.Path().isEmpty());
    crashed.Crash();
    ended.EndNormally();
    EXPECT_TRUE(QFileInfo::exists(crashed.Path() + ".lock")) << "a crash leaves its lock";
    QString closed;
    {
        closed = WrittenStore(at, "closed")->OwnPath();
    }
    const auto own = WrittenStore(at, "own");

    // Nothing else in the folder is a recovery file, whatever its name looks like.
    for (const char* name : {"notes.txt", "lesson-12-ab.galaxie.tmp", "Lesson-3-ab.galaxie",
                             "lesson-x-ab.galaxie", "lesson-4-AB.galaxie", "lesson-5-.galaxie",
                             "lesson-6-ab.galaxie.lock"}) {
        QFile file(QDir(at).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(at).mkdir(QStringLiteral("lesson-7-ab.galaxie")));

    // The newest is neither the first made nor the first by name.
    const QDateTime now = QDateTime::currentDateTime();
    SetModified(ended.Path(), now.addSecs(-300));
    SetModified(closed, now.addSecs(-200));
    SetModified(crashed.Path(), now.addSecs(-100));
    const QStringList expected{crashed.Path(), closed, ended.Path()};
    EXPECT_EQ(own->Orphans(), expected);
    EXPECT_EQ(RecoveryStore(at).Orphans(), expected) << "as the next start sees them";

    EXPECT_FALSE(RecoveryStore::Discard(running.Path()));
    EXPECT_EQ(ReadAll(running.Path()), "held");
    running.Crash();
    SetModified(running.Path(), now.addSecs(-400));
    EXPECT_EQ(own->Orphans(), expected + QStringList{running.Path()});

    for (const QString& orphan : own->Orphans()) {
        EXPECT_TRUE(RecoveryStore::Discard(orphan));
        EXPECT_FALSE(QFileInfo::exists(orphan));
        EXPECT_FALSE(QFileInfo::exists(orphan + ".lock"));
    }
    EXPECT_EQ(own->Orphans(), QStringList{});
    EXPECT_EQ(ReadAll(own->OwnPath()), "own");
}

#if !defined(_WIN32)
// A program ended by SIGKILL or SIGTERM leaves its lesson for the next start, which offers it.
// (SIGTERM is POSIX's: Windows asks a program to end by closing its windows.)
TEST(RecoveryStore, AKilledOrTerminatedRunLeavesItsLessonForTheNextStart)
{
    QTemporaryDir folder;
    OtherProgram killed(folder.path());
    OtherProgram terminated(folder.path());
    ASSERT_FALSE(killed.Path().isEmpty());
    ASSERT_FALSE(terminated.Path().isEmpty());
    killed.Crash();
    terminated.Terminate();
    QStringList orphans = RecoveryStore(folder.path()).Orphans();
    orphans.sort();
    QStringList expected{killed.Path(), terminated.Path()};
    expected.sort();
    EXPECT_EQ(orphans, expected);
    EXPECT_EQ(ReadAll(terminated.Path()), "held");
}
#endif

TEST(RecoveryStore, TwoStoresInOneFolderKeepTheirOwnFiles)
{
    QTemporaryDir folder;
    const auto first = WrittenStore(folder.path(), "first lesson");
    const auto second = WrittenStore(folder.path(), "second lesson");
    EXPECT_NE(first->OwnPath(), second->OwnPath());
    EXPECT_EQ(ReadAll(first->OwnPath()), "first lesson");
    EXPECT_EQ(ReadAll(second->OwnPath()), "second lesson");
    EXPECT_EQ(first->Orphans(), QStringList{});
    EXPECT_EQ(second->Orphans(), QStringList{});
    const QString secondPath = second->OwnPath();
    second->Remove();
    EXPECT_EQ(ReadAll(first->OwnPath()), "first lesson");
    EXPECT_FALSE(QFileInfo::exists(secondPath));
}

// Ways for a write to fail, and to stop failing.
struct Fault {
    const char* name;
    std::function<void(const QString& folder)> apply;
    std::function<void(const QString& folder)> lift;
    const char* reasonPart;  // of LastProblem()
    bool keepsPreviousFile;
};

std::vector<Fault> Faults()
{
    std::vector<Fault> faults;
#if defined(Q_OS_UNIX)
    // On Windows the folder cannot go while the store holds its lock file open.
    faults.push_back({"folder removed", [](const QString& folder) { QDir(folder).removeRecursively(); },
                      [](const QString& folder) { QDir().mkpath(folder); }, "existiert nicht",
                      false});
    // A full disc as the file size limit makes one, for root too.
    faults.push_back({"disc full",
                      [](const QString&) {
                          LetWritesBeyondTheSizeLimitFail();
                          rlimit limit{};
                          getrlimit(RLIMIT_FSIZE, &limit);
                          limit.rlim_cur = 4096;
                          setrlimit(RLIMIT_FSIZE, &limit);
                      },
                      [](const QString&) {
                          rlimit limit{};
                          getrlimit(RLIMIT_FSIZE, &limit);
                          limit.rlim_cur = limit.rlim_max;
                          setrlimit(RLIMIT_FSIZE, &limit);
                      },
                      "voll", true});
#endif
    return faults;
}

TEST(RecoveryStore, AFailedWriteKeepsThePreviousFileAndIsReportedOnce)
{
    const QByteArray large(100 * 1024, 'x');
    if (Faults().empty()) GTEST_SKIP() << "no way to make a write fail on this system";
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("recovery"));
        const auto store = WrittenStore(folder, "previous", 10ms);
        const Count written(store.get(), &RecoveryStore::WriteFinished);
        const Count began(store.get(), &RecoveryStore::ProblemBegan);

        fault.apply(folder);
        store->Schedule(Returns(large + "1"));
        ASSERT_TRUE(WaitUntil([&] { return written.count() == 1; }));
        ASSERT_TRUE(store->LastProblem().has_value());
        EXPECT_TRUE(store->LastProblem()->contains(QString::fromUtf8(fault.reasonPart)))
            << store->LastProblem()->toStdString();
        store->Schedule(Returns(large + "2"));
        EXPECT_FALSE(store->Flush());
        EXPECT_EQ(began.count(), 1) << "told once, not at every write";
        if (fault.keepsPreviousFile) {
            EXPECT_EQ(ReadAll(store->OwnPath()), "previous");
        }
        const QString name = QFileInfo(store->OwnPath()).fileName();
        QStringList left;
        if (fault.keepsPreviousFile) {
            left << name << name + ".lock";
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), left)
            << "no half file left beside it";

        // Once the fault is gone the newest state is written again without a new capture.
        fault.lift(folder);
        EXPECT_TRUE(store->Flush());
        EXPECT_EQ(store->LastProblem(), std::nullopt);
        EXPECT_EQ(ReadAll(store->OwnPath()), large + "2");
    }
}

TEST(RecoveryStore, WithoutAFolderNothingIsWritten)
{
    QTemporaryDir parent;
    const QString notAFolder = parent.filePath(QStringLiteral("file"));
    QFile(notAFolder).open(QIODevice::WriteOnly);
    RecoveryStore store(notAFolder + "/recovery");
    const std::optional<QString> reason = store.Claim();
    ASSERT_TRUE(reason.has_value());
    EXPECT_TRUE(reason->contains(QStringLiteral("kann nicht angelegt werden"))) << reason->toStdString();
    bool captured = false;
    store.Schedule([&] {
        captured = true;
        return QByteArray("lesson");
    });
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(captured);
    EXPECT_EQ(store.Orphans(), QStringList{});
}

} // namespace
} // namespace galaxy

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], galaxy::kHoldOption) == 0) {
        return galaxy::HoldRecoveryFile(QString::fromLocal8Bit(argv[2]));
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
