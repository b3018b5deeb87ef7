// The Rätselgalaxie in the window: a teacher's code entered gives that disc with its density
// hidden (the boxes show "?", the sliders rest and cannot move, the profile stays empty, the
// report says "?"), a mistyped code is refused with a German message and changes nothing, and
// the estimate is judged before the truth is shown; the code and whether it was solved are
// kept by the session file. A program speaking English says all of it in English, its numbers
// with a decimal point.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "model/generation.h"
#include "report/report_content.h"
#include "riddle/riddle_code.h"
#include "session/session_file.h"
#include "ui/form1.h"
#include "ui/handout_commands.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "widgets/error_report.h"

namespace galaxy {
namespace {

constexpr RiddleDisc kDisc{4242, 215, 480};  // Σ0 = 2,15 kg/m², a = 4,80 kpc

class RiddleWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        window_ = std::make_unique<MainWindow>(2026);
        MainWindow& w = *window_;
        w.Dialogs().showProblem = [this](QWidget*, const QString& m) { problems_ << m; };
        w.Dialogs().showResult = [this](QWidget*, const QString&, const QString& m) { results_ << m; };
        w.Dialogs().askToSaveChanges = [](QWidget*, const QString&, int) { return UnsavedChoice::Discard; };
        w.Dialogs().chooseFileToSave = [this](QWidget*, const QString&, const QString&, const FileKind&) {
            return QDir(folder_.path()).filePath(QStringLiteral("r.galaxie"));
        };
        w.Handouts().Dialogs().askRiddleDisc = [](QWidget*, const RiddleDisc&) { return std::optional<RiddleDisc>(kDisc); };
        w.resize(1100, 800);
        w.show();
        QApplication::processEvents();
        w.Form().Button9->click();
    }
    void TearDown() override
    {
        window_.reset();
        SetErrorSink(previousSink_);
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    }

    TForm1& Form() { return window_->Form(); }

    // Nothing the window shows may give Σ0 = 2,15 or a = 4,80 away.
    void ExpectHidden()
    {
        TForm1& f = Form();
        EXPECT_EQ(f.Edit4->text(), QStringLiteral("?"));
        EXPECT_EQ(f.Edit3->text(), QStringLiteral("?"));
        EXPECT_FALSE(f.ScrollBar3->isEnabled());
        EXPECT_FALSE(f.ScrollBar4->isEnabled());
        EXPECT_EQ(f.ScrollBar3->Position(), kSliderStart.density);
        EXPECT_EQ(f.ScrollBar4->Position(), kSliderStart.scaleLength);
        // The density profile would show the scale length: the preview holds no curve.
        const QImage preview = f.PaintBox2->Layer();
        int drawn = 0;
        for (int y = 0; y < preview.height(); ++y)
            for (int x = 0; x < preview.width(); ++x) drawn += qAlpha(preview.pixel(x, y)) != 0;
        EXPECT_EQ(drawn, 0);
        const ReportContent report = MakeReportContent(f.Now(), f.Model(), QString(), ',');
        for (const ReportLine& line : report.disc) {
            EXPECT_FALSE(line.value.contains(QStringLiteral("2,15")) || line.value.contains(QStringLiteral("4,8")))
                << line.label.toStdString() << ": " << line.value.toStdString();
        }
    }

    std::unique_ptr<MainWindow> window_;
    QTemporaryDir folder_;
    QStringList problems_, results_, errors_;
    ErrorSink previousSink_;
};

TEST_F(RiddleWindowTest, TheTeachersCodeGivesTheClassItsDiscWithTheDensityHidden)
{
    ASSERT_TRUE(window_->Handouts().MakeRiddleCode());
    ASSERT_EQ(results_.size(), 1);
    const std::string code = RiddleCode(kDisc);
    const QString board = QString::fromStdString(code.substr(0, 4) + "-" + code.substr(4));
    EXPECT_TRUE(results_.back().contains(board)) << results_.back().toStdString();

    // The class types it as it stands on the board.
    ASSERT_TRUE(window_->Handouts().EnterRiddleCode(board.toLower()));
    TForm1& f = Form();
    EXPECT_EQ(f.Now().disc, (DiscOrigin{kDisc.seed, kDisc.densityPosition, kDisc.scaleLengthPosition}));
    EXPECT_EQ(f.Model().initialDensity, InitialDensityAt(kDisc.densityPosition));
    ASSERT_TRUE(f.Now().handouts.riddle.has_value());
    EXPECT_EQ(f.Now().handouts.riddle->code, code);
    EXPECT_FALSE(f.Now().handouts.riddle->solved);
    ExpectHidden();

    // Measuring, regenerating and the info box's close leave it hidden and the disc's density
    // as it was.
    f.RadioButton2->click();
    const QPoint at(380, 300);
    QMouseEvent press(QEvent::MouseButtonPress, at, f.PaintBox1->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.PaintBox1, &press);
    EXPECT_EQ(f.Measurements().count, 1);
    f.Button6->click();
    f.Button9->click();
    f.Button1->click();
    EXPECT_EQ(f.Now().disc.densityPosition, kDisc.densityPosition);
    EXPECT_EQ(f.Now().disc.scaleLengthPosition, kDisc.scaleLengthPosition);
    ExpectHidden();

    // No worksheets while it is unsolved: their keys would tell.
    EXPECT_FALSE(window_->Handouts().SaveWorksheets());
    ASSERT_EQ(problems_.size(), 1);
    problems_.clear();

    // The estimate is judged, then the truth shown.
    ASSERT_TRUE(window_->Handouts().GiveRiddleEstimate({2.0, 5.0}));
    EXPECT_TRUE(results_.back().contains(QStringLiteral("Sehr gut"))) << results_.back().toStdString();
    EXPECT_TRUE(f.Now().handouts.riddle->solved);
    EXPECT_TRUE(f.ScrollBar3->isEnabled());
    EXPECT_EQ(f.ScrollBar3->Position(), kDisc.densityPosition);
    EXPECT_EQ(f.ScrollBar4->Position(), kDisc.scaleLengthPosition);
    EXPECT_NE(f.Edit4->text(), QStringLiteral("?"));
    EXPECT_TRUE(f.Edit3->text().startsWith(QStringLiteral("4")));
    EXPECT_TRUE(problems_.isEmpty()) << problems_.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RiddleWindowTest, AMistypedCodeIsRefusedInGermanAndChangesNothing)
{
    std::string code = RiddleCode(kDisc);
    code[2] = code[2] == 'A' ? 'B' : 'A';
    const LessonState before = Form().Now();
    EXPECT_FALSE(window_->Handouts().EnterRiddleCode(QString::fromStdString(code)));
    ASSERT_EQ(problems_.size(), 1);
    EXPECT_TRUE(problems_.front().contains(QStringLiteral("vertippt"))) << problems_.front().toStdString();
    EXPECT_EQ(Form().Now(), before);
    EXPECT_TRUE(Form().ScrollBar3->isEnabled());
    EXPECT_FALSE(window_->Handouts().GiveRiddleEstimate({1.0, 3.0}));
}

