#include "ui/recovery_offer.h"

#include "basics/threads.h"

#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLockFile>
#include <QMetaObject>
#include <QSessionManager>

#include "session/recovery_store.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_window.h"
#include "ui/window_keeper.h"
#include "widgets/error_report.h"

namespace galaxy {

namespace {

// The context of these texts in the translation.
struct RecoveryOffer {
    Q_DECLARE_TR_FUNCTIONS(RecoveryOffer)
};

} // namespace

void KeepLessonSafe(WindowKeeper& keeper, std::unique_ptr<RecoveryStore> store,
                    const std::optional<QString>& claimProblem)
{
    RecoveryStore* safe = store.get();
    keeper.Kept().recovery = std::move(store);
    if (claimProblem) {
        MainWindow& window = keeper.Window();
        window.Dialogs().showProblem(
            &window, RecoveryOffer::tr("%1 Ohne diese Sicherung ginge bei einem Absturz alles "
                                    "verloren, was nicht gespeichert ist: Speichern Sie die "
                                    "Sitzung selbst.")
                         .arg(*claimProblem));
    }
    QObject::connect(safe, &RecoveryStore::ProblemBegan, safe, [&keeper](const QString& problem) {
        MainWindow& window = keeper.Window();
        window.Dialogs().showProblem(
            &window, RecoveryOffer::tr("Die Sicherungskopie der Stunde für den Fall eines Absturzes "
                                    "kann nicht geschrieben werden: %1 Speichern Sie die Sitzung "
                                    "selbst, um nichts zu verlieren.")
                         .arg(problem));
    });
    // A logout ends the program without "ENDE": what is unsaved must be on disc before.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, safe,
                     [&keeper](QSessionManager&) { keeper.Window().SecureLesson(); });
}

bool OfferRecovery(MainWindow& window, RecoveryScan scan)
{
    if (!scan.movedAside.isEmpty()) {
        window.Dialogs().showProblem(&window, scan.movedAside.join(QLatin1Char('\n')));
    }
    if (scan.waiting.empty()) return false;
    std::vector<LessonOffered> offered;
    for (const WaitingLesson& lesson : scan.waiting) offered.push_back({lesson.written, lesson.unsaved});
    const RecoveryChoice choice = window.Dialogs().askToRecover(&window, offered);
    const bool restored = choice.restore && *choice.restore < scan.waiting.size();
    // A lesson begun while the folder was read is asked about before it is replaced.
    if (restored && !window.ConfirmLeavingSession()) return false;
    if (restored) {
        window.ShowRecoveredLesson(scan.waiting[*choice.restore].lesson);
        // Back to the lesson from the question, with the keys where it leaves them.
        window.activateWindow();
    }
    for (std::size_t i = 0; i < scan.waiting.size(); ++i) {
        WaitingLesson& lesson = scan.waiting[i];
        if ((restored && i == *choice.restore) || !choice.keepOthers) {
            DiscardWaitingLesson(lesson);
        }
        // Kept: the claim goes with the scan, and the next start offers it again.
    }
    return restored;
}

RecoveryScanner::RecoveryScanner(WindowKeeper& keeper, QString folder, QString ownPath)
{
    // Copies of their own for the thread, which shares no text with this one.
    folder = QString(folder.constData(), folder.size());
    ownPath = QString(ownPath.constData(), ownPath.size());
    const auto scanAndOffer = [&keeper, folder = std::move(folder), ownPath = std::move(ownPath)] {
        auto scan = std::make_shared<RecoveryScan>(ScanRecoveryFolder(folder, ownPath));
        QMetaObject::invokeMethod(
            qApp, [&keeper, scan] { Guarded([&] { OfferRecovery(keeper.Window(), std::move(*scan)); }); },
            Qt::QueuedConnection);
    };
    // Where no second thread can be started (the browser), the folder is read in place: its
    // scan is bounded, and the offer still comes through the event loop. So it is on Windows,
    // where the scan on a thread of its own ended the program (a fault inside Qt Core under
    // Wine, not yet understood).
#if defined(_WIN32)
    constexpr bool onAThreadOfItsOwn = false;
#else
    constexpr bool onAThreadOfItsOwn = kSecondThreadsAvailable;
#endif
    if constexpr (onAThreadOfItsOwn) {
        thread_ = std::thread(scanAndOffer);
    } else {
        scanAndOffer();
    }
}

RecoveryScanner::~RecoveryScanner()
{
    if (thread_.joinable()) thread_.join();
}

} // namespace galaxy
