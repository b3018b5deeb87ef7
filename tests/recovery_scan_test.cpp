// The start's scan of the recovery folder: a lesson offered by one program only, compared with
// the session file it belongs to, damaged files moved aside and told of, the leftovers of dead
// runs removed, and no more files read than its bound.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <string>

#include "possible_measurement.h"
#include "session/atomic_save.h"
#include "session/recovery_scan.h"
#include "session/recovery_store.h"
#include "session/session_file.h"

namespace galaxy {
namespace {

Session Measured(int count)
{
    Session s;
    s.measuring = true;
    for (int n = 0; n < count; ++n) s.measurements.push_back(At(310 + n, 300, 1e-10));
    return s;
}

class RecoveryScanTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }

    // A file a run left that ended without removing it (its lock released, as at a crash the
    // system releases it).
    QString LeftByAnEndedRun(const QByteArray& bytes, const char* name = "lesson-4242-0badcafe.galaxie")
    {
        const QString path = QDir(folder_).absoluteFilePath(QString::fromLatin1(name));
        EXPECT_TRUE(QDir().mkpath(folder_));
        EXPECT_EQ(SaveAtomically(path, bytes), std::nullopt);
        return path;
    }
    QStringList Files() const { return QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir root_;
    QString folder_ = root_.filePath(QStringLiteral("recovery"));
};

TEST_F(RecoveryScanTest, ALessonIsOfferedByOneProgramAtATimeAndWaitsWhenKept)
{
    LeftByAnEndedRun(RecoveryFileBytes(Measured(3), QString()));
    RecoveryScan first = ScanRecoveryFolder(folder_, QString());
    ASSERT_EQ(first.waiting.size(), 1u);
    EXPECT_EQ(first.waiting[0].unsaved, 3);
    EXPECT_TRUE(first.waiting[0].lesson == Measured(3));
    // A second program started at the same moment: the lesson is claimed.
    EXPECT_TRUE(ScanRecoveryFolder(folder_, QString()).waiting.empty());
    // Kept for the next start: the claim goes with the scan, the file stays.
    first = RecoveryScan{};
    RecoveryScan next = ScanRecoveryFolder(folder_, QString());
    ASSERT_EQ(next.waiting.size(), 1u);
    DiscardWaitingLesson(next.waiting[0]);
    EXPECT_TRUE(Files().isEmpty()) << Files().join(' ').toStdString();
}

TEST_F(RecoveryScanTest, OnlyWhatTheLessonsFileDoesNotHoldIsOffered)
{
    const QString saved = root_.filePath(QStringLiteral("stunde.galaxie"));
    ASSERT_EQ(SaveAtomically(saved, SessionJson(Measured(5))), std::nullopt);
    const struct {
        int measured;
        int unsaved;  // 0: not offered
    } cases[] = {{5, 0}, {3, 0}, {7, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.measured);
        const QString left = LeftByAnEndedRun(RecoveryFileBytes(Measured(c.measured), saved));
        RecoveryScan scan = ScanRecoveryFolder(folder_, QString());
        if (c.unsaved == 0) {
            EXPECT_TRUE(scan.waiting.empty());
            EXPECT_FALSE(QFileInfo::exists(left)) << "a lesson its file holds is not kept";
        } else {
            ASSERT_EQ(scan.waiting.size(), 1u);
            EXPECT_EQ(scan.waiting[0].unsaved, c.unsaved);
            EXPECT_EQ(scan.waiting[0].savedAs, saved);
            DiscardWaitingLesson(scan.waiting[0]);
        }
    }
    // Without its file (moved, deleted), every measurement counts as unsaved.
    ASSERT_TRUE(QFile::remove(saved));
    LeftByAnEndedRun(RecoveryFileBytes(Measured(3), saved));
    RecoveryScan scan = ScanRecoveryFolder(folder_, QString());
    ASSERT_EQ(scan.waiting.size(), 1u);
    EXPECT_EQ(scan.waiting[0].unsaved, 3);
}

TEST_F(RecoveryScanTest, ADamagedFileIsMovedAsideAndToldOfNeverDeleted)
{
    const QString damaged = LeftByAnEndedRun("{\"format\": \"galaxy-rotation-sess");
    RecoveryScan scan = ScanRecoveryFolder(folder_, QString());
    EXPECT_TRUE(scan.waiting.empty());
    ASSERT_EQ(scan.movedAside.size(), 1);
    EXPECT_TRUE(scan.movedAside[0].contains(QStringLiteral("„lesson-4242-0badcafe.galaxie.unlesbar“")))
        << scan.movedAside[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(damaged));
    QFile aside(damaged + QStringLiteral(".unlesbar"));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), QByteArray("{\"format\": \"galaxy-rotation-sess"));
    // Told once: the next start neither offers nor tells it again.
    const RecoveryScan again = ScanRecoveryFolder(folder_, QString());
    EXPECT_TRUE(again.waiting.empty());
    EXPECT_TRUE(again.movedAside.isEmpty());
    // A lesson without measurements has nothing to lose: it goes without a word.
    const QString empty = LeftByAnEndedRun(RecoveryFileBytes(Session{}, QString()));
    EXPECT_TRUE(ScanRecoveryFolder(folder_, QString()).movedAside.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(empty));
}

