// The window as laid out: every control's parent, place, size, visibility at creation, focus
// order and caption; stacking; captions that fit their controls.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionButton>

#include <ostream>
#include <string_view>

#include "widgets/error_report.h"
#include "ui/form1.h"
#include "ui/program_language.h"

namespace galaxy {
namespace {

// Holds the expected window as a table of rows and compares constructed forms with it. Rows are
// looked up by object name, and the same rows drive the checks of existence, geometry, stacking
// and caption fit. The layout checks share one lazily built German form and must leave it as
// constructed. Tests that show, resize or translate the window therefore build a form of their
// own. A control that is added, moved or renamed needs its row changed in step, at the right
// position among the rows of its parent.
struct ControlRow {
    const char* name;
    const char* parent;
    // Relative to the parent, as QWidget::geometry() reports it: Image4 at top 16 inside Panel6 at
    // top 258 lies at 274 in the window. Values may be negative, as for PaintBox2, which starts 24
    // pixels above its parent.
    int left, top, width, height;
    bool shown;
    int tab;               // -1: no focus stop
    // German text in UTF-8. For a button that breaks its text into lines this is the unbroken
    // caption. A null entry also takes the row out of the caption fit test.
    const char* caption;   // nullptr: no caption to compare
};

// Creation order within each parent is the order of this table.
const ControlRow kControls[] = {
    {"Shape2", "Form1", 0, 0, 1022, 1208, true, -1, nullptr},
    {"Shape1", "Form1", 8, 8, 600, 600, true, -1, nullptr},
    {"PaintBox1", "Form1", 8, 8, 600, 601, true, -1, nullptr},
    {"ScrollBar1", "Form1", 608, 8, 9, 601, false, 0, nullptr},
    {"Panel4", "Form1", 8, 8, 609, 609, false, 6, nullptr},
    {"ScrollBar2", "Form1", 8, 608, 609, 9, false, 1, nullptr},
    {"Panel5", "Form1", 623, 9, 377, 569, true, 8, nullptr},
    {"Panel7", "Form1", 624, 584, 377, 129, true, 9, nullptr},
    {"Button3", "Form1", 584, 584, 20, 20, true, 2, "0"},
    {"Panel1", "Form1", 624, 584, 377, 129, false, 3, nullptr},
    {"Memo1", "Form1", 130, 20, 405, 151, false, 5, nullptr},
    {"Panel6", "Form1", 623, 258, 377, 320, false, 7, nullptr},
    {"Panel8", "Form1", 168, 623, 450, 89, true, 10, nullptr},
    {"Panel9", "Form1", 8, 623, 154, 89, true, 11, nullptr},
    {"Panel2", "Form1", 8, 8, 993, 705, true, 4, nullptr},

    {"Shape3", "Panel4", 13, 504, 468, 80, true, -1, nullptr},
    {"Image5", "Panel4", 4, 8, 600, 450, true, -1, nullptr},
    {"PaintBox5", "Panel4", 4, 8, 600, 450, true, -1, nullptr},
    {"Label12", "Panel4", 186, 472, 155, 20, true, -1, "Theoretische Kurve"},
    {"Label10", "Panel4", 28, 520, 99, 16, true, -1, "Anfangsdichte"},
    {"Label11", "Panel4", 28, 557, 88, 16, true, -1, "Skalenlänge"},
    {"ScrollBar6", "Panel4", 133, 524, 256, 12, true, 0, nullptr},
    {"ScrollBar5", "Panel4", 133, 561, 256, 12, true, 1, nullptr},
    {"Edit7", "Panel4", 395, 520, 59, 19, true, 2, "Edit7"},
    {"Edit5", "Panel4", 395, 557, 59, 19, true, 3, "Edit5"},
    {"Button10", "Panel4", 494, 536, 91, 25, true, 4, "Clipboard"},

    {"Shape4", "Panel5", 7, 86, 361, 148, true, -1, nullptr},
    {"Label3", "Panel5", 72, 7, 227, 20, true, -1, "Dichteverteilung der Materie"},
    {"Label7", "Panel5", 9, 48, 169, 20, true, -1, "Flächen-Dichtefunktion:"},
    {"Image2", "Panel5", 174, 30, 125, 40, true, -1, nullptr},
    {"Label2", "Panel5", 19, 95, 99, 16, true, -1, "Anfangsdichte"},
    {"Label5", "Panel5", 19, 146, 233, 16, true, -1, "Skalenlänge a der Dichtefunktion "},
    {"Label8", "Panel5", 120, 92, 11, 20, true, -1, "Σ"},
    {"Label9", "Panel5", 132, 99, 6, 14, true, -1, "0"},
    {"Label14", "Panel5", 142, 94, 48, 16, true, -1, "( kg/m² )"},
    {"Label15", "Panel5", 254, 146, 36, 16, true, -1, "( kpc )"},
    {"Label4", "Panel5", 27, 516, 168, 16, true, -1, "Anzahl der Modellsterne"},
    {"Label1", "Panel5", 95, 542, 100, 16, true, -1, "Gesamtmasse"},
    {"Label6", "Panel5", 264, 544, 84, 13, true, -1, "Milliarden Sonnen"},
    {"ScrollBar3", "Panel5", 19, 113, 273, 12, true, 0, nullptr},
    {"ScrollBar4", "Panel5", 19, 164, 273, 12, true, 1, nullptr},
    {"Edit4", "Panel5", 298, 108, 57, 19, true, 2, "1,30"},
    {"Edit3", "Panel5", 298, 159, 57, 19, true, 3, nullptr},
    {"Edit1", "Panel5", 201, 514, 57, 19, true, 4, nullptr},
    {"Edit6", "Panel5", 201, 540, 57, 19, true, 5, nullptr},
    {"Panel3", "Panel5", 18, 249, 338, 252, true, 6, nullptr},
    {"x", "Panel3", 0, 0, 338, 252, true, -1, nullptr},
    {"PaintBox2", "Panel3", 4, -24, 332, 252, true, -1, nullptr},
    {"Button1", "Panel5", 19, 195, 273, 27, true, 7, "Galaxie neu berechnen"},
    {"Button4", "Panel5", 305, 47, 40, 22, true, 9, "Info"},
    {"Panel10", "Panel5", 0, 2, 377, 242, false, 8, nullptr},
    {"Image3", "Panel10", 0, 0, 377, 242, true, -1, nullptr},
    {"Button5", "Panel10", 264, 210, 105, 25, true, 0, "Info schließen"},

    {"Label13", "Panel7", 30, 50, 108, 16, true, -1, "3D-Darstellung:"},
    {"CheckBox2", "Panel7", 144, 50, 129, 17, true, 0, "Würfel sichtbar"},
    {"StringGrid1", "Panel1", 9, 0, 289, 114, true, 0, nullptr},
    {"Button7", "Panel1", 304, 7, 65, 114, false, 1, "Mess- punkte und Tabelle löschen"},
    {"Shape5", "Panel6", 1, 1, 375, 318, true, -1, nullptr},
    {"Image4", "Panel6", 2, 16, 372, 264, true, -1, nullptr},
    {"PaintBox4", "Panel6", 14, 16, 366, 255, true, -1, nullptr},
    {"Button8", "Panel6", 248, 24, 121, 25, true, 0, "Kurvenanpassung"},
    {"Shape6", "Panel8", 52, 9, 341, 70, true, -1, nullptr},
    {"Shape7", "Panel8", 64, 16, 305, 26, true, -1, nullptr},
    {"RadioButton1", "Panel8", 72, 21, 232, 17, true, 0, "3D-Darstellung der Galaxie"},
    {"RadioButton2", "Panel8", 72, 48, 295, 17, true, 1, "Rotationsgeschwindigkeiten ermitteln"},
    {"Button6", "Panel9", 26, 12, 89, 25, true, 0, "INFO"},
    {"Button2", "Panel9", 28, 51, 89, 25, true, 1, "ENDE"},
    {"Label16", "Panel2", 862, 682, 119, 13, true, -1, "galaxy-rotation · 2026"},
    {"Image1", "Panel2", 13, 8, 968, 655, true, -1, nullptr},
    {"Button9", "Panel2", 400, 672, 201, 25, true, 0, "Infobox schließen"},
};

QString CaptionOf(const QWidget* w)
{
    // TButton has to be asked first: its Caption() can differ from text(), which may hold the line
    // breaks of a wrapped caption.
    if (const auto* b = dynamic_cast<const TButton*>(w)) return b->Caption();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    // A control of another kind yields an empty string, so a row that gives such a control a
    // caption fails the comparison.
    return QString();
}

// The window, built once for the read-only layout checks (nothing here changes it), with the
// German number formats its captions are given in.
TForm1& Form()
{
    // Built by whichever test asks first, so tests can run alone or in any order. The pointer is
    // never deleted, which keeps the form's destructor from running during static destruction at
    // exit.
    static TForm1* form = [] {
        // QLocale::setDefault() affects only QLocale objects made afterwards, so it has to come
        // before the form is constructed.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Installed before construction too, so that an error reported while the form is being
        // built already fails the running test.
        SetErrorSink([](const QString& m) { ADD_FAILURE() << "error report: " << m.toStdString(); });
        return new TForm1();
    }();
    return *form;
}

// The form is not its own descendant, so findChild() could not return it and its name is handled
// apart. For the others the search goes through nested panels as well, and an unknown name gives
// null.
QWidget* Find(const char* name)
{
    if (QString::fromLatin1(name) == QLatin1String("Form1")) return &Form();
    return Form().findChild<QWidget*>(QString::fromLatin1(name));
}

// Qt keeps sibling widgets in stacking order in the parent's child list, the last one in front, so
// a larger index means nearer to the viewer. The list may also hold children that are not widgets,
// so compare indices only between siblings. The widget must have a parent.
int StackIndex(const QWidget* w)
{
    return static_cast<int>(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)));
}

