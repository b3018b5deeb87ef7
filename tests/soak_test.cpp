// A class let loose on the program: tens of thousands of random user events (every button,
// both modes, every slider to any position including its ends, presses anywhere with any mouse
// button, the info boxes, the clipboard, bursts of hundreds of presses, the lesson kept as a
// session and shown again, keys that move the probe cross and measure; the comparison window
// and every control in it, the greyed ones too, pressed with either button; walks through the
// menus with the arrow keys; zoom changes by the menu, the keeper and while a dialog is open;
// every dialog opened and answered or cancelled), each followed by a check of what must always
// hold. A normal end must leave no recovery file. Seeded and repeatable: a failure names its
// seed and event.
//   GALAXY_SOAK_EVENTS  number of events (default 20000)
//   GALAXY_SOAK_SEED    seed of the event stream (default 20261215)

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include "model/disc_seed.h"
#include "session/recovery_store.h"
#include "session/session_file.h"
#include "widgets/error_report.h"
#include "ui/comparison_window.h"
#include "ui/form1.h"
#include "ui/kept_lesson.h"
#include "ui/main_window.h"
#include "ui/window_keeper.h"

namespace galaxy {
namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

class Soak {
public:
    explicit Soak(std::uint64_t seed)
        : random_(seed), settings_(folder_.filePath(QStringLiteral("settings.conf")),
                                   QSettings::IniFormat)
    {
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        keeper_ = std::make_unique<WindowKeeper>(
            static_cast<std::uint32_t>(seed % (kLargestDiscSeed + 1ull)), nullptr,
            ZoomChoice{false, 100}, settings_, [this](QWidget& w) { ++windowsBuilt_; (void)w; });
        NewRecoveryStore();
        keeper_->Show();
        QApplication::processEvents();
        // Whatever dialog or menu opens, a person answers it a moment later.
        answerer_.setInterval(1);
        QObject::connect(&answerer_, &QTimer::timeout, [this] { AnswerWhatIsOpen(); });
        answerer_.start();
    }
    ~Soak()
    {
        answerer_.stop();
        keeper_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetErrorSink(previousSink_);
    }

    // One random user event; returns what it was, for the failure message.
    std::string Next()
    {
        errors_.clear();
        expectedErrors_ = 0;
        std::string what = Pick();
        // Queued work (a zoom chosen, a window reopened) runs as it would between two events.
        QApplication::processEvents();
        if (!W().isVisible()) {
            StartAgainAfterANormalEnd();
            what += ", a normal end, then the window again";
        }
        return what;
    }

    std::string Pick()
    {
        const int pick = Uniform(0, 999);
        if (pick < 380) return PressSomewhere();
        if (pick < 580) return MoveASlider();
        if (pick < 582) return Burst();
        if (pick < 585) return Click(F().Button1, "Galaxie neu berechnen");
        if (pick < 587) return Ende();
        if (pick < 597) return KeepAndShowAgain();
        if (pick < 640) return KeyOnView();
        if (pick < 650) return OpenComparison();
        if (pick < 720) return PressInComparison();
        if (pick < 735) return WalkTheMenus();
        if (pick < 739) return ChangeZoom();
        if (pick < 750) return OpenADialog();
        if (pick < 760) return UndoOrRedo();
        TForm1& f = F();
        const std::pair<QAbstractButton*, const char*> buttons[] = {
            {f.Button3, "0"},
            {f.Button4, "Info"},
            {f.Button5, "Info schließen"},
            {f.Button6, "INFO"},
            {f.Button7, "löschen"},
            {f.Button8, "Kurvenanpassung"},
            {f.Button9, "Infobox schließen"},
            {f.Button10, "Clipboard"},
            {f.RadioButton1, "3D-Darstellung"},
            {f.RadioButton2, "Rotationsgeschwindigkeiten"},
            {f.CheckBox2, "Würfel sichtbar"},
        };
        const auto& [button, name] = buttons[Uniform(0, std::size(buttons) - 1)];
        return Click(button, name);
    }

