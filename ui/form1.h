#pragma once
// The program's single window: its 70 controls, laid out in pixels (no scaling), and the 25
// event handlers they are bound to. The window owns all state of the run.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include <QWidget>

#include "measure/force_sum.h"
#include "measure/measurement_format.h"
#include "measure/measurement_log.h"
#include "model/disc_head_start.h"
#include "model/disc_seed.h"
#include "model/galaxy_model.h"
#include "widgets/bitmap.h"
#include "widgets/controls.h"
#include "basics/random_stream.h"
#include "widgets/probe_cross.h"
#include "widgets/surfaces.h"
#include "session/session.h"
#include "theory/comparison_choice.h"
#include "theory/curve_fit.h"
#include "views/view_geometry.h"
#include "ui/window_state.h"

namespace galaxy {

class TForm1 : public QWidget {
public:
    // `seed` is the first disc's seed (model/disc_seed.h), and the later discs' seeds follow
    // from it; without one, all come from the clock. With `firstDisc`, which must outlive the
    // constructor, the first generation takes that disc over when it was generated for the
    // start parameters and that seed.
    explicit TForm1(std::optional<std::uint32_t> seed = std::nullopt,
                    DiscHeadStart* firstDisc = nullptr);
    ~TForm1() override;

    // --- The state of the run.
    GalaxyModel Model;
    ViewState View;           // projected stars and cube, view angles, ViewZoom, CubeVisible
    TBitmap StarView;         // the last 3D render, the size of PaintBox1
    bool Show3D = false;      // true in the 3D mode, false in the measurement mode
    // The rest of what the window shows (ui/window_state.h).
    bool InfoBoxOpen = false;       // the main info box, from the first activation on
    bool HintShown = false;         // Memo1 in the measurement mode
    bool FittingPanelOpen = false;  // Panel4 in the measurement mode
    double PreviewHeight = 0; // height factor of the density preview
    DiscOrigin Disc;              // the seed and density positions of the disc on show
    RandomStream SeedSource{0};   // the seeds of the discs "Galaxie neu berechnen" makes
    ProbeState Probe;             // the probe of the last press on the face-on view
    MeasurementLog Measurements;  // the measurements since the last reset
    ComparisonChoice Comparison;  // the curves laid over the fitting chart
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
    void PaintBox1Paint();      // the 3D view or the face-on view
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
    // The run as a session file holds it, and the way back: ShowSession regenerates the disc,
    // sets every slider and the mode, and redraws the measurements as they were taken,
    // without measuring again. Its session must pass SessionProblem.
    Session CaptureSession() const;
    // The chart picture that "Clipboard" copies, taken afresh from what the panel shows.
    const QImage& ChartPicture();
    void ShowSession(const Session& s);
    // Counts every measurement recorded since the window was created, so that a caller can
    // tell whether any were taken since it last looked.
    int MeasurementsTaken() const { return measurementsTaken_; }
    // Runs whenever what the menu commands can act on may have changed (mode, panels, log).
    std::function<void()> OnStateChange;

    // --- Commands of the "Auswertung" menu and the comparison window.
    // The least-squares disc curve through the logged speeds: the fitting panel opens and its
    // two sliders move to the fit, which is returned. Needs two measurements; a failed fit
    // changes nothing.
    DiscFit FitCurveToMeasurements();
    // Lays `choice` over the fitting chart (redrawn at once when the panel is open).
    void SetComparison(const ComparisonChoice& choice);
    // The halo that, added to the disc of the fitting sliders, comes nearest to the chosen
    // galaxy's observed speeds (weighed by their errors), or to the logged speeds when no galaxy
    // is chosen. On success the halo's sliders move there and the halo is switched on.
    HaloFit FitHaloToComparison();

    // --- Operations the handlers share.
    void Draw3DView();
    void DrawFaceOnView();
    void RefreshDensityPreview();
    // A press's steps after the focus: the mark, the probe at pixel (X, Y), the sum and its
    // record. The keyboard's measurement takes the same steps and leaves the focus on the view.
    void MeasureAtPixel(int X, int Y);
    void MeasureAtProbe();
    void RecordMeasurement(const Measurement& m);
    void ClearMeasurementTable();
    void DrawTheoreticalCurve();
    void RestoreChartPicture();
    // What ui/window_state.h shows for the state above.
    ShownControls ShownNow() const
    {
        return ShownIn({Show3D, InfoBoxOpen, HintShown, FittingPanelOpen});
    }
    // Shows and hides the controls of ui/window_state.h as the state above asks.
    void ShowWindowState();
    void NotifyStateChange();  // runs OnStateChange
    void ShowProbeCross();
    // How many 3D renders have run since the window was created.
    int RenderCount() const { return renderCount_; }

protected:
    bool event(QEvent* e) override;

private:
    void CreateControls();
    void BindHandlers();
    void GenerateDisc();
    void ShowModelSummary();
    void ShowScaleLength();
    // Σ0 in its box: in the start text's two decimals, or as the slider writes it once moved.
    void ShowDensity(bool asAtStart);

    void ShowMeasuringSession(const Session& s);

    std::optional<std::uint32_t> nextSeed_;  // the next generation's seed, when it is given
    DiscHeadStart* firstDisc_;
    // Where a session's disc is generated while the window changes over; it then holds the
    // disc before, its memory mapped only from the first session on.
    GalaxyModel spareDisc_;
    int measurementsTaken_ = 0;
    bool activated_ = false;
    int renderCount_ = 0;
};

// The layout's extent: Panel2 and Panel7 end at column 1001 and row 713 of the client area.
// A smaller client area scrolls.
inline constexpr int kLayoutWidth = 1001;
inline constexpr int kLayoutHeight = 713;

// Where the two density sliders start (InitialDensity 1.30 kg/m², ScaleLength 3.30 kpc).
inline constexpr int kDensityStartPosition = 130;
inline constexpr int kScaleLengthStartPosition = 330;

// The window's font. The program makes it the application's font as well, so that a control
// lays out its text in it even before it joins the window, and no other face is ever loaded.
QFont WindowFont();

// The window's caption, with its six trailing spaces.
extern const char* const kForm1Caption;

} // namespace galaxy
