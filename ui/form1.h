#pragma once
// The program's single window: its 70 controls, laid out in pixels (no scaling), and the 25
// event handlers they are bound to. The lesson it shows (session/lesson.h) is its state: a
// handler changes the lesson, then the window shows it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include <QString>
#include <QWidget>

#include "measure/force_sum.h"
#include "measure/measurement_format.h"
#include "measure/measurement_log.h"
#include "model/disc_archive.h"
#include "model/disc_head_start.h"
#include "model/disc_seed.h"
#include "model/galaxy_model.h"
#include "widgets/bitmap.h"
#include "widgets/controls.h"
#include "basics/random_stream.h"
#include "widgets/probe_cross.h"
#include "widgets/surfaces.h"
#include "session/lesson.h"
#include "session/session.h"
#include "theory/comparison_choice.h"
#include "theory/curve_fit.h"
#include "views/view_geometry.h"
#include "ui/window_state.h"

namespace galaxy {

// The disc on show and a second model of the same size, in which a lesson's disc is generated
// while the window changes over to it, and which afterwards keeps the disc shown before, so
// that taking a change of disc back (an undo of "Galaxie neu berechnen") swaps it in instead of
// generating it again. Kept apart from the window, so that a window built anew (another zoom
// factor) takes the disc over instead of generating it again. The discs before that are copied
// to the archive once shown, so an undo further back copies its disc in too.
struct DiscStore {
    GalaxyModel model;
    GalaxyModel spare;
    // What the model holds: the seed and density positions it was generated from; none before
    // the first generation.
    std::optional<DiscOrigin> generated;
    // What the spare holds, when it holds a whole disc.
    std::optional<DiscOrigin> kept;
    DiscArchive archive;

    // Whether the disc of `origin` can be shown without generating it.
    bool AtHand(const DiscOrigin& origin) const
    {
        return generated == origin || kept == origin || archive.Holds(origin);
    }
};

class TForm1 : public QWidget {
public:
    // A window with a lesson of its own, which it starts as the program starts. `seed` is the
    // first disc's seed (model/disc_seed.h), and the later discs' seeds follow from it; without
    // one, all come from the clock. With `firstDisc`, which must outlive the constructor, the
    // first generation takes that disc over when it was generated for the start parameters and
    // that seed.
    explicit TForm1(std::optional<std::uint32_t> seed = std::nullopt,
                    DiscHeadStart* firstDisc = nullptr);
    // A window of `lesson`, whose disc is in `discs`; both outlive the window. A lesson that
    // has not been started yet is started as above; one that has is shown as it stands once
    // the window is shown, with its disc as it is, nothing generated.
    TForm1(Lesson& lesson, DiscStore& discs, std::optional<std::uint32_t> seed = std::nullopt,
           DiscHeadStart* firstDisc = nullptr);
    ~TForm1() override;

    // --- The lesson the window shows, and what it shows it with.
    const Lesson& LessonOnShow() const { return *lesson_; }
    const LessonState& Now() const { return lesson_->Now(); }
    const MeasurementLog& Measurements() const { return Now().log; }
    GalaxyModel& Model() { return discs_->model; }
    const GalaxyModel& Model() const { return discs_->model; }
    ViewState View;           // projected stars and cube, view angles, ViewZoom, CubeVisible
    TBitmap StarView;         // the last 3D render, the size of PaintBox1
    double PreviewHeight = 0; // height factor of the density preview
    TBitmap ChartTemplate;    // the blank fitting chart, drawn back to erase the dots
    TBitmap ClipboardImage;   // 604 × 458, the chart at (4, 8) on a white margin

    // --- Direct children of the window, in creation (stacking) order.
    TShape* Shape2;
    TShape* Shape1;
    TPaintBox* PaintBox1;
    TScrollBar* ScrollBar1;
    TPanel* Panel4;
    TScrollBar* ScrollBar2;
    TPanel* Panel5;
    TPanel* Panel7;
    TButton* Button3;
    TPanel* Panel1;
    TMemo* Memo1;
    TPanel* Panel6;
    TPanel* Panel8;
    TPanel* Panel9;
    TPanel* Panel2;

    // Over the view, the pixel that Enter or Space measures while the view has the keyboard
    // focus (not one of the layout's controls: it shows only then).
    TProbeCross* ProbeCross;

    // --- The fitting panel.
    TShape* Shape3;
    TImage* Image5;
    TPaintBox* PaintBox5;
    TLabel* Label12;
    TLabel* Label10;
    TLabel* Label11;
    TScrollBar* ScrollBar6;
    TScrollBar* ScrollBar5;
    TEdit* Edit7;
    TEdit* Edit5;
    TButton* Button10;

    // --- The density panel.
    TShape* Shape4;
    TLabel* Label3;
    TLabel* Label7;
    TImage* Image2;
    TLabel* Label2;
    TLabel* Label5;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label14;
    TLabel* Label15;
    TLabel* Label4;
    TLabel* Label1;
    TLabel* Label6;
    TScrollBar* ScrollBar3;
    TScrollBar* ScrollBar4;
    TEdit* Edit4;
    TEdit* Edit3;
    TEdit* Edit1;
    TEdit* Edit6;
    TPanel* Panel3;
    TImage* x;
    TPaintBox* PaintBox2;
    TButton* Button1;
    TButton* Button4;
    TPanel* Panel10;
    TImage* Image3;
    TButton* Button5;

