#include "ui/form1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QShowEvent>

#include "assets/baked_pictures.h"
#include "measure/measurement_table.h"
#include "theory/fitting_panel.h"
#include "views/view_rendering.h"
#include "basics/assertion.h"
#include "ui/accessible_names.h"
#include "model/generation.h"
#include "theory/disc_curve.h"
#include "views/view_geometry.h"
#include "widgets/error_report.h"
#include "basics/number_format.h"
#include "widgets/user_locale.h"

namespace galaxy {

const char* const kForm1Caption =
    QT_TRANSLATE_NOOP("Form1Controls", "Rotationsgeschwindigkeiten in einer Galaxienscheibe      ");

QString Form1Caption()
{
    return QCoreApplication::translate("Form1Controls", kForm1Caption);
}

namespace {

// The context of the window's texts in the translation.
struct Form1Controls {
    Q_DECLARE_TR_FUNCTIONS(Form1Controls)
};

// The fonts of the layout: family, character height in pixels, bold, underlined.
constexpr FontSpec kWindowFont{"MS Sans Serif", 11, false, false};
constexpr FontSpec kSans11Bold{"MS Sans Serif", 11, true, false};
// Liberation Sans sets "Milliarden Sonnen" wider than the label's 84 pixels; narrowed to fit.
constexpr FontSpec kSans12Narrow{"MS Sans Serif", 12, false, false, 87};
constexpr FontSpec kSans13{"MS Sans Serif", 13, false, false};
constexpr FontSpec kSans13Bold{"MS Sans Serif", 13, true, false};
// "Flächen-Dichtefunktion:" ends under the formula picture beside it unless narrowed a little.
constexpr FontSpec kSans16Narrow{"MS Sans Serif", 16, false, false, 96};
constexpr FontSpec kSans16Bold{"MS Sans Serif", 16, true, false};
constexpr FontSpec kSans16BoldUnderlined{"MS Sans Serif", 16, true, true};
constexpr FontSpec kArial11Bold{"Arial", 11, true, false};
// The sigma of the density formula; the old Symbol face maps its letter S to it.
constexpr FontSpec kSigmaFont{"Liberation Serif", 16, true, false};

template <typename T>
T* WithFont(T* w, const FontSpec& wanted)
{
    w->setFont(MakeFont(wanted));
    return w;
}

template <typename T>
T* Shown(T* w, bool shown)
{
    if (!shown) w->setVisible(false);
    return w;
}

template <typename T>
T* Tab(T* w, int order)
{
    SetTabOrderOf(w, order);
    return w;
}

QStringList MemoLines()
{
    const QStringList lines = {
        Form1Controls::tr("  Hinweis:"),
        Form1Controls::tr("  Klicken Sie an vielen Stellen auf die Galaxie"),
        Form1Controls::tr("  (auch sehr weit außen und auch im Zentralbereich). "),
        Form1Controls::tr("  Das Programm  berechnet dann an diesen "),
        Form1Controls::tr("  Stellen die  vektorielle Summe aller  Gravitations- "),
        Form1Controls::tr("  kräfte auf eine Probemasse. Aus der resultierenden"),
        Form1Controls::tr("  Gravitationskraft ergibt sich die Umlaufgeschwindigkeit "),
        Form1Controls::tr("  an den ausgewählten Stellen."),
    };
    return lines;
}

} // namespace

QFont WindowFont()
{
    return MakeFont(kWindowFont);
}

TForm1::TForm1(std::optional<std::uint32_t> seed, DiscHeadStart* firstDisc)
    : ownLesson_(std::make_unique<Lesson>()), ownDiscs_(std::make_unique<DiscStore>()),
      lesson_(ownLesson_.get()), discs_(ownDiscs_.get()), nextSeed_(seed), firstDisc_(firstDisc)
{
    Build();
}

TForm1::TForm1(Lesson& lesson, DiscStore& discs, std::optional<std::uint32_t> seed,
               DiscHeadStart* firstDisc)
    : lesson_(&lesson), discs_(&discs), nextSeed_(seed), firstDisc_(firstDisc),
      handedOver_(discs.generated.has_value())
{
    Build();
}

void TForm1::Build()
{
    GALAXY_ASSERT(!nextSeed_ || *nextSeed_ <= kLargestDiscSeed);  // the command line refuses others
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Form1Caption());
    setFont(WindowFont());
    // Restored client area and place; the window is shown maximised.
    setGeometry(-7, 4, 1022, 1208);
    CreateControls();
    ProbeCross = new TProbeCross(PaintBox1);
    ProbeCross->MoveTo(QPoint(kProbeCentrePixel, kProbeCentrePixel));
    ProbeCross->setAccessibleName(Form1Controls::tr("Messkreuz"));
    NameForScreenReaders(*this);
    BindHandlers();
    if (!handedOver_) {
        Guarded([this] { FormCreate(); });
        return;
    }
    // A lesson under way: the window's own pictures and the table's frame as its start-up makes
    // them; the lesson itself is shown once the window is.
    Guarded([this] {
        CreateFittingBitmaps(*Image5, ChartTemplate, ClipboardImage);
        StarView.SetSize(PaintBox1->width(), PaintBox1->height());
        BlankStarView(StarView);
        SetMeasurementColumnWidths(*StringGrid1);
        WriteMeasurementHeadings(*StringGrid1);
        View.viewZoom = 1;
    });
}

