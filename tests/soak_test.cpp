// A class let loose on the window: tens of thousands of random user events (every button, both
// modes, every slider to any position including its ends, presses anywhere with any mouse
// button, the info boxes, the clipboard, bursts of hundreds of presses, the lesson kept as a
// session and shown again, keys that move the probe cross and measure), each followed by a
// check of what must always hold. Seeded and repeatable: a failure names its seed and event.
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

#include <QApplication>
#include <QLocale>
#include <QKeyEvent>
#include <QMouseEvent>

#include "model/disc_seed.h"
#include "session/session_file.h"
#include "widgets/error_report.h"
#include "ui/form1.h"

namespace galaxy {
namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

class Soak {
public:
    explicit Soak(std::uint64_t seed) : random_(seed)
    {
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        form_ = std::make_unique<TForm1>(static_cast<std::uint32_t>(seed % (kLargestDiscSeed + 1ull)));
        form_->show();
        QApplication::processEvents();
    }
    ~Soak()
    {
        form_.reset();
        SetErrorSink(previousSink_);
    }

    // One random user event; returns what it was, for the failure message.
    std::string Next()
    {
        errors_.clear();
        expectedErrors_ = 0;
        const int pick = Uniform(0, 999);
        if (pick < 420) return PressSomewhere();
        if (pick < 640) return MoveASlider();
        if (pick < 642) return Burst();
        if (pick < 645) return Click(F().Button1, "Galaxie neu berechnen");
        if (pick < 646) return Ende();
        if (pick < 656) return KeepAndShowAgain();
        if (pick < 700) return KeyOnView();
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
            ASSERT_EQ(f.Memo1->isVisible(), hintShown_);
            ASSERT_EQ(f.Panel4->isVisible(), fittingOpen_);
        }
        ASSERT_EQ(errors_.size(), expectedErrors_) << errors_.join('\n').toStdString();
    }

    // How far the events got: a soak that never measured or never hit a limit proves little.
    void PrintReach() const
    {
        std::printf("measurements recorded %d, refused presses reported %d, regenerations %d, "
                    "sessions shown again %d, keys on the view %d\n",
                    recorded_, reported_, regenerations_, reopened_, keys_);
        EXPECT_GT(recorded_, 0);
        EXPECT_GT(reported_, 0);
        EXPECT_GT(reopened_, 0);
    }

private:
    TForm1& F() { return *form_; }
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
        const bool wasMeasuring = F().Now().measuring;
        button->click();
        if (button == F().Button1) ++regenerations_;
        // The hint and the fitting panel follow the commands; everything else is read back.
        if (button == F().Button7 || (button == F().RadioButton2 && !wasMeasuring)) {
            hintShown_ = true;
            fittingOpen_ = false;
        }
        if (button == F().Button8) fittingOpen_ = true;
        if (button == F().Button1 || button == F().RadioButton1) fittingOpen_ = false;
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
        // The hint is not kept: it shows exactly while nothing is measured.
        hintShown_ = kept.measuring && kept.measurements.empty();
        ++reopened_;
        return "session kept and shown again";
    }

    std::string Ende()
    {
        if (!Reachable(F().Button2)) return "(covered) ENDE";
        F().Button2->click();
        EXPECT_FALSE(F().isVisible()) << "ENDE must close the window";
        F().show();  // the next lesson starts
        QApplication::processEvents();
        return "ENDE, then the window again";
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
            hintShown_ = false;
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
        const bool takesKeys = f.Now().measuring && !fittingOpen_;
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
            hintShown_ = false;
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
    std::unique_ptr<TForm1> form_;
    QStringList errors_;
    int expectedErrors_ = 0;
    bool hintShown_ = false;
    bool fittingOpen_ = false;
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
