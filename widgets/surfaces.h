#pragma once
// The two controls that the program draws on: TPaintBox (a drawing surface) and TImage (a
// picture), plus GrabVisible, which reads back what the window shows.
//
// Coordinates of both canvases are pixels of the control, (0, 0) at its top-left corner.

#include <functional>

#include <QImage>
#include <QWidget>

#include "widgets/bitmap.h"
#include "widgets/canvas.h"
#include "widgets/screen_replay.h"
#include "basics/color.h"

namespace galaxy {

// A drawing surface: transparent, it shows what lies beneath it (its parent and the controls
// stacked under it) and, over that, whatever the program has drawn on its canvas since its
// last repaint. It never fills itself.
//
// Qt lets a widget paint only inside paintEvent, so the canvas draws into a screen layer, a
// transparent ARGB32_Premultiplied image of the control's size, and paintEvent only lays that
// layer over what lies beneath. A drawing made outside the paint handler reaches the screen at
// the next turn of the event loop, or at once with the next Repaint of another surface over
// the same area; it stays until this surface is repainted.
//
// A repaint of the surface clears the layer and runs the paint handler; it happens
//   - on Repaint()/Refresh(), synchronously: the handler has drawn and the screen is up to date
//     when the call returns (on a hidden surface the layer is only cleared, the handler waits
//     for the surface to be shown);
//   - when the surface is shown (also when a hidden parent is shown again);
//   - when it is resized while shown.
// Other paint events of Qt (a control beside or over it updating) keep the layer as it is.
// At a fractional zoom the screen shows the layer drawn again at its own pixels
// (widgets/screen_replay.h); the layer itself, and what GrabVisible copies, stay the same.
//
// Before each run of the paint handler the canvas's brush colour is set to Color() and its
// font to the control's font (QWidget::font()); pen, brush style, font colour and pen position
// keep what the program last set. The layer is reallocated only when the size changes.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    using PaintHandler = std::function<void()>;
    // Button, modifier keys, and the press position in pixels of the control.
    using MouseDownHandler =
        std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>;
    // A key pressed while the surface has the keyboard focus; true when the key was used.
    using KeyDownHandler = std::function<bool(int key, Qt::KeyboardModifiers)>;
    // The surface gained (true) or lost (false) the keyboard focus.
    using FocusHandler = std::function<void(bool focused)>;

    explicit TPaintBox(QWidget* parent = nullptr);

    // The canvas of the screen layer; its size follows the control's (also while hidden).
    TCanvas& Canvas();

    // Both handlers run inside Guarded(): an exception is reported and goes no further; what the
    // paint handler drew before it failed stays on the surface.
    void SetOnPaint(PaintHandler handler) { onPaint_ = std::move(handler); }
    void SetOnMouseDown(MouseDownHandler handler) { onMouseDown_ = std::move(handler); }
    // Also inside Guarded(). Whether the surface can take the focus at all is its focus policy.
    void SetOnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }
    void SetOnFocusChange(FocusHandler handler) { onFocusChange_ = std::move(handler); }

    // Clears the layer, runs the paint handler and brings the screen up to date before
    // returning. A Repaint requested from inside the paint handler itself is ignored.
    void Repaint();

    // The control's colour: the canvas's brush colour at every paint. White unless set.
    void SetColor(TColor color);

    // The screen layer as it is: transparent where nothing has been drawn since the last repaint.
    const QImage& Layer();

    // For a control that is drawn all over from the start (a view): its layer's memory is then
    // mapped in one go when the layer is made, instead of a page at a time as drawing reaches
    // it. Only a matter of speed; what the control shows is the same either way.
    void SetDrawnAllOver(bool on) { drawnAllOver_ = on; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool FitLayer();
    void ClearLayer();
    void RunPaintHandler();
    void ScheduleUpdate();

    QImage layer_;
    bool drawnAllOver_ = false;
    TCanvas canvas_{&layer_};
    PaintHandler onPaint_;
    MouseDownHandler onMouseDown_;
    KeyDownHandler onKeyDown_;
    FocusHandler onFocusChange_;
    TScreenImage screen_;
    TColor color_ = clWhite;
    bool painting_ = false;
    bool updatePending_ = false;
};

// A picture: shows its bitmap (Picture) unscaled with its top-left corner on the control's,
// cut off at the control's right and bottom edges; where the bitmap is smaller than the control
// what lies beneath shows. Its canvas draws into the bitmap itself, so marks stay until the
// bitmap is drawn over; every drawing operation schedules the control for display.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // After changing the bitmap other than through Canvas() (SetSize, Assign), call Invalidate().
    TBitmap& Picture() { return picture_; }
    const TBitmap& Picture() const { return picture_; }
    TCanvas& Canvas() { return picture_.Canvas(); }

    // Replaces the bitmap by a copy of the image (converted to RGB32) and schedules a repaint.
    void SetPicture(const QImage& image);

    // Schedules a repaint of the control at the next turn of the event loop.
    void Invalidate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBitmap picture_;
    TScreenImage screen_;
    bool updatePending_ = false;
};

// What the window shows where `widget` lies, as an RGB32 image of the widget's size (or of
// `rect`, given in the widget's pixel coordinates with right and bottom outside): the widget
// tree of the window's client area rendered afresh for that area, so parents, siblings stacked
// over or under the widget and the layers of drawing surfaces are all included. Pixels outside
// the client area are black. Used where the program copies the displayed pixels, and by tests.
//
// The client area is the nearest ancestor marked with MarkClientArea, else the window: a copy
// stays whole where a scroll area has scrolled part of the client area out of sight.
QImage GrabVisible(QWidget* widget);
QImage GrabVisible(QWidget* widget, const TRect& rect);
void MarkClientArea(QWidget* clientArea);

} // namespace galaxy
