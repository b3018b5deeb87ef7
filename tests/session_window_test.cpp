// Keeping a lesson through the menu bar: sessions saved and opened again as they were, the
// measurements as CSV, the chart as PNG, the question before unsaved measurements are lost,
// and files that are refused without the window changing at all.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <random>
#include <variant>

// Special files and a file size limit are POSIX's; Windows has neither.
#if !defined(_WIN32)
#include <sys/resource.h>
#endif

#include "measure/measurement_csv.h"
#include "session/atomic_save.h"
#include "session/quoted_text.h"
#include "session/session_file.h"
#if !defined(_WIN32)
#include "non_regular_files.h"
#endif
#include "widgets/error_report.h"
#include "ui/form1.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "ui/user_dialogs.h"

namespace galaxy {
namespace {

class SessionWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
        ASSERT_TRUE(folder_.isValid());
    }
    void TearDown() override
    {
        windows_.clear();
        SetErrorSink(previousSink_);
        QLocale::setDefault(QLocale::c());
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    }

    // A shown window whose questions this test answers: files come from nextFile_, the answer
    // to "Änderungen speichern?" from unsavedChoice_, and every problem shown lands in problems_.
    MainWindow& NewWindow(std::uint32_t seed)
    {
        windows_.push_back(std::make_unique<MainWindow>(seed));
        MainWindow& w = *windows_.back();
        w.Dialogs().chooseFileToOpen = [this](QWidget*, const QString&, const QString&,
                                              const FileKind&) { return nextFile_; };
        w.Dialogs().chooseFileToSave = [this](QWidget*, const QString&, const QString& suggested,
                                              const FileKind&) {
            suggestions_ << suggested;
            return nextFile_;
        };
        w.Dialogs().askToSaveChanges = [this](QWidget*, const QString& name, int unsaved) {
            ++questions_;
            askedFor_ = {name, unsaved};
            return unsavedChoice_;
        };
        w.Dialogs().askToReplaceMeasurements = [this](QWidget*, const QString& name, int inFile,
                                                      int now, bool leaving) {
            ++replaceQuestions_;
            replaceAskedFor_ = {name, inFile, now, leaving};
            return replaceChoice_;
        };
        w.Dialogs().askForSeed = [this](QWidget*, std::uint32_t) { return nextSeed_; };
        w.Dialogs().showProblem = [this](QWidget*, const QString& m) { problems_ << m; };
        w.resize(1100, 800);
        w.show();
        QApplication::processEvents();
        return w;
    }