TEST_F(RiddleWindowTest, TheSessionFileKeepsTheRiddleAndOpensItHiddenAgain)
{
    ASSERT_TRUE(window_->Handouts().EnterRiddleCode(QString::fromStdString(RiddleCode(kDisc))));
    ASSERT_TRUE(window_->SaveSession());
    const QString path = window_->SessionPath();
    MainWindow other(7);
    other.Dialogs().askToSaveChanges = [](QWidget*, const QString&, int) { return UnsavedChoice::Discard; };
    other.show();
    QApplication::processEvents();
    other.Form().Button9->click();
    ASSERT_TRUE(other.OpenSession(path));
    ASSERT_TRUE(other.Form().Now().handouts.riddle.has_value());
    EXPECT_FALSE(other.Form().Now().handouts.riddle->solved);
    EXPECT_EQ(other.Form().Edit4->text(), QStringLiteral("?"));
    EXPECT_FALSE(other.Form().ScrollBar4->isEnabled());
}

// The same steps in a program speaking English (on a German desktop: the numbers follow the
// language, not the desktop).
class EnglishRiddleWindowTest : public RiddleWindowTest {
protected:
    void SetUp() override
    {
        english_.emplace(Language::English, QLocale(QStringLiteral("de_DE")));
        RiddleWindowTest::SetUp();
    }
    void TearDown() override
    {
        RiddleWindowTest::TearDown();
        english_.reset();
    }

    std::optional<ProgramLanguage> english_;
};

TEST_F(EnglishRiddleWindowTest, TheStepsAreToldInEnglishWithDecimalPoints)
{
    ASSERT_TRUE(window_->Handouts().MakeRiddleCode());
    ASSERT_EQ(results_.size(), 1);
    for (const char* part : {"The code of the mystery galaxy is", "Σ0 = 2.15 kg/m²", "a = 4.8 kpc",
                             "Galaxy → Mystery Galaxy…"}) {
        EXPECT_TRUE(results_.back().contains(QString::fromUtf8(part))) << part << "\n" << results_.back().toStdString();
    }
    ASSERT_TRUE(window_->Handouts().EnterRiddleCode(QString::fromStdString(RiddleCode(kDisc))));
    EXPECT_TRUE(results_.back().startsWith(QStringLiteral("The mystery galaxy "))) << results_.back().toStdString();
    TForm1& f = Form();
    const ReportContent hidden = MakeReportContent(f.Now(), f.Model(), QString(), '.');
    const auto line = [](const ReportContent& r, const QString& label) {
        for (const ReportLine& l : r.disc) {
            if (l.label == label) return l.value;
        }
        return QString();
    };
    EXPECT_EQ(line(hidden, QStringLiteral("Central density Σ0")), QStringLiteral("? (mystery galaxy)"));
    EXPECT_FALSE(window_->Handouts().SaveWorksheets());
    ASSERT_EQ(problems_.size(), 1);
    EXPECT_TRUE(problems_.front().startsWith(QStringLiteral("While the mystery galaxy is not solved"))) << problems_.front().toStdString();

    ASSERT_TRUE(window_->Handouts().GiveRiddleEstimate({2.0, 5.0}));
    for (const char* part : {"Your estimate: Σ0 = 2 kg/m², a = 5 kpc", "The mystery galaxy: Σ0 = 2.15 kg/m², a = 4.8 kpc",
                             "Deviation: Σ0 by 6.98%, a by 4.17%."}) {
        EXPECT_TRUE(results_.back().contains(QString::fromUtf8(part))) << part << "\n" << results_.back().toStdString();
    }
    const ReportContent solved = MakeReportContent(f.Now(), f.Model(), QString(), '.');
    EXPECT_EQ(line(solved, QStringLiteral("Central density Σ0")), QStringLiteral("2.15 kg/m²"));
    EXPECT_TRUE(line(solved, QStringLiteral("Mystery galaxy")).endsWith(QStringLiteral(" (solved)")));
}

} // namespace
} // namespace galaxy
