// What a screen reader hears: every control it can reach in the main window has a German name
// of its own, and the names reach the accessibility layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollArea>

#include "ui/comparison_window.h"
#include "ui/form1.h"
#include "ui/main_window.h"
#include "ui/program_language.h"
#include "widgets/error_report.h"

namespace galaxy {
namespace {

// Collects every message sent to the error sink while a test runs and fails that test at its end
// if there was one, so each test here also demands that the window works without reporting an
// error.
class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink captures this fixture, so it must not outlive it; the one it replaces is kept
        // for TearDown.
        previousSink_ = SetErrorSink([this](const QString& m) { errors_ << m; });
    }
    void TearDown() override
    {
        // Put back before the check, so that nothing reported later can reach a fixture that is
        // gone.
        SetErrorSink(previousSink_);
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(QLatin1Char('\n')).toStdString();
    }

    // The name as the accessibility layer gives it, not the accessibleName property: where that
    // property is empty, Qt can still derive a name, for instance from a button's text. A widget
    // without an interface gives an empty name, which the tests then report.
    static QString SpokenName(QWidget* w)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        return face ? face->text(QAccessible::Name) : QString();
    }

    QStringList errors_;
    ErrorSink previousSink_;
};

// Walks the window's whole widget tree instead of a fixed list of controls, so a control added
// later is checked without an edit here.
TEST_F(AccessibilityTest, EveryControlAReaderReachesHasAGermanNameOfItsOwn)
{
    MainWindow w(4711);
    w.resize(1024, 768);
    w.show();
    QApplication::processEvents();

    w.ShowComparison();  // its controls are the window's too
    QApplication::processEvents();

    TForm1& f = w.Form();
    // Beside the focus stops, what a reader lists when it reviews the window: the pictures and
    // drawing surfaces, and the sliders, which Qt keeps out of the tab chain.
    const std::vector<QWidget*> listed = {f.PaintBox1,  f.PaintBox4,  f.Image4,     f.PaintBox5,
                                          f.Image5,     f.Memo1,      f.ScrollBar1, f.ScrollBar2,
                                          f.ScrollBar3, f.ScrollBar4, f.ScrollBar5, f.ScrollBar6,
                                          w.Comparison()->HaloDensity, w.Comparison()->HaloCore};
    // Words of the layout's own vocabulary that must never reach a reader.
    static const QRegularExpression english(
        QStringLiteral("\\b(Button|Edit|ScrollBar|Scroll|Panel|PaintBox|Image|Memo|StringGrid|"
                       "CheckBox|RadioButton|Shape|Label|Clipboard)\\b"));
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        // Visibility is not asked, so a focusable control in a hidden panel needs its name too. A
        // disabled one is skipped unless it is listed above.
        const bool reachable = widget->focusPolicy() != Qt::NoFocus && widget->isEnabled();
        if (!reachable && std::find(listed.begin(), listed.end(), widget) == listed.end()) continue;
        const QString name = SpokenName(widget);
        SCOPED_TRACE(QStringLiteral("%1 %2")
                         .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                         .toStdString());
        // Trimmed, so that a name of blanks counts as none.
        EXPECT_FALSE(name.trimmed().isEmpty());
        // Whole words in this exact case: "Button 3" fails, while "Buttons" would pass.
        EXPECT_FALSE(name.contains(english)) << name.toStdString();
        // Every string contains the empty one, so a widget without an object name would fail here
        // if it were not left out. Case is ignored: "scrollbar1" is refused for ScrollBar1.
        if (!widget->objectName().isEmpty()) {
            EXPECT_FALSE(name.contains(widget->objectName(), Qt::CaseInsensitive)) << name.toStdString();
        }
    }
}

