#pragma once
// The cross that marks, on a drawing surface, the pixel where a key would act: a control of its
// own laid over the surface, so that it is never part of what the surface or any copy of the
// chart holds. Its arms leave the centre free, so the mark a measurement draws there stays
// whole. Hidden until shown; it takes neither the mouse nor the focus.

#include <QPoint>
#include <QWidget>

namespace galaxy {

class TProbeCross : public QWidget {
public:
    explicit TProbeCross(QWidget* surface);

    // The pixel of the surface the cross marks.
    QPoint At() const { return at_; }
    // Moving the cross forgets that its pixel was measured.
    void MoveTo(QPoint pixel);
    // A press measured the pixel under the cross: a key must not measure it a second time
    // before the cross has moved.
    void MarkPressedHere() { pressedHere_ = true; }
    bool PressedHere() const { return pressedHere_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint at_;
    bool pressedHere_ = false;
};

} // namespace galaxy