// Checks both directions: a named control without a row fails by name, and a row without a control
// leaves the count short of the table size.
TEST(WindowLayout, HasExactlyTheSeventyControlsOfTheTable)
{
    int controls = 0;
    for (QWidget* w : Form().findChildren<QWidget*>()) {
        // Unnamed widgets and those whose name starts with qt_ are inner parts that Qt creates
        // itself, such as the viewport of a scrolling control.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            bool listed = false;
            for (const ControlRow& row : kControls) listed |= w->objectName() == QLatin1String(row.name);
            EXPECT_TRUE(listed) << "unexpected control " << w->objectName().toStdString();
            controls += listed ? 1 : 0;
        }
    }
    EXPECT_EQ(controls, static_cast<int>(std::size(kControls)));
    // The fixed number catches a control that was taken out of the window and the table together,
    // which the comparison above would accept.
    EXPECT_EQ(std::size(kControls), 70u);
}

TEST(WindowLayout, EveryControlHasItsParentPlaceVisibilityTabAndCaption)
{
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.name);
        QWidget* w = Find(row.name);
        // An assertion, because the pointer is used right below; the first missing control ends
        // the test and later rows stay unchecked.
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(w->geometry(), QRect(row.left, row.top, row.width, row.height));
        // Start-up enters the 3D mode, which shows the two rotation sliders; the first
        // activation hides them again while the info box is open (checked below).
        const bool rotationSlider = w == Form().ScrollBar1 || w == Form().ScrollBar2;
        // isHidden() reads the control's own flag, whereas isVisible() also needs all its
        // ancestors shown. That is why Shape3 counts as shown although its parent Panel4 is
        // hidden.
        EXPECT_EQ(!w->isHidden(), row.shown || rotationSlider);
        EXPECT_EQ(TabOrderOf(w), row.tab);
        if (row.caption != nullptr) {
            EXPECT_EQ(CaptionOf(w), QString::fromUtf8(row.caption));
        }
    }
}

