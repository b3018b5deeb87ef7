// A whole lesson in English: the main window through the 3D view, measuring, the fitting panel
// and the automatic fit, the infos, the comparison with an observed galaxy, every menu and the
// messages the lesson can bring up; every text shown on the way is gathered and none may be
// German. The same walk in German must find German, so the detector is seen to work; and the
// window's pictures must be the English ones the build baked.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <iterator>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include "assets/baked_pictures.h"
#include "tests/shown_texts.h"
#include "ui/comparison_window.h"
#include "ui/form1.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "widgets/canvas.h"
#include "widgets/error_report.h"
#include "widgets/surfaces.h"

namespace galaxy {
namespace {

const QString kTranslationFile =
    QStringLiteral(GALAXY_SOURCE_DIR "/translations/galaxy-rotation_en.ts");

// Presses from near the centre to the disc's edge, as a class would measure.
const QPoint kPresses[] = {{320, 300}, {350, 300}, {380, 300}, {410, 300}, {440, 300},
                           {470, 300}, {500, 300}, {300, 250}, {300, 200}, {300, 150}};

class LessonWalk {
public:
    explicit LessonWalk(Language language)
        : language_(language, QLocale(language == Language::English ? QStringLiteral("en_GB")
                                                                    : QStringLiteral("de_DE")))
    {
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
    }
    ~LessonWalk()
    {
        window_.reset();
        SetErrorSink(previousSink_);
    }

    // The lesson, step by step, gathering what each step shows. The messages are Qt's own
    // dialogs, as the program shows them; each is read and closed as soon as it is up.
    void Walk()
    {
        window_ = std::make_unique<MainWindow>(4711);
        window_->resize(1300, 900);
        window_->show();
        window_->activateWindow();
        QApplication::processEvents();
        RecordCanvasTexts();
        Look();  // the start, with the info box

        F().Button9->click();  // the info box closed
        Look();
        F().RadioButton1->click();  // the 3D view
        Look();
        F().RadioButton2->click();  // measuring
        for (const QPoint& p : kPresses) Press(p);
        EXPECT_EQ(F().Measurements().count, static_cast<int>(std::size(kPresses)));
        Look();
        F().Button4->click();  // the density info
        Look();
        F().Button5->click();
        F().Button6->click();  // the main info
        Look();
        F().Button9->click();

        F().Button8->click();  // the fitting panel
        EXPECT_TRUE(F().Panel4->isVisible());
        F().ScrollBar6->SetPosition(F().ScrollBar6->Position() + 20);
        Look();
        WithMessages([&] { window_->FitCurveAutomatically(); });
        Look();

        window_->Actions().compare->trigger();
        QApplication::processEvents();
        if (ComparisonWindow* comparison = window_->Comparison()) {
            QTreeWidget* list = comparison->Galaxies;
            // The catalogue's names and Hubble types ("Im", "Sc") are the same in every
            // language; the first entry ("none") is a word.
            for (int i = 1; i < list->topLevelItemCount(); ++i) {
                german_.AddName(list->topLevelItem(i)->text(0));
                german_.AddName(list->topLevelItem(i)->text(1));
            }
            if (list->topLevelItemCount() > 1) list->setCurrentItem(list->topLevelItem(1));
            QApplication::processEvents();
            RecordCanvasTexts();
            Look();
        } else {
            ADD_FAILURE() << "no comparison window";
        }

        // The messages of the menus: about, the seed, a file refused, the question on leaving.
        WithMessages([&] { window_->Actions().about->trigger(); });
        WithMessages([&] { window_->Actions().chooseSeed->trigger(); });
        WithMessages([&] { window_->Actions().measuringHelp->trigger(); });
        // The guide, the mystery galaxy and the worksheets: windows and dialogs of their own.
        // (The teacher's guide is a PDF handed to the desktop's viewer: not this program's
        // window, and no test's business to open.)
        for (QAction* action : {window_->Actions().guide, window_->Actions().riddle,
                                window_->Actions().worksheets}) {
            WithMessages([&] { action->trigger(); });
        }
        QApplication::processEvents();
        Look();
        const QTemporaryDir folder;
        const QString refused = folder.filePath(QStringLiteral("lesson.galaxie"));
        {
            QFile file(refused);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("no lesson");
        }
        WithMessages([&] { window_->ConfirmLeavingSession(); });
        // The question was read above; now the lesson may go, so the refusal shows.
        window_->Dialogs().askToSaveChanges = [](QWidget*, const QString&, int) {
            return UnsavedChoice::Discard;
        };
        WithMessages([&] { window_->OpenSession(refused); });
        Look();
    }

    const ShownTexts& Shown() const { return shown_; }
    const GermanWords& German() const { return german_; }
    bool LoadWords()
    {
        if (!german_.Load(kTranslationFile)) return false;
        // The English guides are English sources of their own, not translations in the file.
        const QDir guides(QStringLiteral(GALAXY_SOURCE_DIR "/docs/guide"));
        for (const QString& name : guides.entryList({QStringLiteral("*.en.md")}, QDir::Files)) {
            QFile guide(guides.filePath(name));
            if (!guide.open(QIODevice::ReadOnly)) return false;
            german_.AddEnglish(QString::fromUtf8(guide.readAll()));
        }
        // The language menu names each language in itself.
        german_.AddName(QStringLiteral("Deutsch"));
        return true;
    }
    TForm1& F() { return window_->Form(); }
    MainWindow& Window() { return *window_; }
    const QStringList& Errors() const { return errors_; }

private:
    void Press(QPoint at)
    {
        QMouseEvent event(QEvent::MouseButtonPress, at, F().PaintBox1->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(F().PaintBox1, &event);
        QApplication::processEvents();
    }

    // Every canvas keeps a record of what it draws, its texts among it, from its next drawing.
    void RecordCanvasTexts()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (TPaintBox* box : window->findChildren<TPaintBox*>()) {
                box->Canvas().SetRecording(TCanvas::Recording::Always);
                if (box->isVisible()) box->Repaint();
            }
            for (TImage* image : window->findChildren<TImage*>()) {
                image->Canvas().SetRecording(TCanvas::Recording::Always);
            }
        }
    }