    static void PressOnView(TForm1& f, int x, int y)
    {
        const QPoint at(x, y);
        QMouseEvent event(QEvent::MouseButtonPress, at, f.PaintBox1->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(f.PaintBox1, &event);
    }

    // A click with the mouse, which also gives the button the keyboard focus.
    static void ClickAsUser(QAbstractButton* button)
    {
        button->setFocus(Qt::MouseFocusReason);
        button->click();
    }

    // A lesson in the middle: sliders moved, five points measured, the fitting panel open
    // with the curve moved (or, without `fitting`, the marks and dots still in view).
    static void TeachALesson(TForm1& f, bool fitting = true)
    {
        f.Button9->click();
        f.ScrollBar1->SetPosition(-40);
        f.ScrollBar2->SetPosition(75);
        f.ScrollBar3->SetPosition(180);
        f.Button1->click();  // a disc of Σ0 = 1.8
        f.ScrollBar3->SetPosition(90);  // moved after the generation: the disc stays
        f.ScrollBar4->SetPosition(410);
        f.RadioButton2->click();
        for (const QPoint p : {QPoint(350, 300), QPoint(420, 260), QPoint(300, 120),
                               QPoint(80, 500), QPoint(560, 590)}) {
            PressOnView(f, p.x(), p.y());
        }
        if (!fitting) return;
        ClickAsUser(f.Button8);  // the focus moves to it, as with a mouse
        f.ScrollBar6->SetPosition(120);
        f.ScrollBar5->SetPosition(250);
        QApplication::processEvents();
    }

    // A lesson taught and saved as "gut.galaxie": the file's bytes, and the state and pixels
    // the window showed then, for the refusals that must leave both as they were.
    struct SavedLesson {
        QByteArray bytes;
        Session state;
        QImage picture;
    };
    void TeachAndSave(MainWindow& w, SavedLesson& saved)
    {
        TeachALesson(w.Form());
        nextFile_ = Path("gut.galaxie");
        ASSERT_TRUE(w.SaveSessionAs());
        saved = {Read(nextFile_), ToSession(w.Form().Now()), Picture(w)};
    }

    // The listed stars, where and how they are shown; entries beyond the count are leftovers.
    static bool SameStars(const GalaxyModel& a, const GalaxyModel& b)
    {
        const auto n = static_cast<std::size_t>(a.starCount);
        return a.starCount == b.starCount &&
               std::equal(&a.starTable[0], &a.starTable[0] + n, &b.starTable[0]) &&
               std::equal(&a.displayStars[0], &a.displayStars[0] + n, &b.displayStars[0]);
    }

    // What the layout shows, in the active window (only that one draws its focus frame).
    static QImage Picture(MainWindow& w)
    {
        w.activateWindow();
        QApplication::processEvents();
        return w.Form().grab().toImage();
    }

    QString Path(const char* name) const { return folder_.filePath(QString::fromUtf8(name)); }

    static QByteArray Read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::vector<std::unique_ptr<MainWindow>> windows_;
    QTemporaryDir folder_;
    QString nextFile_;
    std::optional<std::uint32_t> nextSeed_;
    UnsavedChoice unsavedChoice_ = UnsavedChoice::Cancel;
    int questions_ = 0;
    std::pair<QString, int> askedFor_;  // the last question's file name and unsaved count
    // "Messungen ersetzen?": how often, the last one's file, counts and whether it was asked
    // on leaving, and the answer to it.
    struct ReplaceQuestion {
        QString name;
        int inFile = 0;
        int now = 0;
        bool leaving = false;
        bool operator==(const ReplaceQuestion&) const = default;
    };
    int replaceQuestions_ = 0;
    ReplaceQuestion replaceAskedFor_;
    UnsavedChoice replaceChoice_ = UnsavedChoice::Cancel;
    QStringList suggestions_;
    QStringList problems_;
    QStringList errors_;
    ErrorSink previousSink_;
};

// Everything a session holds comes back, and the window looks exactly as it did: the disc
// regenerated star for star, every slider, the mode, the table, the marks, both charts' dots and
// the fitting panel. Tried from lessons in the measuring mode, with and without the fitting
// panel over the view, and from one in the 3D view.
TEST_F(SessionWindowTest, AnOpenedSessionShowsExactlyWhatWasSaved)
{
    const std::function<void(TForm1&)> lessons[] = {
        [](TForm1& f) { TeachALesson(f); },
        [](TForm1& f) { TeachALesson(f, false); },
        [](TForm1& f) {
            f.Button9->click();
            f.ScrollBar4->SetPosition(250);
            f.Button1->click();
            f.ScrollBar1->SetPosition(100);
            f.CheckBox2->click();  // the cube off
        },
    };
    for (const auto& lesson : lessons) {
        MainWindow& saved = NewWindow(4711);
        lesson(saved.Form());
        nextFile_ = Path("stunde.galaxie");
        ASSERT_TRUE(saved.SaveSessionAs());
        EXPECT_EQ(saved.SessionPath(), QFileInfo(nextFile_).absoluteFilePath());

        // Opened into a fresh window and into one in the middle of another lesson.
        for (const bool busy : {false, true}) {
            MainWindow& opened = NewWindow(99);  // another disc to begin with
            if (busy) TeachALesson(opened.Form());
            ASSERT_TRUE(opened.OpenSession(nextFile_)) << problems_.join(QLatin1Char('\n')).toStdString();
            TForm1& a = saved.Form();
            TForm1& b = opened.Form();
            EXPECT_TRUE(ToSession(b.Now()) == ToSession(a.Now()));
            EXPECT_TRUE(SameStars(b.Model(), a.Model()));
            EXPECT_EQ(!b.Now().measuring, !a.Now().measuring);
            EXPECT_EQ(b.Now().fittingPanelOpen, a.Now().fittingPanelOpen);
            EXPECT_EQ(b.Now().hintShown, a.Now().hintShown);
            EXPECT_EQ(b.View.cubeVisible, a.View.cubeVisible);
            for (int row = 1; row <= a.Measurements().count; ++row) {
                for (int col = 0; col < 4; ++col) {
                    EXPECT_EQ(b.StringGrid1->Cell(col, row), a.StringGrid1->Cell(col, row));
                }
            }
            EXPECT_TRUE(Picture(opened) == Picture(saved)) << busy;
            if (busy) {
                // The way back to the 3D view shows the same render too.
                a.RadioButton1->click();
                b.RadioButton1->click();
                EXPECT_TRUE(Picture(opened) == Picture(saved));
            }
        }
        windows_.clear();
    }
    EXPECT_TRUE(problems_.isEmpty());
}

// "Galaxie → Startwert …" gives every machine the same disc for the same number, the disc
// "--seed" starts with; "Neu berechnen" makes a new one with a seed of its own.
TEST_F(SessionWindowTest, TheSeedMenuRegeneratesTheDiscOfThatSeed)
{
    MainWindow& w = NewWindow(4711);
    MainWindow& fresh = NewWindow(2026);
    nextSeed_ = 2026;
    w.Actions().chooseSeed->trigger();
    EXPECT_EQ(w.Form().Now().disc.seed, 2026u);
    EXPECT_TRUE(SameStars(w.Form().Model(), fresh.Form().Model()));

    nextSeed_.reset();  // cancelled
    w.Actions().chooseSeed->trigger();
    EXPECT_EQ(w.Form().Now().disc.seed, 2026u);

    w.Actions().regenerate->trigger();
    EXPECT_NE(w.Form().Now().disc.seed, 2026u);
    EXPECT_FALSE(SameStars(w.Form().Model(), fresh.Form().Model()));
}

TEST_F(SessionWindowTest, MenusCarryTheirTextsAndShortcutsAndActOnlyWhereTheyCan)
{
    MainWindow& w = NewWindow(4711);
    QStringList titles;
    for (QAction* menu : w.menuBar()->actions()) titles << menu->text().remove(QLatin1Char('&'));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Datei"), QStringLiteral("Bearbeiten"),
                                   QStringLiteral("Galaxie"),
                                   QStringLiteral("Ansicht"), QStringLiteral("Auswertung"),
                                   QStringLiteral("Hilfe")}));

    const MenuActions& a = w.Actions();
    struct Row {
        QAction* action;
        const char* text;
        QKeySequence shortcut;
    };
    for (const Row& r : {Row{a.openSession, "Sitzung öffnen …", QKeySequence(Qt::CTRL | Qt::Key_O)},
                         Row{a.saveSession, "Sitzung speichern", QKeySequence(Qt::CTRL | Qt::Key_S)},
                         Row{a.saveSessionAs, "Sitzung speichern unter …", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                         Row{a.exportMeasurements, "Messwerte exportieren (CSV) …", QKeySequence()},
                         Row{a.saveChart, "Diagramm speichern (PNG) …", QKeySequence()},
                         Row{a.quit, "Beenden", QKeySequence(Qt::CTRL | Qt::Key_Q)},
                         Row{a.regenerate, "Neu berechnen", QKeySequence(Qt::Key_F5)},
                         Row{a.chooseSeed, "Startwert …", QKeySequence()},
                         Row{a.zoomSteps[0], "100 %", QKeySequence()},
                         Row{a.zoomSteps[1], "125 %", QKeySequence()},
                         Row{a.zoomSteps[2], "150 %", QKeySequence()},
                         Row{a.zoomSteps[3], "200 %", QKeySequence()},
                         Row{a.zoomSteps[4], "250 %", QKeySequence()},
                         Row{a.zoomSteps[5], "300 %", QKeySequence()},
                         Row{a.zoomAutomatic, "Automatisch", QKeySequence()},
                         Row{a.fitCurve, "Kurve automatisch anpassen", QKeySequence()},
                         Row{a.compare, "Vergleich mit beobachteten Galaxien …", QKeySequence()},
                         Row{a.info, "Info", QKeySequence(Qt::Key_F1)},
                         Row{a.about, "Über Galaxie-Rotation", QKeySequence()}}) {
        EXPECT_EQ(r.action->text().remove(QLatin1Char('&')), QString::fromUtf8(r.text));
        EXPECT_EQ(r.action->shortcut(), r.shortcut) << r.text;
    }

    TForm1& f = w.Form();
    EXPECT_FALSE(a.exportMeasurements->isEnabled());
    EXPECT_FALSE(a.saveChart->isEnabled());
    f.Button9->click();
    f.RadioButton2->click();
    PressOnView(f, 400, 300);
    EXPECT_TRUE(a.exportMeasurements->isEnabled());
    EXPECT_FALSE(a.saveChart->isEnabled());
    f.Button8->click();
    EXPECT_TRUE(a.saveChart->isEnabled());
    f.Button7->click();  // clear
    EXPECT_FALSE(a.exportMeasurements->isEnabled());
    EXPECT_FALSE(a.saveChart->isEnabled());

    a.info->trigger();
    EXPECT_TRUE(f.Panel2->isVisible());
    a.quit->trigger();
    EXPECT_FALSE(w.isVisible());
}