TForm1::~TForm1()
{
    // The view loses the focus when Qt destroys the controls, after this object is gone.
    PaintBox1->SetOnFocusChange(nullptr);
}

void TForm1::CreateControls()
{
    // Direct children of the window.
    Place(Shape2 = new TShape(0x00484848), this, "Shape2", 0, 0, 1022, 1208);
    Shape2->FillParent(0);
    Place(Shape1 = new TShape(0x00000000), this, "Shape1", 8, 8, 600, 600);
    Place(PaintBox1 = new TPaintBox(), this, "PaintBox1", 8, 8, kViewWidth, kViewHeight);
    PaintBox1->SetColor(clSilver);
    PaintBox1->SetDrawnAllOver(true);  // the 3D view covers it whole from the start
    Place(ScrollBar1 = new TScrollBar(Qt::Vertical, -kRotationLimit, kRotationLimit, kSliderStart.rotationVertical, 5), this, "ScrollBar1", 608, 8, 9, 601);
    Tab(Shown(ScrollBar1, false), 0);
    Place(Panel4 = new TPanel(0x00C0C0C0), this, "Panel4", 8, 8, 609, 609);
    Tab(Shown(Panel4, false), 6);
    Place(ScrollBar2 = new TScrollBar(Qt::Horizontal, -kRotationLimit, kRotationLimit, kSliderStart.rotationHorizontal, 5), this, "ScrollBar2", 8, 608, 609, 9);
    Tab(Shown(ScrollBar2, false), 1);
    Place(Panel5 = new TPanel(0x00C0C0C0), this, "Panel5", 623, 9, 377, 569);
    Tab(Panel5, 8);
    Place(Panel7 = new TPanel(0x00F0F0F0), this, "Panel7", 624, 584, 377, 129);
    Tab(Panel7, 9);
    Place(Button3 = new TButton(QStringLiteral("0")), this, "Button3", 584, 584, 20, 20);
    Tab(WithFont(Button3, kSans16Bold), 2);
    Place(Panel1 = new TPanel(0x00626262, true), this, "Panel1", 624, 584, 377, 129);
    Tab(Shown(Panel1, false), 3);
    Place(Memo1 = new TMemo(MemoLines()), this, "Memo1", 130, 20, 405, 151);
    Tab(Shown(WithFont(Memo1, kSans13Bold), false), 5);
    Memo1->setReadOnly(true);
    Place(Panel6 = new TPanel(0x00C0C0C0), this, "Panel6", 623, 258, 377, 320);
    Tab(Shown(Panel6, false), 7);
    Place(Panel8 = new TPanel(0x00C0C0C0), this, "Panel8", 168, 623, 450, 89);
    Tab(Panel8, 10);
    Place(Panel9 = new TPanel(0x00C0C0C0), this, "Panel9", 8, 623, 154, 89);
    Tab(Panel9, 11);
    Place(Panel2 = new TPanel(0x00C0C0C0), this, "Panel2", 8, 8, 993, 705);
    Tab(Panel2, 4);

    // The fitting panel.
    Place(Shape3 = new TShape(0x00F0F0F0, true), Panel4, "Shape3", 13, 504, 468, 80);
    Place(Image5 = new TImage(), Panel4, "Image5", 4, 8, 600, 450);
    Image5->SetPicture(BakedPicture(Picture::FittingChart));
    Place(PaintBox5 = new TPaintBox(), Panel4, "PaintBox5", 4, 8, 600, 450);
    Place(Label12 = new TLabel(Form1Controls::tr("Theoretische Kurve")), Panel4, "Label12", 186, 472, 155, 20);
    WithFont(Label12, kSans16BoldUnderlined);
    Place(Label10 = new TLabel(Form1Controls::tr("Anfangsdichte")), Panel4, "Label10", 28, 520, 99, 16);
    WithFont(Label10, kSans13Bold);
    Place(Label11 = new TLabel(Form1Controls::tr("Skalenlänge")), Panel4, "Label11", 28, 557, 88, 16);
    WithFont(Label11, kSans13Bold);
    Place(ScrollBar6 = new TScrollBar(Qt::Horizontal, 0, kMaxCurveDensityPosition, kSliderStart.curveDensity, 1), Panel4, "ScrollBar6", 133, 524, 256, 12);
    Tab(ScrollBar6, 0);
    Place(ScrollBar5 = new TScrollBar(Qt::Horizontal, 0, kMaxCurveScalePosition, kSliderStart.curveScale, 1), Panel4, "ScrollBar5", 133, 561, 256, 12);
    Tab(ScrollBar5, 1);
    Place(Edit7 = new TEdit(QStringLiteral("Edit7"), false), Panel4, "Edit7", 395, 520, 59, 19);
    Tab(Edit7, 2);
    Place(Edit5 = new TEdit(QStringLiteral("Edit5"), false), Panel4, "Edit5", 395, 557, 59, 19);
    Tab(Edit5, 3);
    Place(Button10 = new TButton(Form1Controls::tr("Clipboard")), Panel4, "Button10", 494, 536, 91, 25);
    Tab(WithFont(Button10, kSans13Bold), 4);

    // The density panel.
    Place(Shape4 = new TShape(0x00FFFFFF), Panel5, "Shape4", 7, 86, 361, 148);
    Place(Label3 = new TLabel(Form1Controls::tr("Dichteverteilung der Materie")), Panel5, "Label3", 72, 7, 227, 20);
    WithFont(Label3, kSans16BoldUnderlined);
    Place(Label7 = new TLabel(Form1Controls::tr("Flächen-Dichtefunktion:")), Panel5, "Label7", 9, 48, 169, 20);
    WithFont(Label7, kSans16Narrow);
    Place(Image2 = new TImage(), Panel5, "Image2", 174, 30, 125, 40);
    Image2->SetPicture(BakedPicture(Picture::DensityFormula));
    Place(Label2 = new TLabel(Form1Controls::tr("Anfangsdichte")), Panel5, "Label2", 19, 95, 99, 16);
    WithFont(Label2, kSans13Bold);
    Place(Label5 = new TLabel(Form1Controls::tr("Skalenlänge a der Dichtefunktion ")), Panel5, "Label5", 19, 146, 233, 16);
    WithFont(Label5, kSans13Bold);
    Place(Label8 = new TLabel(QStringLiteral("Σ")), Panel5, "Label8", 120, 92, 11, 20);
    WithFont(Label8, kSigmaFont);
    Place(Label9 = new TLabel(QStringLiteral("0")), Panel5, "Label9", 132, 99, 6, 14);
    WithFont(Label9, kArial11Bold);
    Place(Label14 = new TLabel(QStringLiteral("( kg/m² )")), Panel5, "Label14", 142, 94, 48, 16);
    WithFont(Label14, kSans13);
    Place(Label15 = new TLabel(QStringLiteral("( kpc )")), Panel5, "Label15", 254, 146, 36, 16);
    WithFont(Label15, kSans13);
    Place(Label4 = new TLabel(Form1Controls::tr("Anzahl der Modellsterne")), Panel5, "Label4", 27, 516, 168, 16);
    WithFont(Label4, kSans13Bold);
    Place(Label1 = new TLabel(Form1Controls::tr("Gesamtmasse")), Panel5, "Label1", 95, 542, 100, 16);
    WithFont(Label1, kSans13Bold);
    Place(Label6 = new TLabel(Form1Controls::tr("Milliarden Sonnen")), Panel5, "Label6", 264, 544, 84, 13);
    WithFont(Label6, kSans12Narrow);
    Place(ScrollBar3 = new TScrollBar(Qt::Horizontal, 0, kMaxDensityPosition, kSliderStart.density, 10), Panel5, "ScrollBar3", 19, 113, 273, 12);
    Tab(ScrollBar3, 0);
    Place(ScrollBar4 = new TScrollBar(Qt::Horizontal, kMinScaleLengthPosition, kMaxScaleLengthPosition, kSliderStart.scaleLength, 10), Panel5, "ScrollBar4", 19, 164, 273, 12);
    Tab(ScrollBar4, 1);
    // "1,30" until the slider first moves, with the user's own decimal separator.
    const QString startDensity = QString::fromStdString(
        FormatFixed(kSliderStart.density / 100.0, 3, 2, UserDecimalSeparator()));
    Place(Edit4 = new TEdit(startDensity, false), Panel5, "Edit4", 298, 108, 57, 19);
    Tab(WithFont(Edit4, kWindowFont), 2);
    Place(Edit3 = new TEdit(QString(), true), Panel5, "Edit3", 298, 159, 57, 19);
    Tab(WithFont(Edit3, kWindowFont), 3);
    Place(Edit1 = new TEdit(QString(), true), Panel5, "Edit1", 201, 514, 57, 19);
    Tab(WithFont(Edit1, kSans11Bold), 4);
    Place(Edit6 = new TEdit(QString(), true), Panel5, "Edit6", 201, 540, 57, 19);
    Tab(WithFont(Edit6, kSans11Bold), 5);
    Place(Panel3 = new TPanel(0x00DADADA, true, TPanel::Border::SingleLine), Panel5, "Panel3", 18, 249, 338, 252);
    Tab(Panel3, 6);
    Place(x = new TImage(), Panel3, "x", 0, 0, 338, 252);
    x->SetPicture(BakedPicture(Picture::DensityChart));
    Place(PaintBox2 = new TPaintBox(), Panel3, "PaintBox2", 4, -24, 332, 252);
    Place(Button1 = new TButton(Form1Controls::tr("Galaxie neu berechnen")), Panel5, "Button1", 19, 195, 273, 27);
    Tab(WithFont(Button1, kSans13Bold), 7);
    Place(Button4 = new TButton(Form1Controls::tr("Info")), Panel5, "Button4", 305, 47, 40, 22);
    Tab(Button4, 9);
    Place(Panel10 = new TPanel(0x00C0C0C0, true), Panel5, "Panel10", 0, 2, 377, 242);
    Tab(Shown(Panel10, false), 8);
    Place(Image3 = new TImage(), Panel10, "Image3", 0, 0, 377, 242);
    Image3->SetPicture(BakedPicture(Picture::DensityInfo));
    Place(Button5 = new TButton(Form1Controls::tr("Info schließen")), Panel10, "Button5", 264, 210, 105, 25);
    Tab(WithFont(Button5, kSans13Bold), 0);

    // The remaining panels.
    Place(Label13 = new TLabel(Form1Controls::tr("3D-Darstellung:")), Panel7, "Label13", 30, 50, 108, 16);
    WithFont(Label13, kSans13Bold);
    Place(CheckBox2 = new TCheckBox(Form1Controls::tr("Würfel sichtbar"), true), Panel7, "CheckBox2", 144, 50, 129, 17);
    Tab(WithFont(CheckBox2, kSans13Bold), 0);
    Place(StringGrid1 = new TStringGrid(4, 2, 90), Panel1, "StringGrid1", 9, 0, 289, 114);
    Tab(WithFont(StringGrid1, kSans11Bold), 0);
    Place(Button7 = new TButton(Form1Controls::tr("Mess- punkte und Tabelle löschen")), Panel1, "Button7", 304, 7, 65, 114);
    Tab(Shown(WithFont(Button7, kSans11Bold), false), 1);
    Button7->SetWordWrap(true);
    Place(Shape5 = new TShape(0x00909090), Panel6, "Shape5", 1, 1, 375, 318);
    Shape5->FillParent(1);
    Place(Image4 = new TImage(), Panel6, "Image4", 2, 16, 372, 264);
    Image4->SetPicture(BakedPicture(Picture::RotationChart));
    Place(PaintBox4 = new TPaintBox(), Panel6, "PaintBox4", 14, 16, 366, 255);
    Place(Button8 = new TButton(Form1Controls::tr("Kurvenanpassung")), Panel6, "Button8", 248, 24, 121, 25);
    Tab(WithFont(Button8, kSans11Bold), 0);
    Place(Shape6 = new TShape(0x00F0F0F0, true), Panel8, "Shape6", 52, 9, 341, 70);
    Place(Shape7 = new TShape(0x00FFFF80, true), Panel8, "Shape7", 64, 16, 305, 26);
    Place(RadioButton1 = new TRadioButton(Form1Controls::tr("3D-Darstellung der Galaxie"), true), Panel8, "RadioButton1", 72, 21, 232, 17);
    Tab(WithFont(RadioButton1, kSans13Bold), 0);
    Place(RadioButton2 = new TRadioButton(Form1Controls::tr("Rotationsgeschwindigkeiten ermitteln"), false), Panel8, "RadioButton2", 72, 48, 295, 17);
    Tab(WithFont(RadioButton2, kSans13Bold), 1);
    Place(Button6 = new TButton(Form1Controls::tr("INFO")), Panel9, "Button6", 26, 12, 89, 25);
    Tab(WithFont(Button6, kSans13Bold), 0);
    Place(Button2 = new TButton(Form1Controls::tr("ENDE")), Panel9, "Button2", 28, 51, 89, 25);
    Tab(WithFont(Button2, kSans13Bold), 1);
    Place(Label16 = new TLabel(QStringLiteral("galaxy-rotation · 2026")), Panel2, "Label16", 862, 682, 119, 13);
    WithFont(Label16, kWindowFont);
    Place(Image1 = new TImage(), Panel2, "Image1", 13, 8, 968, 655);
    Image1->SetPicture(BakedPicture(Picture::MainInfo));
    Place(Button9 = new TButton(Form1Controls::tr("Infobox schließen")), Panel2, "Button9", 400, 672, 201, 25);
    Tab(WithFont(Button9, kSans13Bold), 0);

    for (QWidget* w : {static_cast<QWidget*>(PaintBox1), static_cast<QWidget*>(PaintBox2),
                       static_cast<QWidget*>(PaintBox4), static_cast<QWidget*>(PaintBox5)}) {
        MarkGraphic(w);
    }
    for (TImage* image : {Image1, Image2, Image3, Image4, Image5, x}) {
        MarkGraphic(image);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (QWidget* parent : {static_cast<QWidget*>(this), static_cast<QWidget*>(Panel4), static_cast<QWidget*>(Panel5),
                            static_cast<QWidget*>(Panel3), static_cast<QWidget*>(Panel10), static_cast<QWidget*>(Panel7),
                            static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel6), static_cast<QWidget*>(Panel8),
                            static_cast<QWidget*>(Panel9), static_cast<QWidget*>(Panel2)}) {
        RestackGraphicControls(parent);
        ApplyTabOrders(parent);
    }
}