    // --- The remaining panels.
    TLabel* Label13;
    TCheckBox* CheckBox2;
    TStringGrid* StringGrid1;
    TButton* Button7;
    TShape* Shape5;
    TImage* Image4;
    TPaintBox* PaintBox4;
    TButton* Button8;
    TShape* Shape6;
    TShape* Shape7;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TButton* Button6;
    TButton* Button2;
    TLabel* Label16;
    TImage* Image1;
    TButton* Button9;

    // --- Event handlers, each with its control's caption or role.
    void FormCreate();
    void FormActivate();
    void PaintBox1Paint();      // the 3D view or the face-on view with its marks
    void PaintBox4Paint();      // the rotation chart's dots
    void PaintBox5Paint();      // the fitting chart's curve, once it is shown
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);  // a measurement
    bool PaintBox1KeyDown(int key, Qt::KeyboardModifiers shift);  // the probe cross: move, measure
    void PaintBox1FocusChange(bool focused);
    void ScrollBar1Change();    // vertical rotation slider of the 3D view
    void ScrollBar2Change();    // horizontal rotation slider of the 3D view
    void Button3Click();        // "0": rotation back to the start
    void CheckBox2Click();      // "Würfel sichtbar"
    void PaintBox2Paint();      // the density preview
    void ScrollBar3Change();    // "Anfangsdichte" Σ0 of the model
    void ScrollBar4Change();    // "Skalenlänge a der Dichtefunktion" of the model
    void Button1Click();        // "Galaxie neu berechnen"
    void Button4Click();        // "Info" of the density panel
    void Button5Click();        // "Info schließen"
    void StringGrid1DrawCell(int ACol, int ARow);  // the measurement table
    void Button7Click();        // "Mess- punkte und Tabelle löschen"
    void Button8Click();        // "Kurvenanpassung"
    void ScrollBar6Change();    // "Anfangsdichte" of the theoretical curve
    void ScrollBar5Change();    // "Skalenlänge" of the theoretical curve
    void Button10Click();       // "Clipboard"
    void RadioButton1Click();   // "3D-Darstellung der Galaxie"
    void RadioButton2Click();   // "Rotationsgeschwindigkeiten ermitteln"
    void Button6Click();        // "INFO"
    void Button2Click();        // "ENDE"
    void Button9Click();        // "Infobox schließen"

    // --- Commands of the menu bar.
    // Regenerates as "Galaxie neu berechnen" does, from the given seed instead of a new one.
    void RegenerateWithSeed(std::uint32_t seed);
    // Shows `state` as the lesson, whatever the window showed before: the disc of its seed (
    // generated only when it is not the one on show), every slider, box and panel, the table,
    // both charts' dots, the marks and the cross, drawn as the handlers would have left them,
    // without measuring again. The focus stays where it is unless its control is hidden.
    void ShowLesson(const LessonState& state);
    // The session `s` shown as the lesson, and the focus where the last step of such a lesson
    // leaves it. Its session must pass SessionProblem.
    void ShowSession(const Session& s);
    // The chart picture that "Clipboard" copies, taken afresh from what the panel shows.
    const QImage& ChartPicture();
    // Runs whenever what the menu commands can act on may have changed (mode, panels, log).
    std::function<void()> OnStateChange;
    // Runs after each step that undo can take back (a measurement, a mode switch, a
    // regeneration, a clear), with its name in the run's language ("Messung 17", "Tabelle löschen") and the
    // lesson as it was before it.
    std::function<void(const QString& name, const LessonState& before)> OnUndoableStep;

    // --- Commands of the "Auswertung" menu and the comparison window.
    // The least-squares disc curve through the logged speeds: the fitting panel opens and its
    // two sliders move to the fit, which is returned and kept as the lesson's last disc fit.
    // Needs two measurements; a failed fit changes nothing but the report.
    DiscFit FitCurveToMeasurements();
    // Lays `choice` over the fitting chart (redrawn at once when the panel is open).
    void SetComparison(const ComparisonChoice& choice);
    const ComparisonChoice& Comparison() const { return Now().comparison; }
    // The comparison window shown or closed, as the lesson keeps it.
    void ShowComparisonBox(bool shown);
    // "Halo anpassen" (theory/comparison_fit.h) on the lesson as it stands: on success the
    // halo's sliders, and Υ_disc's when fitted, move to the fit and the halo is switched on.
    // Kept as the lesson's last halo fit.
    ComparisonHaloFit FitHaloToComparison();
    // What of the lesson the halo fit reads, and what its result is checked against.
    ComparisonFitInput HaloFitInput() const;
    // Where the fitting chart's comparison legend went at its last drawing (chart pixels, right
    // and bottom exclusive); empty without one.
    TRect ChartLegendBox() const { return chartLegend_; }
    // The comparison window's last halo fit, kept by the lesson for its result text.
    void ReportHaloFit(const ComparisonHaloFit& fit);