TEST(WindowLayout, CreationOrderWithinEachParentFollowsTheTable)
{
    // Windowed controls stack in creation order; graphic ones lie behind all of them.
    for (const ControlRow& a : kControls) {
        for (const ControlRow& b : kControls) {
            // Takes each pair once, with a as the earlier row, and only among siblings. The
            // std::string makes this a comparison of the characters, not of two pointers.
            if (&a >= &b || std::string(a.parent) != b.parent) continue;
            QWidget* wa = Find(a.name);
            QWidget* wb = Find(b.name);
            if (IsGraphic(wa) == IsGraphic(wb)) {
                EXPECT_LT(StackIndex(wa), StackIndex(wb)) << a.name << " before " << b.name;
            } else if (IsGraphic(wb)) {
                EXPECT_LT(StackIndex(wb), StackIndex(wa)) << b.name << " is graphic, behind " << a.name;
            }
        }
    }
}

// Panel2 must hold the last index of all the form's children. The other pairs overlap on screen,
// so their order decides what is seen: Button3 at (584, 584) lies within PaintBox1, which reaches
// from 8 to 608. The last check is 258 - 9 = 249.
TEST(WindowLayout, InfoBoxLiesInFrontAndMemoOverTheFittingPanel)
{
    QWidget* panel2 = Find("Panel2");
    EXPECT_EQ(StackIndex(panel2), static_cast<int>(Form().children().size()) - 1);
    EXPECT_GT(StackIndex(Find("Memo1")), StackIndex(Find("Panel4")));
    EXPECT_GT(StackIndex(Find("Panel6")), StackIndex(Find("Panel5")));
    EXPECT_GT(StackIndex(Find("Button3")), StackIndex(Find("PaintBox1")));
    // The rotation chart covers the density panel from its row 249 down.
    EXPECT_EQ(Find("Panel6")->geometry().top() - Find("Panel5")->geometry().top(), 249);
}