void TForm1::BindHandlers()
{
    PaintBox1->SetOnPaint([this] { PaintBox1Paint(); });
    PaintBox1->SetOnMouseDown([this](Qt::MouseButton b, Qt::KeyboardModifiers m, int px, int py) {
        PaintBox1MouseDown(b, m, px, py);
    });
    PaintBox1->SetOnKeyDown([this](int key, Qt::KeyboardModifiers m) { return PaintBox1KeyDown(key, m); });
    PaintBox1->SetOnFocusChange([this](bool focused) { PaintBox1FocusChange(focused); });
    PaintBox2->SetOnPaint([this] { PaintBox2Paint(); });
    PaintBox4->SetOnPaint([this] { PaintBox4Paint(); });
    PaintBox5->SetOnPaint([this] { PaintBox5Paint(); });
    ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
    ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
    ScrollBar3->OnChange = [this] { ScrollBar3Change(); };
    ScrollBar4->OnChange = [this] { ScrollBar4Change(); };
    ScrollBar5->OnChange = [this] { ScrollBar5Change(); };
    ScrollBar6->OnChange = [this] { ScrollBar6Change(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    Button7->OnClick = [this] { Button7Click(); };
    Button8->OnClick = [this] { Button8Click(); };
    Button9->OnClick = [this] { Button9Click(); };
    Button10->OnClick = [this] { Button10Click(); };
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    RadioButton1->OnClick = [this] { RadioButton1Click(); };
    RadioButton2->OnClick = [this] { RadioButton2Click(); };
    StringGrid1->OnDrawCell = [this](int c, int r) { StringGrid1DrawCell(c, r); };
}

bool TForm1::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    // The first activation runs once, as soon as the window and its controls are shown, inside
    // the show itself: no user event can come before it. Platforms that never activate a
    // window (offscreen) still show it.
    if (!activated_ && e->type() == QEvent::Show) {
        activated_ = true;
        // A lesson already under way is the same lesson in a new window: no first activation,
        // it is shown as it stands (the drawing surfaces draw only once shown).
        if (handedOver_) {
            Guarded([this] { ShowLesson(Now()); });
        } else {
            Guarded([this] { FormActivate(); });
        }
    }
    return handled;
}

} // namespace galaxy
