#pragma once
// A lesson that a crash, a power cut or a logout ended before it was saved: at the next start
// the window offers it back, and from then on the lesson on show is written to this run's own
// recovery file after every change (session/recovery_store.h).

#include <memory>
#include <thread>

#include <QString>

#include "session/recovery_scan.h"

namespace galaxy {

class MainWindow;
class RecoveryStore;
class WindowKeeper;

// Takes `store` (this run's) as the recovery file of the lesson on show and, when the desktop
// logs out, writes it at once. When it could not be claimed (a full or read-only data folder),
// the window says so once; the first failure of its writes is shown once as well, in the window
// on show at the time.
void KeepLessonSafe(WindowKeeper& keeper, std::unique_ptr<RecoveryStore> store,
                    const std::optional<QString>& claimProblem);

// Offers the lessons `scan` found, all in one question („Die letzte Stunde wurde nicht
// gespeichert. Wiederherstellen?“, each with its time and the measurements in no file), after
// telling of the files that could not be read. The one restored is shown exactly as a new lesson
// in no file, marked modified; it and, unless the user keeps them for the next start, the
// others go. Returns whether a lesson was restored.
bool OfferRecovery(MainWindow& window, RecoveryScan scan);

// Scans the recovery folder on a thread of its own while the window answers, then offers what
// it found in the keeper's window (as it is then, also after a zoom built it anew). The scan is
// waited for when this object goes, at the program's end.
class RecoveryScanner {
public:
    RecoveryScanner(WindowKeeper& keeper, QString folder, QString ownPath);
    ~RecoveryScanner();
    RecoveryScanner(const RecoveryScanner&) = delete;
    RecoveryScanner& operator=(const RecoveryScanner&) = delete;

private:
    std::thread thread_;
};

} // namespace galaxy
