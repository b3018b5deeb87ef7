#pragma once
// A lesson that a crash, a power cut or a logout ended before it was saved: at the next start
// the window offers it back, and from then on the lesson on show is written to this run's own
// recovery file after every change (session/recovery_store.h).

#include <memory>

#include <QStringList>

namespace galaxy {

class MainWindow;
class RecoveryStore;
class WindowKeeper;

// Takes `store` (this run's, claimed) as the recovery file of the lesson on show and, when the
// desktop logs out, writes it at once. The first failure of its writes is shown once, in the
// window on show at the time.
void KeepLessonSafe(WindowKeeper& keeper, std::unique_ptr<RecoveryStore> store);

// Offers the newest of `orphans` (RecoveryStore::Orphans) that holds measurements: „Die letzte
// Stunde wurde nicht gespeichert. Wiederherstellen?“. Restored, the window shows that lesson
// exactly, marked modified, its measurements in no file; restored or declined, the file goes.
// Files that cannot be read or hold no measurements go without a question; older files with
// measurements stay for the next start. Returns whether a lesson was restored.
bool OfferRecovery(MainWindow& window, const QStringList& orphans);

} // namespace galaxy