TEST(WindowLayout, WindowCaptionSizeAndRangesAreThoseOfTheLayout)
{
    TForm1& f = Form();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Rotationsgeschwindigkeiten in einer Galaxienscheibe      "));
    // normalGeometry() is the place the window has when neither maximized nor full screen, so the
    // check does not depend on such a state.
    EXPECT_EQ(f.normalGeometry(), QRect(-7, 4, 1022, 1208));
    struct Slider {
        TScrollBar* bar;
        int min, max, position, large;
    };
    // Positions are whole numbers even where the box beside the slider shows a fraction:
    // ScrollBar3 at 130 goes with "1,30" in Edit4, in hundredths.
    for (const Slider& s : {Slider{f.ScrollBar1, -180, 180, 20, 5}, Slider{f.ScrollBar2, -180, 180, 18, 5},
                            Slider{f.ScrollBar3, 0, 400, 130, 10}, Slider{f.ScrollBar4, 100, 600, 330, 10},
                            Slider{f.ScrollBar5, 0, 600, 300, 1}, Slider{f.ScrollBar6, 0, 400, 34, 1}}) {
        SCOPED_TRACE(s.bar->objectName().toStdString());
        EXPECT_EQ(s.bar->minimum(), s.min);
        EXPECT_EQ(s.bar->maximum(), s.max);
        EXPECT_EQ(s.bar->Position(), s.position);
        EXPECT_EQ(s.bar->pageStep(), s.large);
        EXPECT_EQ(s.bar->singleStep(), 1);
    }
    EXPECT_EQ(f.ScrollBar1->orientation(), Qt::Vertical);
    EXPECT_TRUE(f.CheckBox2->isChecked());
    EXPECT_TRUE(f.RadioButton1->isChecked());
    EXPECT_FALSE(f.RadioButton2->isChecked());
    EXPECT_TRUE(f.Edit3->isReadOnly() && f.Edit1->isReadOnly() && f.Edit6->isReadOnly());
    EXPECT_FALSE(f.Edit4->isReadOnly());
    EXPECT_TRUE(f.Memo1->isReadOnly());
}