TEST_F(AccessibilityTest, TerseCaptionsAndSlidersAreSpokenAsWhatTheyDo)
{
    struct Row {
        // A function instead of a pointer, because each language below builds a window of its own
        // and the widget must be looked up in that one.
        QWidget* (*widget)(MainWindow&);
        const char* german;
        const char* english;
    };
    // ScrollBar1 is rotationVertical in SliderPositions but is spoken as the turn about the
    // horizontal axis, and ScrollBar2 the other way round; match these rows by widget, not by
    // field name.
    const Row rows[] = {
        {[](MainWindow& w) -> QWidget* { return w.Form().ScrollBar1; },
         "Drehung um die waagrechte Achse (Grad)", "Rotation about the horizontal axis (degrees)"},
        {[](MainWindow& w) -> QWidget* { return w.Form().ScrollBar2; },
         "Drehung um die senkrechte Achse (Grad)", "Rotation about the vertical axis (degrees)"},
        {[](MainWindow& w) -> QWidget* { return w.Form().ScrollBar3; },
         "Anfangsdichte Σ0 der Modellgalaxie (kg/m²)", "Central density Σ0 of the model galaxy (kg/m²)"},
        {[](MainWindow& w) -> QWidget* { return w.Form().ScrollBar4; },
         "Skalenlänge a der Modellgalaxie (kpc)", "Scale length a of the model galaxy (kpc)"},
        {[](MainWindow& w) -> QWidget* { return w.Form().ScrollBar6; },
         "Anfangsdichte Σ0 der theoretischen Kurve (kg/m²)",
         "Central density Σ0 of the theoretical curve (kg/m²)"},
        {[](MainWindow& w) -> QWidget* { return w.Form().ScrollBar5; },
         "Skalenlänge a der theoretischen Kurve (kpc)", "Scale length a of the theoretical curve (kpc)"},
        {[](MainWindow& w) -> QWidget* { return w.Form().Button3; }, "Drehung zurücksetzen",
         "Reset rotation"},
        {[](MainWindow& w) -> QWidget* { return w.Form().Button2; }, "Programm beenden",
         "Quit the program"},
        {[](MainWindow& w) -> QWidget* { return w.Form().Button6; }, "Info zum Programm",
         "Info about the program"},
        {[](MainWindow& w) -> QWidget* { return w.Form().Button7; }, "Messpunkte und Tabelle löschen",
         "Clear data points and table"},
        {[](MainWindow& w) -> QWidget* { return w.Form().Edit1; }, "Anzahl der Modellsterne",
         "Number of model stars"},
        {[](MainWindow& w) -> QWidget* { return w.Form().Edit6; },
         "Gesamtmasse in Milliarden Sonnenmassen", "Total mass in billion solar masses"},
        {[](MainWindow& w) -> QWidget* { return w.Form().PaintBox1; }, "Ansicht der Galaxie",
         "View of the galaxy"},
        {[](MainWindow& w) -> QWidget* { return w.Form().ProbeCross; }, "Messkreuz", "Measuring cross"},
        {[](MainWindow& w) -> QWidget* { return &w.ScrollArea(); }, "Programmfenster",
         "Program window"},
    };
    for (const Language spoken : {Language::German, Language::English}) {
        const bool german = spoken == Language::German;
        SCOPED_TRACE(german ? "German" : "English");
        // Made before the window, so that the window is built in this language. Locals go in
        // reverse order, so the language also outlasts the window.
        const ProgramLanguage language(spoken, QLocale(german ? "de_DE" : "en_GB"));
        MainWindow w(4711);
        for (const Row& row : rows) {
            const char* name = german ? row.german : row.english;
            SCOPED_TRACE(name);
            // The whole text must match, unit included; fromUtf8 is needed for characters such as
            // Σ and ².
            EXPECT_EQ(SpokenName(row.widget(w)), QString::fromUtf8(name));
        }
        // A slider and a one-character button say more than their name on request.
        for (QWidget* terse : {static_cast<QWidget*>(w.Form().ScrollBar1),
                               static_cast<QWidget*>(w.Form().Button3)}) {
            // Only that there is a description is checked, not its wording, so it can be rephrased
            // without touching this test.
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(terse)
                             ->text(QAccessible::Description).isEmpty());
        }
    }
}

// In English no caption, name, description, tooltip or menu entry of the main window is left in
// German (the pictures carry their text as pixels and are not read here).
TEST_F(AccessibilityTest, InEnglishNothingTheWindowShowsOrSaysIsGerman)
{
    const ProgramLanguage language(Language::English, QLocale(QStringLiteral("en_GB")));
    MainWindow w(4711);
    w.show();
    QApplication::processEvents();
    // An umlaut, ß or a low opening quote anywhere is enough, otherwise a listed word standing
    // alone. Case counts, which is why "Ende" and "ENDE" are both there. The English word "die"
    // would trip it too, so a new listed word should not be one that English texts use.
    static const QRegularExpression german(
        QStringLiteral("[äöüÄÖÜß„]|\\b(der|die|das|und|oder|mit|ist|nicht|eine?|zum|Galaxie|Messung|"
                       "Sitzung|Kurve|Dichte|schließen|löschen|Ende|ENDE)\\b"));
    QStringList texts;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        // The property and the spoken name are both taken, since the second may come from a
        // caption when the first is empty.
        texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip()
              << widget->windowTitle() << SpokenName(widget);
        // TButton and TMemo are asked through their own Caption and Lines, the Qt classes through
        // text(). A text gathered twice does no harm, it is only checked twice.
        if (const auto* button = dynamic_cast<const TButton*>(widget)) texts << button->Caption();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
        if (const auto* memo = dynamic_cast<const TMemo*>(widget)) texts << memo->Lines();
    }
    // Menu texts still carry their "&". In front of a word it leaves the word boundary in place,
    // so "&Kurve" is still found.
    for (const QAction* action : w.findChildren<QAction*>()) texts << action->text() << action->toolTip();
    // findChildren gives only what lies below the window, so its own title is added by hand.
    texts << w.windowTitle();
    // Empty texts pass, since nothing in the pattern matches them; that a name exists at all is
    // the concern of the first test.
    for (const QString& text : texts) {
        EXPECT_FALSE(german.match(text).hasMatch()) << text.toStdString();
    }
}

} // namespace
} // namespace galaxy
