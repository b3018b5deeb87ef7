#pragma once
// The comparison window's two charts, drawn into pictures of kSmallChartWidth ×
// kSmallChartHeight (theory/comparison_charts.h) at every change of what they show, and a
// widget that shows such a picture.
//
// "Beschleunigungen": g_obs against g_bar on logarithmic axes, the galaxy's points (dark blue
// squares) and the class's measurements (red), the radial acceleration relation (teal) and the
// 1:1 line of visible mass alone (grey, dashed). "Masse innerhalb R": the dynamical mass v²R/G
// (dark blue, with markers) and the visible mass (brown), the gap between them shaded and
// labelled "fehlende Masse". Each with a legend naming every curve, upper left.

#include <span>

#include <QImage>
#include <QString>
#include <QWidget>

#include "basics/color.h"
#include "theory/comparison_charts.h"

namespace galaxy {

inline constexpr TColor kOneToOneColor = 0x00808080;  // grey
inline constexpr TColor kDynamicalColor = 0x00A00000; // dark blue, as observed points
inline constexpr TColor kGapColor = 0x00C8D8F8;       // pale salmon, the missing mass
// The legend's box, in chart pixels: its rows are kChartLegendRow apart.
inline constexpr int kChartLegendLeft = kPlotLeft + 8;
inline constexpr int kChartLegendTop = kPlotTop + 8;
inline constexpr int kChartLegendRow = 15;

// `galaxyName` empty: no galaxy's points (the legend leaves them out too).
void DrawAccelerationChart(std::span<const AccelerationPoint> galaxy, const QString& galaxyName,
                           std::span<const AccelerationPoint> model, QImage& picture);

// `ofGalaxy`: the points are an observed galaxy's (named so in the legend), else the class's
// measurements.
void DrawMassChart(std::span<const MassPoint> points, const QString& whose, QImage& picture);

// The legend texts each chart writes, top to bottom.
QStringList AccelerationChartLegend(bool withGalaxy, const QString& galaxyName, bool withModel);
QStringList MassChartLegend(const QString& whose);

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
