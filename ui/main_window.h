#pragma once
// The program's top-level window: the menu bar, and below it the layout (TForm1) as the client
// area, inside a scroll area that shows scroll bars only when the window is smaller than the
// layout (an 800 × 600 screen, or a user shrinking the window), so every control stays within
// reach of the mouse. The menu commands that keep a lesson (sessions, the CSV, the chart
// picture) live here, around the layout.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>
#include <QString>

#include "session/session.h"
#include "ui/main_menu.h"
#include "ui/user_dialogs.h"
#include "ui/zoom.h"

class QScrollArea;

namespace galaxy {

class ComparisonWindow;
class HandoutCommands;
class DiscHeadStart;
class TForm1;

struct KeptLesson;

class MainWindow : public QMainWindow {
public:
    // As TForm1's: the first disc's seed, and the disc generated ahead of the window. With
    // `kept`, which outlives the window, the window shows that lesson (started, if it has not
    // been yet); without, it keeps a lesson of its own.
    explicit MainWindow(std::optional<std::uint32_t> seed = std::nullopt,
                        DiscHeadStart* firstDisc = nullptr, KeptLesson* kept = nullptr);
    ~MainWindow() override;

    TForm1& Form() { return *form_; }
    KeptLesson& Kept() { return *kept_; }
    QScrollArea& ScrollArea() { return *scrollArea_; }
    const MenuActions& Actions() const { return actions_; }
    // Tests answer the questions instead of a person.
    UserDialogs& Dialogs() { return dialogs_; }
    // The report, the worksheets, the Rätselgalaxie and the guides.
    HandoutCommands& Handouts() { return *handouts_; }

    // --- The menu commands. Each returns whether it did what it was asked; a failure has been
    // shown to the user and has changed nothing.
    bool OpenSession(const QString& path);
    bool SaveSession();    // to the session's own file, else as SaveSessionAs
    bool SaveSessionAs();
    bool SaveSessionTo(const QString& path);
    // A lesson brought back after a crash, shown as a new lesson in no file.
    void ShowRecoveredLesson(const Session& lesson);
    bool ExportMeasurements();
    bool SaveChartPicture();
    void ChooseSeed();
    void ShowAbout();
    // "Kurve automatisch anpassen": the fit, then its result or why there is none.
    bool FitCurveAutomatically();
    // "Vergleich mit beobachteten Galaxien …": the comparison window, made at its first use.
    void ShowComparison();
    ComparisonWindow* Comparison() { return comparison_; }
    // The session file this lesson was last saved to or opened from; empty before.
    const QString& SessionPath() const;
    // "Rückgängig" and "Wiederholen" of the "Bearbeiten" menu.
    void Undo();
    void Redo();
    // Asks, when measurements would be lost, whether to save them first. False: the user
    // cancelled, or the save failed; the caller stops.
    bool ConfirmLeavingSession();
    // The lesson written to its recovery file at once (the desktop logs out).
    void SecureLesson();

    // The zoom menu: the entry checked, and who acts on the user's pick (the window is then
    // built anew at the new factor).
    void ShowZoomChoice(const ZoomChoice& choice);
    std::function<void(const ZoomChoice&)> OnZoomChosen;
    // The presentation mode (ui/presentation_mode.h): its entry checked, and Esc leaving it,
    // while the window shows it; and who acts on the user's F11, Esc or menu pick.
    void ShowPresentation(bool on);
    // A language picked from "Ansicht → Sprache" (none: the desktop's), for the next start.
    std::function<void(std::optional<Language> choice)> OnLanguageChosen;
    void ShowLanguageChoice(std::optional<Language> choice);
    std::function<void(bool on)> OnPresentationChosen;

    // The window's client area at 100 %: the layout and the menu bar above it.
    QSize SizeAt100() const;
    // The layout's restored place, cut to the screen's free area as it measures at the zoom in
    // force; again after the zoom changed.
    void PlaceOnScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectActions();
    void ConnectUndo();
    void UpdateActions();
    // The title: the layout's caption, or once the lesson has a file, its name with the mark
    // of unsaved changes.
    void ShowTitle();
    void LessonChanged();
    void OpenSessionChosenByUser();
    // Where every file dialog starts: the folder last used, at first the documents.
    QString SuggestedFolder() const;
    // `defaultName` in that folder.
    QString SuggestedPath(const QString& defaultName) const;
    bool WriteFile(const QString& path, const QByteArray& bytes);
    void RememberFolderOf(const QString& path);

    std::unique_ptr<KeptLesson> ownKept_;
    KeptLesson* kept_;
    QScrollArea* scrollArea_;
    TForm1* form_;
    ComparisonWindow* comparison_ = nullptr;
    MenuActions actions_;
    QAction* leavePresentation_ = nullptr;  // Esc, while the window is full screen
    UserDialogs dialogs_;
    HandoutCommands* handouts_ = nullptr;
    QRect restoredPlace_;
};

} // namespace galaxy