    // --- Operations the handlers share.
    void Draw3DView();
    void DrawFaceOnView();
    void RefreshDensityPreview();
    // A press's steps after the focus: the mark, the probe at pixel (X, Y), the sum and its
    // record. The keyboard's measurement takes the same steps and leaves the focus on the view.
    void MeasureAtPixel(int X, int Y);
    void RecordMeasurement(const Measurement& m);
    // The table, the rotation chart's dots and the view's marks brought to the lesson's log: a
    // log that only grew adds the new rows, dots and marks; any other change draws the chart and
    // the view anew from the log. Whether the view was drawn anew. `known`: how many of the
    // log's first measurements the window is known to show already (a press: all but its own).
    bool ShowMeasurements(int known = 0);
    void DrawMeasurementMarks();
    // "Weiter messen": the fitting panel closed, back to the face-on view with every
    // measurement kept, so that the next press adds to them.
    void ContinueMeasuring();
    void ClearMeasurementTable();
    void DrawTheoreticalCurve();
    void RestoreChartPicture();
    // What ui/window_state.h shows for the lesson.
    ShownControls ShownNow() const
    {
        return ShownIn({!Now().measuring, Now().mainInfoOpen, Now().hintShown,
                        Now().fittingPanelOpen});
    }
    // Shows and hides the controls of ui/window_state.h as the lesson asks.
    void ShowWindowState();
    void NotifyStateChange();  // runs OnStateChange
    void ShowProbeCross();
    // While the lesson's Rätselgalaxie is unsolved, its density parameters are not shown.
    bool DensityHidden() const
    {
        return Now().handouts.riddle.has_value() && !Now().handouts.riddle->solved;
    }
    // How many 3D renders have run since the window was created.
    int RenderCount() const { return renderCount_; }

protected:
    bool event(QEvent* e) override;

private:
    TRect chartLegend_;
    // An undoable step while it runs: the lesson before it, reported when the outermost step
    // ends having changed what undo takes back.
    class Step {
    public:
        Step(TForm1& form, QString name);
        ~Step();
        void Rename(QString name) { name_ = std::move(name); }

    private:
        TForm1& form_;
        QString name_;
        bool outermost_;
        LessonState before_;
        // The step's changes of the lesson are one change of it.
        std::optional<Lesson::Group> group_;
    };

    void Build();
    void CreateControls();
    void BindHandlers();
    void GenerateDisc();
    // A new disc of `seed` into the model; the disc on show, if any, is kept in the spare.
    void GenerateKeepingDiscBefore(std::uint32_t seed);
    // The disc of `origin` in the model, generated only when it is not there already; with a
    // head start, taken over from it.
    void BringDisc(const DiscOrigin& origin, DiscHeadStart* ahead);
    // Copies the disc on show to the archive once the window is idle, if it is still on show:
    // the copy of a large disc takes a millisecond or two, which no press or undo should wait for.
    void ArchiveDiscSoon();
    // Copies the spare's disc to the archive, unless it is there already, before the spare is
    // written over.
    void KeepSparesDisc();
    void ShowModelSummary();
    void ShowScaleLength();
    // Σ0 in its box: in the start text's two decimals until the slider first moves, then as the
    // slider writes it.
    void ShowDensity();
    // The controls that hold a value of the lesson set to it, without running their handlers.
    void ShowControlValues();
    // The table's rows as the lesson's log has them, writing only the rows it does not show
    // yet (`known`: the first rows it is known to show already): whether the rows it showed all
    // stayed, and how many of the log's rows it showed.
    struct ShownRows {
        bool onlyAdded;
        int kept;
    };
    ShownRows ShowMeasurementRows(int known);

    std::unique_ptr<Lesson> ownLesson_;
    std::unique_ptr<DiscStore> ownDiscs_;
    Lesson* lesson_;
    DiscStore* discs_;
    std::optional<std::uint32_t> nextSeed_;  // the next generation's seed, when it is given
    DiscHeadStart* firstDisc_;
    bool handedOver_ = false;  // a lesson already started, shown when the window is first shown
    bool activated_ = false;
    int stepDepth_ = 0;
    // What the menu acts on changed during the step under way: told once, as the step ends.
    bool stateChangePending_ = false;
    // The curve is being drawn: the repaint its drawing starts with must not draw it as well.
    bool drawingCurve_ = false;
    int renderCount_ = 0;
};

// The layout's extent: Panel2 and Panel7 end at column 1001 and row 713 of the client area.
// A smaller client area scrolls.
inline constexpr int kLayoutWidth = 1001;
inline constexpr int kLayoutHeight = 713;

// The window's font. The program makes it the application's font as well, so that a control
// lays out its text in it even before it joins the window, and no other face is ever loaded.
QFont WindowFont();

// What the density boxes show while a Rätselgalaxie hides the values.
inline const QString kHiddenValue = QStringLiteral("?");

// The window's caption, with its six trailing spaces, as written (German) and as shown in the
// run's language.
extern const char* const kForm1Caption;
QString Form1Caption();

} // namespace galaxy