    // What must hold after every event.
    void CheckInvariants()
    {
        TForm1& f = F();
        ASSERT_GE(f.Model().starCount, 0);
        ASSERT_LE(f.Model().starCount, kStarCapacity);
        const std::int32_t count = f.Measurements().count;
        ASSERT_GE(count, 0);
        ASSERT_LE(count, kMeasurementCapacity);
        ASSERT_EQ(f.StringGrid1->RowCount(), std::max(2, count + 1));
        ASSERT_EQ(f.StringGrid1->Cell(0, std::max(1, count)),
                  count == 0 ? QString() : QString::number(count));
        for (const Measurement& e : f.Measurements().Valid()) {
            ASSERT_TRUE(std::isfinite(e.radius) && std::isfinite(e.speed));
        }
        ASSERT_EQ(!f.Now().measuring, f.RadioButton1->isChecked());

        const bool infoOpen = f.Panel2->isVisible();
        if (!f.Now().measuring) {
            ASSERT_EQ(f.ScrollBar1->isVisible(), !infoOpen);
            ASSERT_EQ(f.ScrollBar2->isVisible(), !infoOpen);
            ASSERT_TRUE(f.Button3->isVisible());
            ASSERT_FALSE(f.Panel1->isVisible() || f.Button7->isVisible() || f.Panel6->isVisible() ||
                         f.Memo1->isVisible() || f.Panel4->isVisible());
        } else {
            ASSERT_FALSE(f.ScrollBar1->isVisible() || f.ScrollBar2->isVisible() ||
                         f.Button3->isVisible());
            ASSERT_TRUE(f.Panel1->isVisible() && f.Button7->isVisible() && f.Panel6->isVisible());
            ASSERT_EQ(f.Memo1->isVisible(), f.Now().hintShown);
            ASSERT_EQ(f.Panel4->isVisible(), f.Now().fittingPanelOpen);
        }
        ASSERT_EQ(errors_.size(), expectedErrors_) << errors_.join('\n').toStdString();
        ASSERT_TRUE(keeper_->Window().isVisible()) << "the program has ended by itself";
        if (ComparisonWindow* c = keeper_->Window().Comparison(); c != nullptr && c->isVisible()) {
            ASSERT_TRUE(f.Now().comparisonShown);
        }
    }

    // How far the events got: a soak that never measured or never hit a limit proves little.
    void PrintReach() const
    {
        std::printf("measurements recorded %d, refused presses reported %d, regenerations %d, "
                    "sessions shown again %d, keys on the view %d, windows built %d, normal ends "
                    "%d, dialogs answered %d, menus walked %d, presses in the comparison %d\n",
                    recorded_, reported_, regenerations_, reopened_, keys_, windowsBuilt_, ends_,
                    dialogsAnswered_, menuKeys_, comparisonPresses_);
        EXPECT_GT(recorded_, 0);
        EXPECT_GT(reported_, 0);
        EXPECT_GT(reopened_, 0);
        EXPECT_GT(windowsBuilt_, 1);
        EXPECT_GT(dialogsAnswered_, 0);
        EXPECT_GT(comparisonPresses_, 0);
    }

private:
    TForm1& F() { return keeper_->Window().Form(); }
    MainWindow& W() { return keeper_->Window(); }
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    // A user can reach a control only where nothing lies over it.
    bool Reachable(QWidget* w)
    {
        if (!w->isVisible()) return false;
        QWidget* hit = F().childAt(w->mapTo(&F(), w->rect().center()));
        return hit != nullptr && (hit == w || w->isAncestorOf(hit));
    }

    std::string Click(QAbstractButton* button, const char* name)
    {
        if (!Reachable(button)) return std::string("(covered) ") + name;
        button->click();
        if (button == F().Button1) ++regenerations_;
        return name;
    }

    // The window written to a session and shown again from it: it must come back as it was.
    std::string KeepAndShowAgain()
    {
        const Session kept = ToSession(F().Now());
        std::variant<Session, QString> read = SessionFromJson(SessionJson(kept));
        if (!std::holds_alternative<Session>(read)) {
            ADD_FAILURE() << std::get<QString>(read).toStdString();
            return "session refused";
        }
        F().ShowSession(std::get<Session>(read));
        EXPECT_TRUE(ToSession(F().Now()) == kept) << "the session did not come back as kept";
        ++reopened_;
        return "session kept and shown again";
    }

    // "ENDE": when the question lets it close, the event loop's end closes every window still
    // open (the comparison window among them), and nothing may be left to recover. Then the
    // next lesson starts in the same program.
    std::string Ende()
    {
        if (!Reachable(F().Button2)) return "(covered) ENDE";
        F().Button2->click();
        return W().isVisible() ? "ENDE, kept open by the question" : "ENDE";
    }

