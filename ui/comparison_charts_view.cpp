/*
 * Draws the two charts into pictures of a fixed size and lists their legend texts. Both draw
 * functions keep one order: Begin replaces the picture and opens the painter on it, the axes are
 * labelled, curves and markers are painted while clipping confines them to the plot, and with
 * clipping off Frame and Legend finish the picture. The box that Legend returns is handed on to
 * the caller. ChartPicture owns an image that such a function can fill through Picture() and
 * copies it to the screen when painted.
 */
#include "ui/comparison_charts_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include "basics/number_format.h"
#include "theory/comparison_overlays.h"
#include "theory/radial_acceleration.h"
#include "widgets/canvas.h"
#include "widgets/user_locale.h"

namespace galaxy {

namespace {

// The context of the charts' texts.
struct ComparisonCharts {
    Q_DECLARE_TR_FUNCTIONS(ComparisonCharts)
};

constexpr int kFontPixels = 11;
constexpr int kMarkerHalf = 2;
constexpr int kSampleWidth = 22;
// The relation's curve: so many samples over the four decades of g_bar.
constexpr int kRelationSamples = 200;

QColor Colour(TColor c) { return ToQColor(c); }

QPoint At(ChartPixel p) { return {p.x, p.y}; }

// The caller passes a painter that is not yet active, because the image has to be replaced before
// painting on it begins. The painter ends when it goes out of scope in the caller, so the picture
// must outlive it.
void Begin(QImage& picture, QPainter& painter)
{
    picture = QImage(kSmallChartWidth, kSmallChartHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    painter.begin(&picture);
    QFont font = painter.font();
    // Pixels rather than points, so that the text keeps its size against the fixed layout whatever
    // the resolution.
    font.setPixelSize(kFontPixels);
    painter.setFont(font);
}

void Frame(QPainter& painter)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the width and height given, so this one runs
    // from kPlotLeft - 1 to kPlotRight. It lies just outside the clipped plot and covers no data.
    painter.drawRect(kPlotLeft - 1, kPlotTop - 1, kPlotRight - kPlotLeft + 1,
                     kPlotBottom - kPlotTop + 1);
}

void AxisTitles(QPainter& painter, const QString& across, const QString& up)
{
    painter.setPen(Qt::black);
    painter.drawText(QRect(kPlotLeft, kSmallAxisTitleTop, kPlotRight - kPlotLeft, kSmallAxisTitleHeight),
                     Qt::AlignCenter, across);
    // After the turn by -90 degrees the text runs up the picture, so the rectangle's width is the
    // plot's height, centred on the new origin. Without save and restore everything drawn later
    // would be turned too.
    painter.save();
    painter.translate(12, (kPlotTop + kPlotBottom) / 2);
    painter.rotate(-90);
    painter.drawText(QRect(-(kPlotBottom - kPlotTop) / 2, -8, kPlotBottom - kPlotTop, 16),
                     Qt::AlignCenter, up);
    painter.restore();
}

// A half width of 2 gives a square of 5 by 5 pixels with the point at its centre. fillRect leaves
// the painter's pen and brush as they were.
void Marker(QPainter& painter, QPoint at, const QColor& colour)
{
    painter.fillRect(at.x() - kMarkerHalf, at.y() - kMarkerHalf, 2 * kMarkerHalf + 1,
                     2 * kMarkerHalf + 1, colour);
}

enum class Sample { Line, Thin, Dashed, Marker, Area };

struct Entry {
    QString text;
    QColor colour;
    Sample sample;
};

// Below the plot and its axis title, beside the data rather than over them; the box as wide as
// its longest text needs, so that every text stays inside it.
QRect Legend(QPainter& painter, const std::vector<Entry>& entries)
{
    // Measured with the painter's current font, so Begin must have set it before.
    int width = 0;
    for (const Entry& e : entries) width = std::max(width, painter.fontMetrics().horizontalAdvance(e.text));
    // The 12 are 4 pixels before the sample, 6 between sample and text and 2 after the text.
    const int boxWidth = kSampleWidth + 12 + width;
    const int boxHeight = kChartLegendRow * static_cast<int>(entries.size()) + 6;
    // The box starts a little left of the plot and moves further left when it would pass the
    // picture's right edge. The outer max wins, so a very wide box keeps its left margin of 2 and
    // runs over on the right.
    const int boxLeft = std::max(2, std::min(kPlotLeft - 4, kSmallChartWidth - 2 - boxWidth));
    const int boxTop = kSmallLegendTop;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(boxLeft, boxTop, boxWidth, boxHeight);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        // The middle of the row: 10 pixels below the box's top for the first entry (4 + 7 - 1), 25
        // for the second. Sample and text are both centred on it.
        const int middle = boxTop + 4 + kChartLegendRow * static_cast<int>(i) + kChartLegendRow / 2 - 1;
        const int left = boxLeft + 4;
        switch (e.sample) {
        case Sample::Line:
            painter.setPen(QPen(e.colour, 2));
            painter.drawLine(left, middle, left + kSampleWidth - 1, middle);
            break;
        case Sample::Thin:
            painter.setPen(QPen(e.colour, 1, Qt::DashLine));
            painter.drawLine(left, middle, left + kSampleWidth - 1, middle);
            break;
        case Sample::Dashed:
            painter.setPen(QPen(e.colour, 2, Qt::DashLine));
            painter.drawLine(left, middle, left + kSampleWidth - 1, middle);
            break;
        case Sample::Marker:
            Marker(painter, {left + kSampleWidth / 2, middle}, e.colour);
            break;
        case Sample::Area:
            painter.fillRect(left, middle - 4, kSampleWidth, 9, e.colour);
            break;
        }
        // The sample may have left its own colour in the pen; the text is written in black.
        painter.setPen(Qt::black);
        painter.drawText(QRect(left + kSampleWidth + 6, middle - kChartLegendRow / 2, width + 2,
                               kChartLegendRow),
                         Qt::AlignVCenter | Qt::AlignLeft, e.text);
    }
    // One more each way, because the outline drawn above covers a pixel beyond its width and
    // height.
    return {boxLeft, boxTop, boxWidth + 1, boxHeight + 1};
}

// "10⁻¹²": the exponent in superscript digits, as every power of ten the program writes.
QString PowerOfTen(int exponent)
{
    static const char16_t kDigits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QStringLiteral("10");
    if (exponent < 0) text += QChar(u'⁻');
    // The sign is already written, so only the digits of the absolute value remain; each one's
    // value is its index in kDigits.
    const QString digits = QString::number(std::abs(exponent));
    for (const QChar d : digits) text += QChar(kDigits[d.digitValue()]);
    return text;
}

QString Number(double v)
{
    return QString::fromStdString(FormatGeneral(v, UserDecimalSeparator(), 3));
}

// Shorter than on the fitting chart: the legend must leave the relation's upper end free.
QString RelationText() { return ComparisonCharts::tr("Relation (McGaugh et al. 2016)"); }
QString OneToOneText() { return ComparisonCharts::tr("1:1, nur sichtbare Masse"); }
// The model's g_bar is the table's force: the stars beyond 0,444 kpc, times the density
// correction K ("Hilfe → Wie das Programm misst").
QString ModelAccelerationText()
{
    return ComparisonCharts::tr("Modell: GravKraft (Sterne ab 0,444 kpc, mal K)");
}
QString ObservedText(const QString& galaxyName)
{
    return ComparisonCharts::tr("%1 (beobachtet)").arg(galaxyName);
}
QString GapText() { return ComparisonCharts::tr("fehlende Masse"); }

// A negative starsInside marks a point without counted stars. The first point speaks for the whole
// list, so a list must not mix both kinds; an empty one counts as not the model's.
bool OfModel(std::span<const MassPoint> points)
{
    return !points.empty() && points.front().starsInside >= 0.0;
}

bool AnyMissing(std::span<const MassPoint> points)
{
    return std::any_of(points.begin(), points.end(), MassIsMissing);
}

// Used by the drawn legend and by MassChartLegend alike, so that both give the same texts in the
// same order. The gap has a row just when some point misses mass.
std::vector<Entry> MassEntries(std::span<const MassPoint> points, const QString& whose)
{
    std::vector<Entry> entries{{ComparisonCharts::tr("Dynamische Masse v²R/G (%1)").arg(whose),
                                Colour(kDynamicalColor), Sample::Line}};
    if (OfModel(points)) {
        entries.push_back({ComparisonCharts::tr("Sichtbare Masse v²R/G: die Sterne (deckungsgleich)"),
                           Colour(kVisibleColor), Sample::Line});
        entries.push_back({ComparisonCharts::tr("Sterne im Zylinder R (flache Scheibe, tiefer)"),
                           Colour(kVisibleColor), Sample::Thin});
    } else {
        entries.push_back({ComparisonCharts::tr("Sichtbare Masse v_bar²R/G"), Colour(kVisibleColor),
                           Sample::Line});
    }
    if (AnyMissing(points)) entries.push_back({GapText(), Colour(kGapColor), Sample::Area});
    return entries;
}

} // namespace