// The exported files are what the window holds: the CSV of the log in the user's format, the
// PNG pixel for pixel the picture "Clipboard" copies. The dialogs start in the documents with
// a dated name.
TEST_F(SessionWindowTest, CsvAndPngHoldTheLogAndTheClipboardPicture)
{
    MainWindow& w = NewWindow(4711);
    TForm1& f = w.Form();
    TeachALesson(f);
    nextFile_ = Path("messwerte.csv");
    ASSERT_TRUE(w.ExportMeasurements());
    EXPECT_EQ(Read(nextFile_), QByteArray::fromStdString(MeasurementCsv(f.Measurements().Valid(), ',')));
    EXPECT_TRUE(Read(nextFile_).startsWith("\xEF\xBB\xBFNr;"));

    nextFile_ = Path("diagramm.png");
    ASSERT_TRUE(w.SaveChartPicture());
    f.Button10->click();
    const QImage clipboard = f.ClipboardImage.Image().convertToFormat(QImage::Format_RGB32);
    const QImage png = QImage(nextFile_).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(png.size(), QSize(604, 458));
    EXPECT_TRUE(png == clipboard);

    const QString today = QDate::currentDate().toString(Qt::ISODate);
    ASSERT_EQ(suggestions_.size(), 2);
    EXPECT_TRUE(suggestions_[0].endsWith(QStringLiteral("/Messwerte-%1.csv").arg(today)));
    EXPECT_TRUE(suggestions_[1].endsWith(QStringLiteral("/Diagramm-%1.png").arg(today)));
}

// A save that cannot be written says so, names the file, and keeps the window, its log and the
// file already there as they were.
TEST_F(SessionWindowTest, AFailedSaveKeepsEverythingAndSaysWhy)
{
    MainWindow& w = NewWindow(4711);
    TeachALesson(w.Form());
    const Session before = ToSession(w.Form().Now());
    nextFile_ = Path("fehlt/stunde.galaxie");
    EXPECT_FALSE(w.SaveSessionAs());
    ASSERT_EQ(problems_.size(), 1);
    EXPECT_TRUE(problems_[0].contains(QStringLiteral("stunde.galaxie"))) << problems_[0].toStdString();
    EXPECT_TRUE(w.SessionPath().isEmpty());
    EXPECT_TRUE(ToSession(w.Form().Now()) == before);
    EXPECT_FALSE(QFile::exists(nextFile_));
}

