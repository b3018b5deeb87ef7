#pragma once
// The lessons that ended runs left in the recovery folder, found at a start: read, compared with
// the session file each belongs to, and claimed by this program while they are offered, so that
// a second program started at the same moment offers none of them. What cannot be read is
// moved aside, never deleted unseen; the leftovers of dead runs (their lock files, the
// temporary files of a write a crash cut short) are removed. The scan may run on any thread:
// it touches nothing but the folder and the files it finds. QtCore only.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "session/session.h"

class QLockFile;

namespace galaxy {

// The recovery file's bytes: the lesson as a session file, plus the session file it was last
// saved to or opened from ("savedAs", empty for none), which readers of session files skip.
QByteArray RecoveryFileBytes(const Session& lesson, const QString& sessionPath);

// One lesson an ended run left, with measurements in no file.
struct WaitingLesson {
    QString path;          // the recovery file
    QDateTime written;     // when it was last written
    Session lesson;
    QString savedAs;       // the session file it belongs to, empty for none
    int unsaved = 0;       // its measurements that are not in that file (all, without one)
    // Held while the lesson is offered: another program's scan passes it over.
    std::shared_ptr<QLockFile> claim;
};

struct RecoveryScan {
    std::vector<WaitingLesson> waiting;  // newest first
    // Files that could not be read, each as a German sentence naming where it now lies.
    QStringList movedAside;
};

// Scans `folder` for the files of runs that ended without removing theirs (never `ownPath`,
// never one whose run still lives or that another program has claimed). A lesson the file it
// belongs to already holds whole, or one without measurements, is removed; one that cannot be
// read is renamed to "<name>.unlesbar" and told of; lock files and temporary files of dead runs
// are removed. At most `limit` files are read: the rest wait for a later start.
RecoveryScan ScanRecoveryFolder(const QString& folder, const QString& ownPath, int limit = 200);

// A lesson offered and restored or declined: its file goes with its lock.
void DiscardWaitingLesson(WaitingLesson& lesson);

} // namespace galaxy
