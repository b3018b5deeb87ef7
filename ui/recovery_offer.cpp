#include "ui/recovery_offer.h"

#include <variant>

#include <QGuiApplication>
#include <QSessionManager>

#include "session/recovery_store.h"
#include "session/session_file.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_window.h"
#include "ui/window_keeper.h"

namespace galaxy {

void KeepLessonSafe(WindowKeeper& keeper, std::unique_ptr<RecoveryStore> store)
{
    RecoveryStore* safe = store.get();
    keeper.Kept().recovery = std::move(store);
    QObject::connect(safe, &RecoveryStore::ProblemBegan, safe, [&keeper](const QString& problem) {
        MainWindow& window = keeper.Window();
        window.Dialogs().showProblem(
            &window, QStringLiteral("Die Sicherungskopie der Stunde für den Fall eines Absturzes "
                                    "kann nicht geschrieben werden: %1 Speichern Sie die Sitzung "
                                    "selbst, um nichts zu verlieren.")
                         .arg(problem));
    });
    // A logout ends the program without "ENDE": what is unsaved must be on disc before.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, safe,
                     [&keeper](QSessionManager&) { keeper.Window().SecureLesson(); });
}

bool OfferRecovery(MainWindow& window, const QStringList& orphans)
{
    for (const QString& orphan : orphans) {
        std::variant<Session, QString> read = ReadSessionFile(orphan);
        const Session* lesson = std::get_if<Session>(&read);
        if (lesson == nullptr || lesson->measurements.empty()) {
            RecoveryStore::Discard(orphan);
            continue;
        }
        const bool restore = window.Dialogs().askToRecover(
            &window, static_cast<int>(lesson->measurements.size()));
        if (restore) {
            window.ShowRecoveredLesson(*lesson);
            // Back to the lesson from the question, with the keys where it leaves them.
            window.activateWindow();
        }
        RecoveryStore::Discard(orphan);
        return restore;
    }
    return false;
}

} // namespace galaxy