// Closing, "ENDE" and opening another session ask whenever measurements are in no file, also
// in a lesson never saved, and say how many; "Abbrechen" keeps the window, "Speichern" saves
// first (asking for a name when there is no file), "Verwerfen" leaves the file as it was.
TEST_F(SessionWindowTest, MeasurementsInNoFileAreAskedForBeforeTheyAreLost)
{
    {
        MainWindow& w = NewWindow(4711);
        w.Form().Button9->click();
        w.Form().RadioButton2->click();
        w.Form().Button2->click();  // "ENDE" without measurements: nothing to lose
        EXPECT_EQ(questions_, 0);
        EXPECT_FALSE(w.isVisible());
    }
    {
        MainWindow& w = NewWindow(4711);
        TeachALesson(w.Form());
        unsavedChoice_ = UnsavedChoice::Cancel;
        w.Form().Button2->click();  // never saved, five measurements
        EXPECT_EQ(questions_, 1);
        EXPECT_EQ(askedFor_, (std::pair<QString, int>{QString(), 5}));
        EXPECT_TRUE(w.isVisible());
        unsavedChoice_ = UnsavedChoice::Save;  // asks for a name, then closes
        nextFile_ = Path("erste.galaxie");
        w.Actions().quit->trigger();
        EXPECT_EQ(questions_, 2);
        EXPECT_FALSE(w.isVisible());
        ASSERT_TRUE(std::holds_alternative<Session>(ReadSessionFile(nextFile_)));
        EXPECT_EQ(std::get<Session>(ReadSessionFile(nextFile_)).measurements.size(), 5u);
        questions_ = 0;
    }
    MainWindow& w = NewWindow(4711);
    TForm1& f = w.Form();
    ASSERT_TRUE(w.OpenSession(Path("erste.galaxie")));
    const QByteArray kept = Read(Path("erste.galaxie"));
    w.close();  // nothing new since the opening
    EXPECT_EQ(questions_, 0);
    w.show();

    // The lesson that lost its measurements: the mode switch empties the table, two new ones,
    // and "Speichern" would overwrite five with two: the question says so with both counts.
    f.RadioButton1->click();
    f.RadioButton2->click();
    PressOnView(f, 200, 200);
    PressOnView(f, 250, 210);
    replaceChoice_ = UnsavedChoice::Cancel;
    f.Button2->click();
    EXPECT_EQ(questions_, 0);
    EXPECT_EQ(replaceQuestions_, 1);
    EXPECT_EQ(replaceAskedFor_, (ReplaceQuestion{QStringLiteral("erste.galaxie"), 5, 2, true}));
    EXPECT_TRUE(w.isVisible());
    w.Actions().openSession->trigger();  // cancelled too: nothing opened
    EXPECT_EQ(replaceQuestions_, 2);
    EXPECT_EQ(f.Measurements().count, 2);
    replaceChoice_ = UnsavedChoice::Discard;
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Read(Path("erste.galaxie")), kept);
    replaceQuestions_ = 0;

    // Measurements after the saved ones: only the new ones are counted.
    w.show();
    ASSERT_TRUE(w.OpenSession(Path("erste.galaxie")));
    PressOnView(f, 260, 220);
    unsavedChoice_ = UnsavedChoice::Save;
    w.close();
    EXPECT_EQ(askedFor_.second, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(std::get<Session>(ReadSessionFile(Path("erste.galaxie"))).measurements.size(), 6u);
}

// A question as expected: the German rows with the file's name as German quotes it; where a row
// writes %1, the name quoted as every message quotes a value from outside in the run's language.
QString Expected(const char* text, const QString& file)
{
    const QString pattern = QString::fromUtf8(text);
    return pattern.contains(QStringLiteral("%1")) ? pattern.arg(QuotedText(file)) : pattern;
}