    void Look()
    {
        QApplication::processEvents();
        shown_.GatherAllWindows();
    }

    // Runs `step`; every modal dialog it brings up is gathered and closed once it is shown
    // (as a person reads and closes it), checked at each turn of the event loop.
    void WithMessages(const std::function<void()>& step)
    {
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            shown_.Gather(modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown_.Add(QStringLiteral("message box (informative text)"),
                           box->informativeText());
                shown_.Add(QStringLiteral("message box (details)"), box->detailedText());
            }
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        });
        reader.start(0);
        step();
        reader.stop();
        QApplication::processEvents();
    }

    ProgramLanguage language_;
    ErrorSink previousSink_;
    QStringList errors_;
    std::unique_ptr<MainWindow> window_;
    ShownTexts shown_;
    GermanWords german_;
};

// Each German text, where it showed and which words gave it away.
QStringList GermanTexts(const LessonWalk& walk)
{
    QStringList found;
    for (const SeenText& seen : walk.Shown().All()) {
        const QStringList words = walk.German().In(seen.text);
        if (!words.isEmpty()) {
            found << QStringLiteral("%1: \"%2\" [%3]").arg(seen.where, seen.text,
                                                           words.join(QStringLiteral(", ")));
        }
    }
    return found;
}

TEST(GermanWordsTest, TellsGermanFromEnglishNamesUnitsAndNumbers)
{
    GermanWords german;
    ASSERT_TRUE(german.Load(kTranslationFile));
    german.AddName(QStringLiteral("NGC 3198"));
    struct Case {
        const char* text;
        const char* words;
    };
    const Case cases[] = {
        {"&Datei", "Datei"},
        {"Rotationsgeschwindigkeit (km/s)", "Rotationsgeschwindigkeit"},
        {"Die Mess&shy;punkte streuen etwas", "Die, Messpunkte, streuen, etwas"},
        {"Größe", "Größe"},
        {"12,5 kpc mit 180 km/s", "mit"},
        {"&File", ""},
        {"Rotation speed (km/s)", ""},
        {"1.5 million solar masses, 250 parsecs", ""},
        {"NGC 3198", ""},
        {"„stunde1.galaxie“ and lesson.csv were opened", ""},
        {"Die Datei ist kein gültiges JSON", "Die, Datei, ist, kein, gültiges"},
        {"σ = 12.5 km/s, M☉, χ²", ""},
        {"<b>central density</b>", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(german.In(QString::fromUtf8(c.text)).join(QStringLiteral(", ")).toStdString(),
                  c.words)
            << c.text;
    }
}

// The program's own pictures, and its shown language's set of them.
TEST(EnglishLesson, ThePicturesAreTheEnglishOnes)
{
    const ProgramLanguage english(Language::English, QLocale(QStringLiteral("en_GB")));
    MainWindow window(4711);
    window.show();
    QApplication::processEvents();
    int pictures = 0;
    for (TImage* image : window.findChildren<TImage*>()) {
        const QImage& shown = image->Picture().Image();
        const std::optional<Picture> which = BakedPictureIn(shown);
        if (!which) continue;
        ++pictures;
        EXPECT_EQ(shown.constBits(), BakedPicture(*which, QStringLiteral("en")).constBits())
            << image->objectName().toStdString() << " shows the German picture";
    }
    EXPECT_EQ(pictures, kPictureCount);
}

// Switched on once every part of the window is translated: the report names each German text.
TEST(EnglishLesson, ShowsNoGerman)
{
    LessonWalk walk(Language::English);
    ASSERT_TRUE(walk.LoadWords());
    walk.Walk();
    EXPECT_GT(walk.Shown().All().size(), 100u) << "the walk saw too little to tell";
    const QStringList found = GermanTexts(walk);
    for (const QString& text : found) ADD_FAILURE() << "German: " << text.toStdString();
    EXPECT_TRUE(walk.Errors().isEmpty()) << walk.Errors().join(QLatin1Char('\n')).toStdString();
}

// The same walk in German: the detector finds the texts it must find in English.
TEST(EnglishLesson, TheSameWalkInGermanFindsGerman)
{
    LessonWalk walk(Language::German);
    ASSERT_TRUE(walk.LoadWords());
    walk.Walk();
    const QStringList found = GermanTexts(walk);
    const QString all = found.join(QLatin1Char('\n'));
    for (const char* expected : {"(window title)", "/menu bar: \"Datei\"", "Kurvenanpassung",
                                 "(drawn)", "(heading)"}) {
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected)))
            << expected << " not among:\n" << all.toStdString();
    }
}

} // namespace
} // namespace galaxy
