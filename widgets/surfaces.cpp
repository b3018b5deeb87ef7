#include "widgets/surfaces.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

#include "widgets/error_report.h"
#include "widgets/pixel_snap.h"
#include "widgets/mapped_image.h"
#include "widgets/screen_replay.h"

namespace galaxy {

// ---------------------------------------------------------------------------------------------
// TPaintBox

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    // The surface shows what lies beneath it: no background of its own, ever.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    canvas_.Brush().color = color_;
    canvas_.Font().font = font();
    canvas_.SetOnChange([this] { ScheduleUpdate(); });
}

TCanvas& TPaintBox::Canvas()
{
    FitLayer();
    return canvas_;
}

const QImage& TPaintBox::Layer()
{
    FitLayer();
    return layer_;
}

void TPaintBox::SetColor(TColor color)
{
    color_ = color;
    canvas_.Brush().color = color;
}

// A hidden control gets its resize event only when shown, but its size changes at once; the
// canvas follows the size so that drawing before the first show already sees the right one.
// Returns whether the layer is new, and so still transparent.
bool TPaintBox::FitLayer()
{
    if (layer_.size() == size()) {
        return false;
    }
    // Transparent is all zero bytes in this format: a new layer needs no fill.
    layer_ = ZeroImage(width(), height(), QImage::Format_ARGB32_Premultiplied, drawnAllOver_);
    canvas_.SurfaceCleared();
    return true;
}

void TPaintBox::ClearLayer()
{
    if (!FitLayer()) {
        layer_.fill(Qt::transparent);
        canvas_.SurfaceCleared();
    }
}

void TPaintBox::ScheduleUpdate()
{
    // One pending update is enough; paintEvent clears the flag.
    if (!updatePending_) {
        updatePending_ = true;
        update();
    }
}

void TPaintBox::RunPaintHandler()
{
    painting_ = true;
    canvas_.Brush().color = color_;
    canvas_.Font().font = font();
    if (onPaint_) {
        Guarded(onPaint_);
    }
    painting_ = false;
}

void TPaintBox::Repaint()
{
    if (painting_) {
        return;
    }
    ClearLayer();
    if (!isVisible()) {
        return;
    }
    RunPaintHandler();
    repaint();
    RethrowPendingError();
}

void TPaintBox::paintEvent(QPaintEvent* event)
{
    updatePending_ = false;
    QPainter painter(this);
    PaintSurface(painter, canvas_, screen_, event->rect());
}

void TPaintBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A press on a surface names one pixel; the window of every surface gets whole pixels.
    SnapPointerToPixels(*this);
    ClearLayer();
    RunPaintHandler();
    update();
}

void TPaintBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The resize event that precedes a first show is followed by the show's own repaint.
    if (!isVisible()) {
        FitLayer();
        return;
    }
    ClearLayer();
    RunPaintHandler();
    update();
}

void TPaintBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!onMouseDown_) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    Guarded([&] { onMouseDown_(button, modifiers, at.x(), at.y()); });
}

void TPaintBox::keyPressEvent(QKeyEvent* event)
{
    bool used = false;
    if (onKeyDown_) {
        Guarded([&] { used = onKeyDown_(event->key(), event->modifiers()); });
    }
    if (used) {
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TPaintBox::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (onFocusChange_) Guarded([this] { onFocusChange_(true); });
}

void TPaintBox::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (onFocusChange_) Guarded([this] { onFocusChange_(false); });
}

void TPaintBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        canvas_.Font().font = font();
    }
}

// ---------------------------------------------------------------------------------------------
// TImage

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    picture_.Canvas().SetOnChange([this] {
        if (!updatePending_) {
            Invalidate();
        }
    });
}

void TImage::SetPicture(const QImage& image)
{
    picture_.Assign(image);
    Invalidate();
}

void TImage::Invalidate()
{
    updatePending_ = true;
    update();
}

void TImage::paintEvent(QPaintEvent* event)
{
    updatePending_ = false;
    QPainter painter(this);
    PaintSurface(painter, picture_.Canvas(), screen_, event->rect());
}

// ---------------------------------------------------------------------------------------------
// GrabVisible

namespace {

constexpr char kClientAreaProperty[] = "galaxyClientArea";

QWidget* ClientAreaOf(QWidget* widget)
{
    for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (w->property(kClientAreaProperty).toBool()) return w;
    }
    return widget->window();
}

} // namespace

void MarkClientArea(QWidget* clientArea)
{
    clientArea->setProperty(kClientAreaProperty, true);
}

QImage GrabVisible(QWidget* widget)
{
    return GrabVisible(widget, TRect{0, 0, widget->width(), widget->height()});
}

QImage GrabVisible(QWidget* widget, const TRect& rect)
{
    QImage result(qMax(rect.Width(), 0), qMax(rect.Height(), 0), QImage::Format_RGB32);
    result.fill(Qt::black);
    if (result.isNull()) {
        return result;
    }
    QWidget* client = ClientAreaOf(widget);
    const QPoint origin = widget->mapTo(client, QPoint(rect.left, rect.top));
    const QRect wanted(origin, result.size());
    // render() places the top-left of the rendered region at the target offset, so clip the
    // region to the client area first and shift by what was cut off.
    const QRect inside = wanted & client->rect();
    if (inside.isEmpty()) {
        return result;
    }
    client->render(&result, inside.topLeft() - wanted.topLeft(), QRegion(inside),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return result;
}

} // namespace galaxy