TEST(ReplacedMeasurementsQuestion, NamesBothCountsInWords)
{
    const struct {
        Language language;
        int inFile;
        int now;
        const char* text;
    } cases[] = {
        {Language::German, 20, 3, "In „stunde1.galaxie“ stehen 20 Messungen; gespeichert würden die 3 jetzigen."},
        {Language::German, 1, 0, "In „stunde1.galaxie“ steht 1 Messung; gespeichert würde keine."},
        {Language::German, 2, 1, "In „stunde1.galaxie“ stehen 2 Messungen; gespeichert würde die 1 jetzige."},
        {Language::English, 20, 3, "%1 holds 20 measurements; the 3 there are now would be saved."},
        {Language::English, 1, 0, "%1 holds 1 measurement; none would be saved."},
        {Language::English, 2, 1, "%1 holds 2 measurements; the 1 there is now would be saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ProgramLanguage language(c.language, QLocale(c.language == Language::German ? "de_DE" : "en_GB"));
        EXPECT_EQ(ReplacedMeasurementsQuestion(QStringLiteral("stunde1.galaxie"), c.inFile, c.now),
                  Expected(c.text, QStringLiteral("stunde1.galaxie")));
    }
    // A name with a placeholder of its own stays as it is.
    EXPECT_EQ(ReplacedMeasurementsQuestion(QStringLiteral("%2.galaxie"), 4, 2),
              QStringLiteral("In „%2.galaxie“ stehen 4 Messungen; gespeichert würden die 2 jetzigen."));
}

// The question before unsaved measurements are lost: what would be lost, in words, and where
// it would be saved.
TEST(UnsavedMeasurementsQuestion, SaysWhatWouldBeLostAndWhere)
{
    const struct {
        Language language;
        const char* file;
        int unsaved;
        const char* text;
    } cases[] = {
        {Language::German, "", 0, "Die Änderungen sind noch nicht gespeichert. Sollen sie gespeichert werden?"},
        {Language::German, "a.galaxie", 0,
         "Die Änderungen an „a.galaxie“ sind noch nicht gespeichert. Sollen sie gespeichert werden?"},
        {Language::German, "", 1,
         "1 Messung ist noch in keiner Datei gespeichert und ginge verloren. Soll sie gespeichert werden?"},
        {Language::German, "a.galaxie", 3,
         "3 Messungen sind noch in keiner Datei gespeichert und gingen verloren. Sollen sie in "
         "„a.galaxie“ gespeichert werden?"},
        {Language::English, "", 0, "The changes are not saved yet. Do you want to save them?"},
        {Language::English, "a.galaxie", 0,
         "The changes to %1 are not saved yet. Do you want to save them?"},
        {Language::English, "", 1,
         "1 measurement is not saved in any file yet and would be lost. Do you want to save it?"},
        {Language::English, "a.galaxie", 3,
         "3 measurements are not saved in any file yet and would be lost. Do you want to save "
         "them in %1?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ProgramLanguage language(c.language, QLocale(c.language == Language::German ? "de_DE" : "en_GB"));
        EXPECT_EQ(UnsavedMeasurementsQuestion(QString::fromUtf8(c.file), c.unsaved),
                  Expected(c.text, QString::fromUtf8(c.file)));
    }
}

// A save that would leave fewer measurements in a file than it holds asks first, on ENDE as
// on "Speichern", and the file stays as it is unless "Speichern" is the answer.
TEST_F(SessionWindowTest, ASaveThatWouldShrinkAFileSaysWhatItReplaces)
{
    MainWindow& w = NewWindow(4711);
    TForm1& f = w.Form();
    TeachALesson(f, false);
    nextFile_ = Path("stunde1.galaxie");
    ASSERT_TRUE(w.SaveSessionAs());
    const QByteArray five = Read(nextFile_);
    f.Button7->click();  // "Mess- punkte und Tabelle löschen"
    for (const QPoint p : {QPoint(200, 200), QPoint(250, 210), QPoint(330, 420)}) {
        PressOnView(f, p.x(), p.y());
    }
    const ReplaceQuestion expected{QStringLiteral("stunde1.galaxie"), 5, 3, true};

    replaceChoice_ = UnsavedChoice::Cancel;
    f.Button2->click();
    EXPECT_EQ(replaceQuestions_, 1);
    EXPECT_EQ(replaceAskedFor_, expected);
    EXPECT_EQ(questions_, 0) << "one question, not two";
    EXPECT_TRUE(w.isVisible());
    w.Actions().saveSession->trigger();
    EXPECT_EQ(replaceQuestions_, 2);
    EXPECT_EQ(replaceAskedFor_, (ReplaceQuestion{expected.name, 5, 3, false}));
    EXPECT_EQ(Read(Path("stunde1.galaxie")), five) << "nothing written after „Abbrechen“";

    // "Speichern unter …": a new file, the old one as it was.
    replaceChoice_ = UnsavedChoice::SaveAs;
    nextFile_ = Path("stunde1-neu.galaxie");
    w.Actions().saveSession->trigger();
    EXPECT_EQ(Read(Path("stunde1.galaxie")), five);
    ASSERT_TRUE(std::holds_alternative<Session>(ReadSessionFile(nextFile_)));
    EXPECT_EQ(std::get<Session>(ReadSessionFile(nextFile_)).measurements.size(), 3u);
    EXPECT_EQ(w.SessionPath(), QFileInfo(nextFile_).absoluteFilePath());
    EXPECT_FALSE(w.isWindowModified());
    f.Button2->click();  // saved: closes at once
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(replaceQuestions_, 3);

    // "Speichern" on ENDE writes the fewer measurements, as asked for.
    w.show();
    ASSERT_TRUE(w.OpenSession(Path("stunde1.galaxie")));
    f.Button7->click();
    PressOnView(f, 200, 200);
    replaceChoice_ = UnsavedChoice::Save;
    f.Button2->click();
    EXPECT_EQ(replaceAskedFor_, (ReplaceQuestion{expected.name, 5, 1, true}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(std::get<Session>(ReadSessionFile(Path("stunde1.galaxie"))).measurements.size(), 1u);
}

// "*" means one thing: what marks the title is asked for on leaving and written by
// "Speichern", a fitting slider and the comparison's choice as much as a measurement. A lesson
// never saved without measurements still closes at once.
TEST_F(SessionWindowTest, WhatMarksTheTitleIsAskedForAndSaved)
{
    MainWindow& w = NewWindow(4711);
    TForm1& f = w.Form();
    TeachALesson(f);
    nextFile_ = Path("andere.galaxie");
    ASSERT_TRUE(w.SaveSessionAs());
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the fitting slider", [&] { f.ScrollBar6->SetPosition(77); }},
        {"the comparison's choice", [&] {
             ComparisonChoice kepler = f.Comparison();
             kepler.kepler = !kepler.kepler;
             f.SetComparison(kepler);
         }},
        {"the main info box", [&] { f.Button6->click(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_TRUE(w.isWindowModified());
        questions_ = 0;
        unsavedChoice_ = UnsavedChoice::Cancel;
        f.Button2->click();
        EXPECT_EQ(questions_, 1);
        EXPECT_EQ(askedFor_, (std::pair<QString, int>{QStringLiteral("andere.galaxie"), 0}));
        EXPECT_TRUE(w.isVisible());
        unsavedChoice_ = UnsavedChoice::Save;
        f.Button2->click();
        EXPECT_FALSE(w.isVisible());
        const std::variant<Session, QString> read = ReadSessionFile(nextFile_);
        ASSERT_TRUE(std::holds_alternative<Session>(read));
        EXPECT_TRUE(std::get<Session>(read) == ToSession(f.Now())) << "written by „Speichern“";
        w.show();
        QApplication::processEvents();
    }
    // What the file does not keep (the density info box) neither marks the title nor asks.
    f.Button4->click();
    EXPECT_FALSE(w.isWindowModified());
    questions_ = 0;
    f.Button2->click();
    EXPECT_EQ(questions_, 0);
    EXPECT_FALSE(w.isVisible());

    MainWindow& fresh = NewWindow(4712);
    fresh.Form().Button9->click();
    fresh.Form().ScrollBar6->SetPosition(77);
    fresh.Form().RadioButton2->click();
    fresh.Form().Button2->click();
    EXPECT_EQ(questions_, 0) << "never saved, nothing measured: nothing to lose";
    EXPECT_FALSE(fresh.isVisible());
}

// A file that is not a valid session is refused with a message naming it, and the window
// stays exactly as it was: state, pixels and the session it keeps.
TEST_F(SessionWindowTest, ABadFileIsRefusedAndTheWindowStaysAsItWas)
{
    MainWindow& w = NewWindow(4711);
    SavedLesson saved;
    ASSERT_NO_FATAL_FAILURE(TeachAndSave(w, saved));
    const QByteArray& good = saved.bytes;
    const Session& state = saved.state;
    const QImage& picture = saved.picture;

    struct Bad {
        const char* name;
        QByteArray bytes;
    };
    QByteArray newer = good;
    newer.replace("\"version\": 2", "\"version\": 3");
    ASSERT_NE(newer, good);
    for (const Bad& bad : {Bad{"leer.galaxie", QByteArray()}, Bad{"abgeschnitten.galaxie", good.left(good.size() / 2)},
                           Bad{"neuer.galaxie", newer}, Bad{"bild.galaxie", QByteArray("\x89PNG\r\n\x1a\n", 8)}}) {
        const QString path = Path(bad.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bad.bytes);
        file.close();
        problems_.clear();
        EXPECT_FALSE(w.OpenSession(path)) << bad.name;
        ASSERT_EQ(problems_.size(), 1) << bad.name;
        EXPECT_TRUE(problems_[0].contains(QString::fromUtf8(bad.name))) << problems_[0].toStdString();
        EXPECT_TRUE(ToSession(w.Form().Now()) == state) << bad.name;
        EXPECT_TRUE(Picture(w) == picture) << bad.name;
        EXPECT_EQ(w.SessionPath(), QFileInfo(nextFile_).absoluteFilePath());
    }
}

// What the real message box makes of a session that quotes markup, 20,000 lines or 900 kB in its
// "format": the markup as characters and no picture loaded, a box of a few lines laid out at
// once, and the window as it was.
TEST_F(SessionWindowTest, ARefusalShowsTheFilesTextPlainAndShort)
{
    MainWindow& w = NewWindow(4711);
    SavedLesson saved;
    ASSERT_NO_FATAL_FAILURE(TeachAndSave(w, saved));
    const QByteArray& good = saved.bytes;
    const Session& state = saved.state;
    const QImage& picture = saved.picture;
    // The real message box, as the program shows it.
    w.Dialogs().showProblem = StandardDialogs().showProblem;
    // A picture the markup points at, there to be loaded were the text taken as rich text.
    QImage dot(16, 16, QImage::Format_RGB32);
    dot.fill(Qt::red);
    ASSERT_TRUE(dot.save(Path("bild.png")));

    QString lines;
    for (int i = 0; i < 20000; ++i) lines += QStringLiteral("Zeile\n");
    struct Case {
        const char* name;
        QString format;
        QString shown;  // what the message must show of it
    };
    const std::vector<Case> cases{
        {"html.galaxie",
         QStringLiteral("<b>fett</b><img src=\"%1\"><a href=\"x\">link</a>").arg(Path("bild.png")),
         QStringLiteral("„<b>fett</b><img src=\"")},
        {"zeilen.galaxie", lines, QStringLiteral("„Zeile[U+000A]Zeile[U+000A]")},
        {"gross.galaxie", QString(900'000, QLatin1Char('x')),
         QStringLiteral("„") + QString(60, QLatin1Char('x')) + QStringLiteral("…“")},
    };
    const int quarterScreen = QApplication::primaryScreen()->availableGeometry().height() / 4;
    for (const Case& c : cases) {
        QJsonObject root = QJsonDocument::fromJson(good).object();
        root[QStringLiteral("format")] = c.format;
        const QString path = Path(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(root).toJson());
        file.close();

        struct Seen {
            bool found = false;
            Qt::TextFormat format = Qt::AutoText;
            QString text;
            bool pixmap = true;
            int images = -1;
            int height = 0;
        } seen;
        // Looks at the box once it is up (inside its exec()), then closes it.
        QTimer look;
        look.setInterval(5);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) return;
            seen.found = true;
            seen.format = box->textFormat();
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label != nullptr) {
                seen.text = label->text();
                seen.pixmap = !label->pixmap().isNull();
            }
            // Rich text becomes a QTextDocument with an image in it, which loads the picture it
            // names; plain text (a selectable label also has a document) holds characters only.
            seen.images = 0;
            for (const QTextDocument* document : box->findChildren<QTextDocument*>()) {
                for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                    for (auto it = block.begin(); !it.atEnd(); ++it) {
                        if (it.fragment().charFormat().isImageFormat()) ++seen.images;
                    }
                }
            }
            seen.height = box->frameGeometry().height();
            look.stop();
            box->done(QMessageBox::Ok);
        });
        look.start();
        EXPECT_FALSE(w.OpenSession(path)) << c.name;
        look.stop();

        ASSERT_TRUE(seen.found) << c.name << ": no message box";
        EXPECT_EQ(seen.format, Qt::PlainText) << c.name;
        EXPECT_TRUE(seen.text.startsWith(QStringLiteral("Die Sitzung „%1“ kann nicht geöffnet "
                                                        "werden: Die Datei ist keine Sitzung "
                                                        "dieses Programms (Format ")
                                             .arg(QString::fromUtf8(c.name))))
            << c.name << ": " << seen.text.toStdString();
        EXPECT_TRUE(seen.text.contains(c.shown)) << c.name << ": " << seen.text.toStdString();
        EXPECT_FALSE(seen.text.contains(QLatin1Char('\n'))) << c.name;
        EXPECT_LT(seen.text.size(), 250) << c.name;
        EXPECT_FALSE(seen.pixmap) << c.name;
        EXPECT_EQ(seen.images, 0) << c.name;
        EXPECT_GT(seen.height, 0) << c.name;
        EXPECT_LE(seen.height, quarterScreen) << c.name;
        EXPECT_TRUE(ToSession(w.Form().Now()) == state) << c.name;
        EXPECT_TRUE(Picture(w) == picture) << c.name;
    }
}

#if !defined(_WIN32)
namespace tf = testing_files;
using namespace std::chrono_literals;

// Whatever the user picks that is not a regular file is refused at once with its own reason
// (a named pipe is given a second, then freed and the test failed), and the window stays as
// it was.
TEST_F(SessionWindowTest, AnythingButARegularFileIsRefusedAtOnceWithItsReason)
{
    // Reachable for the unprivileged child below.
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther |
                                              QFile::ReadGroup | QFile::ExeGroup);
    MainWindow& w = NewWindow(4711);
    SavedLesson saved;
    ASSERT_NO_FATAL_FAILURE(TeachAndSave(w, saved));
    const Session& state = saved.state;
    const QImage& picture = saved.picture;
    ASSERT_TRUE(tf::MakePipe(Path("pipe.galaxie")));
    ASSERT_TRUE(tf::MakeSocket(Path("socket.galaxie")));
    ASSERT_TRUE(tf::MakeLinkLoop(Path("schleife.galaxie")));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ordner.galaxie")));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("gesperrt")));
    ASSERT_TRUE(QFile::copy(Path("gut.galaxie"), Path("gesperrt/stunde.galaxie")));
    ASSERT_TRUE(QFile::setPermissions(Path("gesperrt"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    struct Case {
        QString path;
        QString message;
        bool unprivileged = false;
    };
    const QString cannot = QStringLiteral(" kann nicht geöffnet werden: ");
    const std::vector<Case> cases{
        {Path("pipe.galaxie"), QStringLiteral("Die Sitzung „pipe.galaxie“") + cannot +
                                   QStringLiteral("Das ist eine benannte Pipe (FIFO), keine Datei.")},
        {Path("ordner.galaxie"), QStringLiteral("Die Sitzung „ordner.galaxie“") + cannot +
                                     QStringLiteral("Das ist ein Ordner, keine Datei.")},
        {Path("socket.galaxie"), QStringLiteral("Die Sitzung „socket.galaxie“") + cannot +
                                     QStringLiteral("Das ist ein Socket, keine Datei.")},
        {QStringLiteral("/dev/zero"), QStringLiteral("Die Sitzung „zero“") + cannot +
                                          QStringLiteral("Das ist ein Gerät, keine Datei.")},
        {Path("schleife.galaxie"),
         QStringLiteral("Die Sitzung „schleife.galaxie“") + cannot +
             QStringLiteral("Die symbolischen Verknüpfungen auf dem Weg zur Datei bilden eine "
                            "Schleife.")},
        {folder_.filePath(QString(300, QLatin1Char('a'))),
         QStringLiteral("Die Sitzung „") + QString(60, QLatin1Char('a')) + QStringLiteral("…“") +
             cannot + QStringLiteral("Der Name ist zu lang für das Dateisystem.")},
        {Path("gut.galaxie/"), QStringLiteral("Die Sitzung „gut.galaxie/“") + cannot +
                                   QStringLiteral("Ein Teil des Pfades ist kein Ordner.")},
        {Path("gesperrt/stunde.galaxie"),
         QStringLiteral("Die Sitzung „stunde.galaxie“") + cannot +
             QStringLiteral("keine Berechtigung, einen Ordner auf dem Weg zur Datei zu öffnen."),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        problems_.clear();
        nextFile_ = c.path;
        if (c.unprivileged) {
            // Root enters every folder: the open runs in a child as the user nobody.
            const auto report = tf::InChild(
                [&] { return tf::WithoutPrivileges(folder_.path()); },
                [&] {
                    w.Actions().openSession->trigger();
                    return (problems_.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                            (ToSession(w.Form().Now()) == state ? QStringLiteral("unverändert")
                                                                : QStringLiteral("verändert")))
                        .toStdString();
                });
            if (!report) {
                ADD_FAILURE() << "no unprivileged user to open as";
                continue;
            }
            EXPECT_EQ(*report, (c.message + QStringLiteral("\nunverändert")).toStdString());
            continue;
        }
        {
            tf::PipeWatch watch(c.path);
            w.Actions().openSession->trigger();
            EXPECT_FALSE(watch.Fired()) << "the open waited for a writer";
        }
        ASSERT_EQ(problems_.size(), 1);
        EXPECT_EQ(problems_[0].toStdString(), c.message.toStdString());
        EXPECT_TRUE(ToSession(w.Form().Now()) == state);
        EXPECT_TRUE(Picture(w) == picture);
        EXPECT_EQ(w.SessionPath(), QFileInfo(Path("gut.galaxie")).absoluteFilePath());
    }
}

// Under a file size limit (ulimit -f) a save beyond it fails with the message of a full disc,
// and the window and its measurements stay: the program's own start-up setup keeps SIGXFSZ
// from ending it. The test leaves the signal as it is; the child runs that setup and the save.
TEST_F(SessionWindowTest, ASaveBeyondTheFileSizeLimitFailsWithAMessageAndTheProgramLives)
{
    MainWindow& w = NewWindow(4711);
    TeachALesson(w.Form());
    const Session state = ToSession(w.Form().Now());
    const QString path = Path("stunde.galaxie");
    ASSERT_GT(SessionJson(state).size(), 1000);
    const auto report = tf::InChild(
        [] {
            LetWritesBeyondTheSizeLimitFail();
            const rlimit limit{1000, 1000};
            return setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [&] {
            const bool saved = w.SaveSessionTo(path);
            return (QString(saved ? QStringLiteral("gespeichert") : QStringLiteral("nicht gespeichert")) +
                    QLatin1Char('\n') + problems_.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                    (ToSession(w.Form().Now()) == state ? QStringLiteral("unverändert")
                                                        : QStringLiteral("verändert")) +
                    QLatin1Char('\n') + (w.SessionPath().isEmpty() ? QStringLiteral("ohne Sitzung")
                                                                   : w.SessionPath()))
                .toStdString();
        });
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(*report, "nicht gespeichert\n"
                       "Die Datei „stunde.galaxie“ konnte nicht gespeichert werden: der "
                       "Datenträger ist voll oder die Datei zu groß.\n"
                       "unverändert\n"
                       "ohne Sitzung");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

#endif

// Damaged copies of a real session: every one either opens completely, showing what the file
// holds, or is refused and leaves the window untouched.
TEST_F(SessionWindowTest, EveryDamagedSessionOpensWhollyOrChangesNothing)
{
#ifdef GALAXY_SANITIZED_BUILD
    constexpr int kMutations = 40;
#else
    constexpr int kMutations = 300;
#endif
    MainWindow& w = NewWindow(4711);
    TeachALesson(w.Form());
    nextFile_ = Path("gut.galaxie");
    ASSERT_TRUE(w.SaveSessionAs());
    const QByteArray good = Read(nextFile_);
    std::mt19937 rng(20261216);
    int opened = 0;
    for (int i = 0; i < kMutations; ++i) {
        QByteArray bytes = good;
        const auto at = [&](qsizetype n) { return static_cast<qsizetype>(rng() % static_cast<unsigned>(n)); };
        switch (i % 3) {
        case 0: bytes[at(bytes.size())] = static_cast<char>(rng() & 0xFF); break;
        case 1: bytes.truncate(at(bytes.size())); break;
        case 2: {
            const qsizetype from = at(bytes.size());
            bytes.insert(from, bytes.mid(from, 1 + at(40)));
            break;
        }
        }
        const QString path = Path("beschaedigt.galaxie");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const Session before = ToSession(w.Form().Now());
        const QImage picture = Picture(w);
        problems_.clear();
        if (w.OpenSession(path)) {
            ++opened;
            const std::variant<Session, QString> read = SessionFromJson(bytes);
            ASSERT_TRUE(std::holds_alternative<Session>(read)) << i;
            EXPECT_TRUE(ToSession(w.Form().Now()) == std::get<Session>(read)) << i;
            EXPECT_TRUE(problems_.isEmpty());
        } else {
            ASSERT_EQ(problems_.size(), 1) << i;
            EXPECT_TRUE(ToSession(w.Form().Now()) == before) << i;
            EXPECT_TRUE(Picture(w) == picture) << i;
        }
    }
    EXPECT_GT(opened, 0);  // the harmless damage (spaces, a dropped line end) still opens
    EXPECT_LT(opened, kMutations);
}

} // namespace
} // namespace galaxy