// DrawAccelerationChart builds its entries separately, so a change to the texts' order or
// conditions has to be made in both places.
QStringList AccelerationChartLegend(bool withGalaxy, const QString& galaxyName, bool withModel)
{
    QStringList texts{RelationText(), OneToOneText()};
    if (withGalaxy) texts << ObservedText(galaxyName);
    if (withModel) texts << ModelAccelerationText();
    return texts;
}

QStringList MassChartLegend(std::span<const MassPoint> points, const QString& whose)
{
    QStringList texts;
    for (const Entry& e : MassEntries(points, whose)) texts << e.text;
    return texts;
}

QString MassChartNote(bool ofModel)
{
    return ofModel
               ? ComparisonCharts::tr("Im Modell decken sich beide Kurven: Die Sterne sind seine ganze "
                                "Masse, ihre Kraft ergibt genau die gemessene Geschwindigkeit; "
                                "eine echte Galaxie dreht außen schneller, als ihre sichtbare "
                                "Masse erlaubt. Ein Stern zählt hier 1,509 Millionen M☉ "
                                "(IAU-Sonnenmasse), in der „Gesamtmasse“ 1,5 Millionen runde "
                                "Sonnen von 2·10³⁰ kg.")
               : ComparisonCharts::tr("Beide Kurven mit derselben Formel v²R/G; schattiert nur, wo die "
                                "dynamische Masse die sichtbare um mehr als ihren Messfehler "
                                "übersteigt.");
}