    // The window closed (ENDE, "Beenden", the question answered): nothing may be left to
    // recover once the windows have gone, and the next lesson starts in the same program.
    void StartAgainAfterANormalEnd()
    {
        CloseWindowsAsTheEventLoopEnds();
        const QStringList left =
            QDir(recoveryFolder_).entryList({QStringLiteral("lesson-*.galaxie")}, QDir::Files);
        EXPECT_TRUE(left.isEmpty()) << "after a normal end: " << left.join(' ').toStdString();
        ++ends_;
        NewRecoveryStore();
        W().show();
        QApplication::processEvents();
    }

    // What Qt does as the event loop ends with the last window: it closes every window still
    // open (the comparison window among them). The loop itself goes on, for the next lesson.
    static void CloseWindowsAsTheEventLoopEnds()
    {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->handle() != nullptr) window->close();
        }
        QApplication::processEvents();
    }

    void NewRecoveryStore()
    {
        keeper_->Kept().recovery = std::make_unique<RecoveryStore>(recoveryFolder_);
        EXPECT_EQ(keeper_->Kept().recovery->Claim(), std::nullopt);
    }

    std::string OpenComparison()
    {
        if (Uniform(0, 3) == 0 && W().Comparison() != nullptr) {
            W().Comparison()->close();
            return "comparison window closed";
        }
        W().Actions().compare->trigger();
        return "comparison window opened";
    }

    // A press with either button on any control of the comparison window, greyed or not, as
    // the window system delivers it, then the mouse on to another control.
    std::string PressInComparison()
    {
        ComparisonWindow* c = W().Comparison();
        if (c == nullptr || !c->isVisible() || c->windowHandle() == nullptr) return OpenComparison();
        const QList<QWidget*> controls = c->findChildren<QWidget*>();
        if (controls.isEmpty()) return "comparison without controls";
        QWidget* target = controls[Uniform(0, static_cast<int>(controls.size()) - 1)];
        QWidget* next = controls[Uniform(0, static_cast<int>(controls.size()) - 1)];
        if (!target->isVisible() || !next->isVisible()) return "(hidden) comparison control";
        const Qt::MouseButton button = Uniform(0, 3) == 0 ? Qt::RightButton : Qt::LeftButton;
        QWindow* handle = c->windowHandle();
        const auto at = [c](QWidget* w) { return QPointF(w->mapTo(c, w->rect().center())); };
        const auto send = [&](const QPointF& local, Qt::MouseButtons buttons, QEvent::Type type,
                              Qt::MouseButton changed) {
            if (W().Comparison() != c || c->windowHandle() != handle) return;
            QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
                handle, local, QPointF(c->mapToGlobal(local.toPoint())), buttons, changed, type);
        };
        const std::string name = target->objectName().isEmpty()
                                     ? std::string(target->metaObject()->className())
                                     : target->objectName().toStdString();
        const bool greyed = !target->isEnabled();
        send(at(target), Qt::NoButton, QEvent::MouseMove, Qt::NoButton);
        send(at(target), button, QEvent::MouseButtonPress, button);
        send(at(target), Qt::NoButton, QEvent::MouseButtonRelease, button);
        send(at(next), Qt::NoButton, QEvent::MouseMove, Qt::NoButton);
        ++comparisonPresses_;
        return std::string(button == Qt::RightButton ? "right press" : "press") + " in comparison on " +
               (greyed ? "greyed " : "") + name;
    }

    // A menu opened from the menu bar and walked with the arrow keys, across menus too, then
    // left with Escape or an entry chosen with Return (whose dialog is answered).
    std::string WalkTheMenus()
    {
        QMenuBar* bar = W().menuBar();
        const QList<QAction*> menus = bar->actions();
        bar->setActiveAction(menus[Uniform(0, static_cast<int>(menus.size()) - 1)]);
        static const int kKeys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right};
        const int steps = Uniform(1, 8);
        for (int n = 0; n < steps; ++n) {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup == nullptr) break;
            QKeyEvent key(QEvent::KeyPress, kKeys[Uniform(0, 3)], Qt::NoModifier);
            QApplication::sendEvent(popup, &key);
            ++menuKeys_;
        }
        QWidget* popup = QApplication::activePopupWidget();
        if (popup == nullptr) return "menu walk, closed on the way";
        const bool choose = Uniform(0, 2) == 0;
        QKeyEvent last(QEvent::KeyPress, choose ? Qt::Key_Return : Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(popup, &last);
        // Escape in a menu goes back to the bar, which keeps its highlight until a second one.
        if (QWidget* still = QApplication::activePopupWidget()) still->close();
        return choose ? "menu walk, an entry chosen" : "menu walk, left";
    }

    // Another zoom by each way a user has: the menu's entries, or the keeper as the command line
    // and the settings reach it.
    std::string ChangeZoom()
    {
        const int way = Uniform(0, 2);
        const int step = Uniform(0, static_cast<int>(kZoomSteps.size()));
        if (way == 0) {
            (step == static_cast<int>(kZoomSteps.size()) ? W().Actions().zoomAutomatic
                                                         : W().Actions().zoomSteps[step])
                ->trigger();
            return "zoom from the menu";
        }
        const ZoomChoice choice = step == static_cast<int>(kZoomSteps.size())
                                      ? ZoomChoice{}
                                      : ZoomChoice{false, kZoomSteps[step]};
        if (way == 1) {
            keeper_->ChooseZoom(choice);
            return "zoom by the keeper";
        }
        keeper_->ChooseZoomSoon(choice);
        return "zoom chosen soon";
    }

    // A command that opens a dialog, which the answerer then answers or cancels.
    std::string OpenADialog()
    {
        const MenuActions& a = W().Actions();
        QAction* const commands[] = {a.openSession, a.saveSessionAs, a.exportMeasurements,
                                     a.saveChart,   a.chooseSeed,    a.about,
                                     a.fitCurve,    a.saveSession,   a.quit};
        QAction* command = commands[Uniform(0, std::size(commands) - 1)];
        if (!command->isEnabled()) return "(greyed) menu entry";
        // The window, and with it the action, may be built anew before this returns.
        const std::string name = command->text().toStdString();
        command->trigger();
        return "dialog of " + name;
    }

    std::string UndoOrRedo()
    {
        (Uniform(0, 1) == 0 ? W().Actions().undo : W().Actions().redo)->trigger();
        return "undo or redo";
    }

    // What a person does with whatever opened: a menu is walked a step or left, a dialog is
    // answered with one of its buttons or cancelled, now and then after choosing another zoom
    // while it is open.
    void AnswerWhatIsOpen()
    {
        if (answering_) return;
        answering_ = true;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            static const int kKeys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right,
                                        Qt::Key_Escape};
            if (Uniform(0, 3) == 0) {
                popup->close();
            } else {
                QKeyEvent key(QEvent::KeyPress, kKeys[Uniform(0, 4)], Qt::NoModifier);
                QApplication::sendEvent(popup, &key);
                ++menuKeys_;
            }
        } else if (QPointer<QWidget> modal = QApplication::activeModalWidget()) {
            if (Uniform(0, 4) == 0) ChangeZoom();
            EXPECT_FALSE(modal.isNull()) << "a zoom destroyed the dialog being answered";
            if (modal.isNull()) {
                answering_ = false;
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal.data())) {
                const QList<QAbstractButton*> answers = box->buttons();
                if (answers.isEmpty()) {
                    box->reject();
                } else {
                    answers[Uniform(0, static_cast<int>(answers.size()) - 1)]->click();
                }
            } else if (auto* dialog = qobject_cast<QDialog*>(modal.data())) {
                dialog->reject();
            } else {
                modal->close();
            }
            ++dialogsAnswered_;
        }
        answering_ = false;
    }

    std::string MoveASlider()
    {
        TScrollBar* const bars[] = {F().ScrollBar1, F().ScrollBar2, F().ScrollBar3,
                                    F().ScrollBar4, F().ScrollBar5, F().ScrollBar6};
        TScrollBar* bar = bars[Uniform(0, 5)];
        const int kind = Uniform(0, 9);
        const int position = kind == 0 ? bar->minimum()
                           : kind == 1 ? bar->maximum()
                                       : Uniform(bar->minimum(), bar->maximum());
        if (!Reachable(bar)) return "(covered) " + bar->objectName().toStdString();
        bar->SetPosition(position);
        return bar->objectName().toStdString() + " to " + std::to_string(position);
    }

    // A press on the window over the view, wherever it lands: the view, the hint box or a panel
    // lying over it.
    std::string PressAt(int x, int y, Qt::MouseButton button)
    {
        const QPoint inWindow = F().PaintBox1->mapTo(&F(), QPoint(x, y));
        QWidget* target = F().childAt(inWindow);
        if (target == nullptr) return "press on nothing";
        if (target == F().PaintBox1 && F().Now().measuring) {
            if ((x == 300 && y == 300) || F().Measurements().Full()) {
                expectedErrors_ += 1;
                ++reported_;
            } else {
                ++recorded_;
            }
        }
        const QPoint local = target->mapFrom(&F(), inWindow);
        QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
        return "press at " + std::to_string(x) + "," + std::to_string(y) + " on " +
               target->objectName().toStdString();
    }

    std::string PressSomewhere()
    {
        static const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = kButtons[Uniform(0, 2)];
        const int kind = Uniform(0, 19);
        if (kind == 0) return PressAt(300, 300, button);
        if (kind == 1) {
            static const QPoint kCorners[] = {{0, 0}, {599, 0}, {0, 600}, {599, 600}};
            const QPoint c = kCorners[Uniform(0, 3)];
            return PressAt(c.x(), c.y(), button);
        }
        return PressAt(Uniform(0, 599), Uniform(0, 600), button);
    }

    // A student hammering the view: enough presses to run into the measurement limit.
    // A key for the view, which takes it only in the measuring mode with the panel closed.
    std::string KeyOnView()
    {
        static const int kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                    Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A};
        const int key = kKeys[Uniform(0, 7)];
        const Qt::KeyboardModifiers modifiers = Uniform(0, 1) ? Qt::ShiftModifier : Qt::NoModifier;
        TForm1& f = F();
        const bool takesKeys = f.Now().measuring && !f.Now().fittingPanelOpen;
        if (takesKeys) f.PaintBox1->setFocus();
        // A key does not measure again the pixel a press has just measured.
        const bool measures = (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
                              !f.Now().cross.pressedHere;
        if (takesKeys && measures) {
            if (f.ProbeCross->At() == QPoint(300, 300) || f.Measurements().Full()) {
                expectedErrors_ += 1;
                ++reported_;
            } else {
                ++recorded_;
            }
        }
        const std::int32_t before = f.Measurements().count;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(f.PaintBox1, &press);
        if (!takesKeys) {
            EXPECT_EQ(f.Measurements().count, before) << "a key measured where it must not";
        }
        ++keys_;
        return "key on the view";
    }

    std::string Burst()
    {
        for (int n = 0; n < 520; ++n) PressAt(Uniform(0, 599), Uniform(0, 600), Qt::LeftButton);
        return "a burst of 520 presses";
    }

    std::mt19937_64 random_;
    QTemporaryDir folder_;
    QString recoveryFolder_ = folder_.filePath(QStringLiteral("recovery"));
    QSettings settings_;
    std::unique_ptr<WindowKeeper> keeper_;
    QTimer answerer_;
    bool answering_ = false;
    QStringList errors_;
    int expectedErrors_ = 0;
    int windowsBuilt_ = 0;
    int ends_ = 0;
    int dialogsAnswered_ = 0;
    int menuKeys_ = 0;
    int comparisonPresses_ = 0;
    int recorded_ = 0;
    int reported_ = 0;
    int regenerations_ = 0;
    int reopened_ = 0;
    int keys_ = 0;
    ErrorSink previousSink_;
};

TEST(Soak, TheWindowHoldsUpUnderRandomUserEvents)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::uint64_t seed = FromEnvironment("GALAXY_SOAK_SEED", 20261215);
    const std::uint64_t events = FromEnvironment("GALAXY_SOAK_EVENTS", 20000);
    std::printf("soak: seed %llu, %llu events\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(events));
    Soak soak(seed);
    std::map<std::string, int> seen;
    for (std::uint64_t n = 1; n <= events; ++n) {
        const std::string what = soak.Next();
        ++seen[what.substr(0, what.find_first_of(" 0123456789"))];
        SCOPED_TRACE("seed " + std::to_string(seed) + ", event " + std::to_string(n) + ": " + what);
        soak.CheckInvariants();
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) break;
    }
    for (const auto& [what, times] : seen) std::printf("%8d  %s\n", times, what.c_str());
    soak.PrintReach();
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace galaxy