TEST_F(RecoveryScanTest, AnEmptyOrGarbageLockBelongsToNoOneAndLeftoversOfDeadRunsGo)
{
    for (const QByteArray& lock : {QByteArray(), QByteArray("no pid\x01\xff")}) {
        const QString left = LeftByAnEndedRun(RecoveryFileBytes(Measured(2), QString()));
        QFile file(left + QStringLiteral(".lock"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lock);
        file.close();
        RecoveryScan scan = ScanRecoveryFolder(folder_, QString());
        ASSERT_EQ(scan.waiting.size(), 1u) << "beside a lock of " << lock.size() << " bytes";
        DiscardWaitingLesson(scan.waiting[0]);
    }
    // A dead run's lock without its file, and the temporary file of a write it never finished.
    const QDir dir(folder_);
    for (const char* name : {"lesson-7-00ff.galaxie.lock", "lesson-7-00ff.galaxie.mOOscJ"}) {
        QFile file(dir.absoluteFilePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A process of this machine that no longer runs, as QLockFile writes it.
        file.write("999999999\ngalaxy-rotation\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    // This run's own file and its write under way stay, and so does anything not ours.
    RecoveryStore mine(folder_);
    ASSERT_EQ(mine.Claim(), std::nullopt);
    const QString ownTemporary = mine.OwnPath() + QStringLiteral(".Ab12Cd");
    for (const QString& path : {ownTemporary, dir.absoluteFilePath(QStringLiteral("notizen.txt"))}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ScanRecoveryFolder(folder_, mine.OwnPath());
    QStringList expected{QFileInfo(mine.OwnPath()).fileName() + QStringLiteral(".Ab12Cd"),
                         QFileInfo(mine.OwnPath()).fileName() + QStringLiteral(".lock"),
                         QStringLiteral("notizen.txt")};
    expected.sort();
    EXPECT_EQ(Files().join(' ').toStdString(), expected.join(' ').toStdString());
}

TEST_F(RecoveryScanTest, NoMoreFilesAreReadThanItsBoundTheRestWait)
{
    for (int n = 0; n < 30; ++n) {
        const std::string name = "lesson-" + std::to_string(100 + n) + "-abc.galaxie";
        LeftByAnEndedRun(RecoveryFileBytes(Measured(1), QString()), name.c_str());
    }
    RecoveryScan scan = ScanRecoveryFolder(folder_, QString(), 20);
    EXPECT_EQ(scan.waiting.size(), 20u);
    for (WaitingLesson& lesson : scan.waiting) DiscardWaitingLesson(lesson);
    EXPECT_EQ(ScanRecoveryFolder(folder_, QString(), 20).waiting.size(), 10u);
}

} // namespace
} // namespace galaxy