QRect DrawAccelerationChart(std::span<const AccelerationPoint> galaxy, const QString& galaxyName,
                            std::span<const AccelerationPoint> model, QImage& picture)
{
    QPainter painter;
    Begin(picture, painter);
    // A tick and its power of ten at every decade.
    painter.setPen(QPen(QColor(225, 225, 225), 1));
    for (int e = -12; e <= -8; ++e) {
        // The same value on both axes gives a point on the diagonal: its x places the vertical
        // grid line and its y the horizontal one.
        const ChartPixel p = AccelerationPixel(std::pow(10.0, e), std::pow(10.0, e));
        painter.drawLine(p.x, kPlotTop, p.x, kPlotBottom - 1);
        painter.drawLine(kPlotLeft, p.y, kPlotRight - 1, p.y);
    }
    painter.setPen(Qt::black);
    for (int e = -12; e <= -8; ++e) {
        const ChartPixel p = AccelerationPixel(std::pow(10.0, e), std::pow(10.0, e));
        const QString label = PowerOfTen(e);
        // Centred under its tick; the last one, at the plot's right edge, ends at the picture's.
        const int overhang = std::max(0, p.x + 25 - kSmallChartWidth);
        painter.drawText(QRect(p.x - 25 - overhang, kPlotBottom + 2, 50, 14),
                         overhang > 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter, label);
        painter.drawText(QRect(kPlotLeft - 52, p.y - 7, 48, 14), Qt::AlignRight | Qt::AlignVCenter, label);
    }
    AxisTitles(painter, ComparisonCharts::tr("g_bar durch die sichtbare Masse (m/s²)"),
               ComparisonCharts::tr("g_obs, beobachtet: v²/R (m/s²)"));
    // From here on, whatever lies beyond the axes is cut off at the plot's edge. The clipping must
    // be lifted before the frame and the legend, which lie outside this rectangle.
    painter.setClipRect(kPlotLeft, kPlotTop, kPlotRight - kPlotLeft, kPlotBottom - kPlotTop);

    painter.setPen(QPen(Colour(kOneToOneColor), 1, Qt::DashLine));
    painter.drawLine(At(AccelerationPixel(kLowestAcceleration, kLowestAcceleration)),
                     At(AccelerationPixel(kHighestAcceleration, kHighestAcceleration)));
    QPolygon relation;
    for (int i = 0; i <= kRelationSamples; ++i) {
        // Equal factors rather than equal steps, so that the samples lie evenly on the logarithmic
        // axis. With four decades and 200 steps there are 50 to a decade, each about 1.047 times
        // the one before. Both ends are included, and the cast keeps i / 200 from being an integer
        // division.
        const double g = kLowestAcceleration *
                         std::pow(kHighestAcceleration / kLowestAcceleration,
                                  static_cast<double>(i) / kRelationSamples);
        relation << At(AccelerationPixel(g, ObservedAcceleration(g)));
    }
    painter.setPen(QPen(Colour(kRelationColor), 2));
    painter.drawPolyline(relation);
    for (const AccelerationPoint& p : model) {
        Marker(painter, At(AccelerationPixel(p.visible, p.observed)), Qt::red);
    }
    // Drawn after the model's markers, so that the galaxy's stay visible where the two fall on
    // each other.
    for (const AccelerationPoint& p : galaxy) {
        Marker(painter, At(AccelerationPixel(p.visible, p.observed)), Colour(kObservedColor));
    }
    painter.setClipping(false);
    Frame(painter);
    std::vector<Entry> entries{{RelationText(), Colour(kRelationColor), Sample::Line},
                               {OneToOneText(), Colour(kOneToOneColor), Sample::Dashed}};
    // The name decides about this row, not the number of points; the model's row depends on its
    // list instead.
    if (!galaxyName.isEmpty()) {
        entries.push_back({ObservedText(galaxyName), Colour(kObservedColor), Sample::Marker});
    }
    if (!model.empty()) entries.push_back({ModelAccelerationText(), Qt::red, Sample::Marker});
    return Legend(painter, entries);
}