TEST(WindowLayout, FontsHaveThePixelHeightsAndStylesOfTheLayout)
{
    struct FontRow {
        const char* name;
        int pixels;
        bool bold, underline;
    };
    const FontRow rows[] = {
        {"Form1", 11, false, false},        {"Button3", 16, true, false},
        {"Memo1", 13, true, false},         {"Label12", 16, true, true},
        {"Label3", 16, true, true},         {"Label7", 16, false, false},
        {"Label6", 12, false, false},       {"Label9", 11, true, false},
        {"Label14", 13, false, false},      {"Edit4", 11, false, false},
        {"Edit1", 11, true, false},         {"StringGrid1", 11, true, false},
        {"Button7", 11, true, false},       {"RadioButton2", 13, true, false},
        {"Label16", 11, false, false},      {"Button4", 11, false, false},
    };
    for (const FontRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QFont f = Find(row.name)->font();
        // pixelSize() returns -1 for a font set in points, so this also proves that the size was
        // given in pixels and does not vary with the screen's resolution.
        EXPECT_EQ(f.pixelSize(), row.pixels);
        EXPECT_EQ(f.bold(), row.bold);
        EXPECT_EQ(f.underline(), row.underline);
        // QFontInfo names the font really used after matching, not the one requested, so this
        // fails where Liberation Sans is not installed.
        EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
    }
}

TEST(WindowLayout, BackgroundShapeFollowsTheWindowSize)
{
    // A form of its own, since the test changes the size. It is shown first because a hidden
    // widget gets its resize event only once it is shown.
    TForm1 f(1);
    f.show();
    // Wider but lower than the initial 1022 by 1208; the second size is smaller both ways, so
    // growing and shrinking are both covered.
    f.resize(1400, 900);
    EXPECT_EQ(f.Shape2->geometry(), QRect(0, 0, 1400, 900));
    f.resize(640, 480);
    EXPECT_EQ(f.Shape2->geometry(), QRect(0, 0, 640, 480));
}

TEST(WindowLayout, FormulaLabelEndsBeforeTheFormulaPicture)
{
    const TForm1& f = Form();
    // The text is measured rather than the label's box: the box ends at 9 + 169 = 178, past the
    // picture's left edge at 174, so the text itself may take at most 165 pixels.
    const int textRight = f.Label7->x() + QFontMetrics(f.Label7->font()).horizontalAdvance(f.Label7->text());
    EXPECT_LE(textRight, f.Image2->x());
}

TEST(WindowLayout, FirstActivationHidesTheRotationSlidersAndFocusesTheCloseButton)
{
    TForm1 f(1);
    f.show();
    f.activateWindow();
    // Activation and focus changes arrive as events; without this call the checks below could run
    // before they are delivered.
    QApplication::processEvents();
    EXPECT_TRUE(f.ScrollBar1->isHidden());
    EXPECT_TRUE(f.ScrollBar2->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), f.Button9);
    EXPECT_FALSE(f.Panel2->isHidden());
}

TEST(WindowLayout, MemoHoldsTheHintWithItsSpaces)
{
    const QStringList lines = Form().Memo1->Lines();
    // An assertion, because the indexing below needs all eight lines.
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("  Hinweis:"));
    EXPECT_EQ(lines[2], QStringLiteral("  (auch sehr weit außen und auch im Zentralbereich). "));
    EXPECT_EQ(lines[4], QStringLiteral("  Stellen die  vektorielle Summe aller  Gravitations- "));
    EXPECT_EQ(lines[7], QStringLiteral("  an den ausgewählten Stellen."));

    // A memo takes its text in when it is first shown: the same lines.
    TMemo memo(lines);
    memo.show();
    // toPlainText() puts one line feed between paragraphs, so eight lines hold seven and split
    // back into eight. Lines() is then compared as well, since it must answer the same before and
    // after the first showing.
    EXPECT_EQ(memo.toPlainText().split(QLatin1Char('\n')), lines);
    EXPECT_EQ(memo.Lines(), lines);
}

// Captions that read the same in both languages: numbers, symbols, units, names.
bool SameInBothLanguages(const char* caption)
{
    static const QStringList same = {
        QStringLiteral("0"),         QStringLiteral("Σ"),    QStringLiteral("( kg/m² )"),
        QStringLiteral("( kpc )"),   QStringLiteral("Edit7"), QStringLiteral("Edit5"),
        QStringLiteral("Clipboard"), QStringLiteral("Info"), QStringLiteral("INFO"),
        QStringLiteral("galaxy-rotation · 2026"),
    };
    return same.contains(QString::fromUtf8(caption));
}

struct CaptionLanguage {
    Language language;
    // Locale name, used both to build the QLocale and to label the parameter in test output.
    const char* desktop;
};

