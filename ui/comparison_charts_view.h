#pragma once
// The comparison window's two charts, drawn into pictures of kSmallChartWidth ×
// kSmallChartHeight (theory/comparison_charts.h) at every change of what they show, and a
// widget that shows such a picture.
//
// "Beschleunigungen": g_obs against g_bar on logarithmic axes, the galaxy's points (dark blue
// squares) and the class's measurements (red), the radial acceleration relation (teal) and the
// 1:1 line of visible mass alone (grey, dashed). "Masse innerhalb R": the dynamical mass v²R/G
// (dark blue, with markers) and the visible mass by the same estimator (brown), for the model
// also its stars counted inside R (thin, dashed); the gap shaded and labelled "fehlende Masse"
// only where the dynamical mass exceeds the visible by more than its error. Each with a legend
// naming every curve, below the plot, so that it hides nothing.

#include <span>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

#include "basics/color.h"
#include "theory/comparison_charts.h"

namespace galaxy {

inline constexpr TColor kOneToOneColor = 0x00808080;  // grey
inline constexpr TColor kDynamicalColor = 0x00A00000; // dark blue, as observed points
inline constexpr TColor kGapColor = 0x00C8D8F8;       // pale salmon, the missing mass
// The legend's rows, kChartLegendRow apart, in a box from kSmallLegendTop down.
inline constexpr int kChartLegendRow = 15;

// `galaxyName` empty: no galaxy's points (the legend leaves them out too). Returns the legend's
// box, in the chart's own pixels. `percent`: the picture's size against the window's, 100; the
// same chart drawn finer, as for paper.
QRect DrawAccelerationChart(std::span<const AccelerationPoint> galaxy, const QString& galaxyName,
                            std::span<const AccelerationPoint> model, QImage& picture, int percent = 100);

// `whose` names the points in the legend: the galaxy, or the class's measurements (the model's
// points carry starsInside). Returns the legend's box.
QRect DrawMassChart(std::span<const MassPoint> points, const QString& whose, QImage& picture,
                    int percent = 100);

// The same charts onto any painter in the chart's own pixels (kSmallChartWidth ×
// kSmallChartHeight from (0, 0), white ground included): onto a QPicture, a drawing record that
// replays sharp at any scale.
QRect PaintAccelerationChart(QPainter& painter, std::span<const AccelerationPoint> galaxy,
                             const QString& galaxyName, std::span<const AccelerationPoint> model);
QRect PaintMassChart(QPainter& painter, std::span<const MassPoint> points, const QString& whose);

// A chart's picture at `percent` of its size.
QSize ScaledChartSize(int percent);

// The legend texts each chart writes, top to bottom.
QStringList AccelerationChartLegend(bool withGalaxy, const QString& galaxyName, bool withModel);
QStringList MassChartLegend(std::span<const MassPoint> points, const QString& whose);
// The sentence under the mass chart: why the model's curves coincide and a galaxy's do not.
QString MassChartNote(bool ofModel);

class ChartPicture : public QWidget {
public:
    explicit ChartPicture(const QString& name, QWidget* parent = nullptr);
    QImage& Picture() { return picture_; }
    QSize sizeHint() const override { return picture_.size(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage picture_;
};

} // namespace galaxy
