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
    void MoveTo(QPoint pixel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint at_;
};

} // namespace galaxy