// GoogleTest finds this function through the namespace of its argument; without it a failure would
// print the parameter as raw bytes.
void PrintTo(const CaptionLanguage& l, std::ostream* os)
{
    *os << l.desktop;
}

class CaptionsIn : public ::testing::TestWithParam<CaptionLanguage> {};

// The layout's sizes are fixed in pixels: a caption in either language must fit its control as
// it stands, never clipped, in the control's own font.
TEST_P(CaptionsIn, EveryCaptionFitsItsControl)
{
    // Declared before the form, so it exists when the captions are created and is destroyed only
    // after the form.
    const ProgramLanguage language(GetParam().language, QLocale(QString::fromLatin1(GetParam().desktop)));
    // Set here again because this test never calls Form() and may be the only one run.
    SetErrorSink([](const QString& m) { ADD_FAILURE() << "error report: " << m.toStdString(); });
    const TForm1 form(1);
    const bool english = GetParam().language == Language::English;
    for (const ControlRow& row : kControls) {
        if (row.caption == nullptr) continue;
        // Searches the local form; Find() would return the controls of the shared German one.
        QWidget* w = QString::fromLatin1(row.name) == QLatin1String("Form1")
                         ? const_cast<TForm1*>(&form)
                         : form.findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(w, nullptr) << row.name;
        SCOPED_TRACE(row.name);
        const QFontMetrics fm(w->font());
        const auto* own = dynamic_cast<const TButton*>(w);
        const QString caption = own != nullptr ? own->Caption() : CaptionOf(w);
        // "1,30" is a formatted number and not a translated text, so it is left out here. The
        // string_view makes the comparison one of characters, not addresses.
        if (english && !SameInBothLanguages(row.caption) && row.caption != std::string_view("1,30")) {
            EXPECT_NE(caption, QString::fromUtf8(row.caption)) << "left in German";
        }
        int room = w->width();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (qobject_cast<QPushButton*>(w) == nullptr) {
                // Check boxes and radio buttons give part of their width to the indicator.
                const QStyle* st = w->style();
                const bool radio = b->inherits("QRadioButton");
                room -= st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, w) +
                        st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            } else {
                room -= 4;  // the button's frame
            }
        }
        // A wrapped caption has to fit line by line, since as a whole it may be wider than the
        // button. Button7 is 65 wide, which leaves 61 for each line after the frame.
        if (own != nullptr && own->text().contains(QLatin1Char('\n'))) {
            for (const QString& line : own->text().split(QLatin1Char('\n'))) {
                EXPECT_LE(fm.horizontalAdvance(line), room) << line.toStdString();
            }
            // Each line feed adds one line spacing to the height of the first line: a text with
            // three of them needs three spacings plus one font height.
            EXPECT_LE(fm.lineSpacing() * own->text().count(QLatin1Char('\n')) + fm.height(), w->height());
            continue;
        }
        EXPECT_LE(fm.horizontalAdvance(caption), room)
            << caption.toStdString() << " needs " << fm.horizontalAdvance(caption);
        // The font's full height may exceed the control by up to three pixels: Label6, 13 high,
        // accepts a font height of 16.
        EXPECT_LE(fm.height(), w->height() + 3) << "caption height " << fm.height();
    }
    // The formula's label ends before the formula picture beside it.
    EXPECT_LE(form.Label7->x() + QFontMetrics(form.Label7->font()).horizontalAdvance(form.Label7->text()),
              form.Image2->x());
    // The hint's lines fit the memo beside its frame and scroll bar.
    const QFontMetrics memo(form.Memo1->font());
    // Memo1 is 405 wide, so a line may take 397 pixels.
    for (const QString& line : form.Memo1->Lines()) {
        EXPECT_LE(memo.horizontalAdvance(line), form.Memo1->width() - 8) << line.toStdString();
    }
}

// Runs the fit test once per language. The last argument supplies the test name's suffix, which
// GoogleTest requires to be unique for each parameter.
INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionsIn,
                         ::testing::Values(CaptionLanguage{Language::German, "de_DE"},
                                           CaptionLanguage{Language::English, "en_GB"}),
                         [](const auto& info) {
                             return info.param.language == Language::German ? "German" : "English";
                         });

} // namespace
} // namespace galaxy