QRect DrawMassChart(std::span<const MassPoint> points, const QString& whose, QImage& picture)
{
    QPainter painter;
    Begin(picture, painter);
    // Every position below is taken from these axes, so that ticks, curves and gap share one
    // scale.
    const MassAxes axes = MassAxesFor(points);
    painter.setPen(Qt::black);
    for (int k = 0; k <= 4; ++k) {
        // Ticks at the quarters: a largest radius of 20 kpc gives 0, 5, 10, 15 and 20.
        const ChartPixel p = MassPixel(axes, axes.maxRadiusKpc * k / 4, axes.maxMass * k / 4);
        painter.drawLine(p.x, kPlotBottom, p.x, kPlotBottom + 3);
        painter.drawLine(kPlotLeft - 4, p.y, kPlotLeft - 1, p.y);
        painter.drawText(QRect(p.x - 25, kPlotBottom + 3, 50, 14), Qt::AlignCenter,
                         Number(axes.maxRadiusKpc * k / 4));
        painter.drawText(QRect(kPlotLeft - 52, p.y - 7, 46, 14), Qt::AlignRight | Qt::AlignVCenter,
                         Number(axes.maxMass * k / 4));
    }
    // Symbols and units, the same in every language.
    AxisTitles(painter, QStringLiteral("R (kpc)"), QStringLiteral("M(<R) in 10¹⁰ M☉"));
    painter.setClipRect(kPlotLeft, kPlotTop, kPlotRight - kPlotLeft, kPlotBottom - kPlotTop);

    // `dynamical` and `visible` get one entry for each point, so an index is valid in both and in
    // `points`; `stars` may be shorter. The lines join the points in the order of the list.
    QPolygon dynamical, visible, stars;
    for (const MassPoint& p : points) {
        dynamical << At(MassPixel(axes, p.radiusKpc, p.dynamical));
        visible << At(MassPixel(axes, p.radiusKpc, p.visible));
        if (p.starsInside >= 0.0) stars << At(MassPixel(axes, p.radiusKpc, p.starsInside));
    }
    // The gap, only between neighbouring points that both miss mass beyond their scatter; a
    // lone such point gets a bar of its own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(kGapColor));
    // The index of the point with the tallest gap, -1 as long as no point misses mass.
    int widest = -1;
    for (int i = 0; i < dynamical.size(); ++i) {
        if (!MassIsMissing(points[static_cast<std::size_t>(i)])) continue;
        const bool next = i + 1 < dynamical.size() && MassIsMissing(points[static_cast<std::size_t>(i) + 1]);
        const bool before = i > 0 && MassIsMissing(points[static_cast<std::size_t>(i) - 1]);
        // Each point shades the stretch to its right neighbour. If points 4, 5 and 6 miss mass, 4
        // shades up to 5 and 5 up to 6, while 6 draws nothing because `before` holds. If 9 alone
        // does, it gets the bar, 3 pixels wide.
        if (next) {
            // The corners go round the area, out along the dynamical curve and back along the
            // visible one; in another order the sides would cross.
            painter.drawPolygon(QPolygon{dynamical[i], dynamical[i + 1], visible[i + 1], visible[i]});
        } else if (!before) {
            painter.fillRect(dynamical[i].x() - 1, dynamical[i].y(), 3,
                             visible[i].y() - dynamical[i].y() + 1, Colour(kGapColor));
        }
        // y grows downwards, so the larger dynamical mass has the smaller y and the difference is
        // the gap's height. Of equal heights the first stays.
        if (widest < 0 || visible[i].y() - dynamical[i].y() > visible[widest].y() - dynamical[widest].y()) {
            widest = i;
        }
    }
    // The label inside the gap where it is widest, under the curves drawn next.
    if (widest >= 0 && visible[widest].y() - dynamical[widest].y() > 20) {
        // A gap of more than 20 pixels leaves the text's 14 at least 3 free above and below.
        const int middle = (visible[widest].y() + dynamical[widest].y()) / 2;
        const QString gap = GapText();
        const int width = painter.fontMetrics().horizontalAdvance(gap);
        // Centred on the point, but pushed inwards near the plot's sides. The clamp needs a text
        // at least 4 pixels narrower than the plot, or its bounds would change places.
        const int x = std::clamp(dynamical[widest].x() - width / 2, kPlotLeft + 2, kPlotRight - width - 2);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, middle - 7, width + 2, 14), Qt::AlignCenter, gap);
    }
    // A single point makes no line; its marker below is then all that shows of the curves.
    if (points.size() >= 2) {
        painter.setBrush(Qt::NoBrush);
        if (stars.size() >= 2) {
            painter.setPen(QPen(Colour(kVisibleColor), 1, Qt::DashLine));
            painter.drawPolyline(stars);
        }
        // Wider than the dynamical curve on top of it, so that both show where they coincide.
        painter.setPen(QPen(Colour(kVisibleColor), OfModel(points) ? 5 : 2));
        painter.drawPolyline(visible);
        painter.setPen(QPen(Colour(kDynamicalColor), 2));
        painter.drawPolyline(dynamical);
    }
    // Drawn over both curves; the visible mass gets no markers of its own.
    for (const QPoint& p : dynamical) Marker(painter, p, Colour(kDynamicalColor));
    painter.setClipping(false);
    Frame(painter);
    return Legend(painter, MassEntries(points, whose));
}

// White until somebody draws into Picture(). The widget's size is fixed here once, so a picture
// put in later should keep these measures. Writing through Picture() does not repaint the widget:
// the caller has to ask for an update.
ChartPicture::ChartPicture(const QString& name, QWidget* parent) : QWidget(parent)
{
    setAccessibleName(name);
    picture_ = QImage(kSmallChartWidth, kSmallChartHeight, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    setFixedSize(picture_.size());
}

void ChartPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

} // namespace galaxy
