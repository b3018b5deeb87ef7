/*
 * Lays the report's texts and charts onto A4 pages, from top to bottom. One PageFlow holds the
 * painter and the current height on the page, and the block helpers draw at that height and then
 * move it down, so the order of the calls is the order on paper. PaintReport runs the sections on
 * whatever paged device it is given and notes where the two large charts landed; ReportPdf sets up
 * a PDF writer in memory and passes it to PaintReport. Lengths are given in millimetres and
 * converted for the device, while charts are sized in pixels at a capped resolution.
 */
#include "report/report_document.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "report/page_flow.h"
#include "report/print_charts.h"

namespace galaxy {

namespace {

// The context of the report's headings and captions in the translation.
struct ReportPages {
    // The translation context of this file's headings and captions, kept apart from the
    // ReportTexts of the report's content.
    Q_DECLARE_TR_FUNCTIONS(ReportPages)
};

using Pairs = std::vector<std::pair<QString, QString>>;

// PageFlow takes plain pairs, so it does not need to know the report's own line type.
Pairs AsPairs(const std::vector<ReportLine>& lines)
{
    Pairs out;
    for (const ReportLine& l : lines) out.emplace_back(l.label, l.value);
    return out;
}

void HeaderBlock(PageFlow& flow, const ReportContent& c)
{
    QPainter& p = flow.Painter();
    const QFont title = PageFlow::Font(16, true);
    p.setFont(title);
    p.setPen(Qt::black);
    const double th = flow.LineHeight(title);
    p.drawText(QRectF(flow.Left(), flow.Top(), flow.Width(), th), Qt::AlignLeft | Qt::AlignVCenter, c.title);
    // drawText does not move the flow's height. Each block drawn directly with the painter has to
    // skip what it used, or the next one is drawn over it.
    flow.Skip(th + flow.Mm(2));
    // The header's fields on lines to write on where the class left them empty.
    const QFont font = PageFlow::Font(10.5);
    const double h = flow.LineHeight(font) * 1.5;
    for (const ReportLine& line : c.header) {
        p.setFont(font);
        p.drawText(QRectF(flow.Left(), flow.Top(), flow.Mm(32), h), Qt::AlignLeft | Qt::AlignBottom,
                   line.label + QLatin1Char(':'));
        p.drawText(QRectF(flow.Left() + flow.Mm(32), flow.Top(), flow.Width() - flow.Mm(32), h),
                   Qt::AlignLeft | Qt::AlignBottom, line.value);
        // The rule starts after the 32 mm label column and lies 0.6 mm below the text, inside the
        // 1 mm gap that the skip adds, so it touches neither this line nor the next. The pen is
        // then set back to black for the next label.
        p.setPen(QPen(Qt::gray, flow.Mm(0.2)));
        p.drawLine(QPointF(flow.Left() + flow.Mm(32), flow.Top() + h + flow.Mm(0.6)),
                   QPointF(flow.Left() + flow.Width(), flow.Top() + h + flow.Mm(0.6)));
        p.setPen(Qt::black);
        flow.Skip(h + flow.Mm(1));
    }
    flow.Skip(flow.Mm(1.5));
    flow.Paragraph(c.program, PageFlow::Font(8.5));
}

// The table with the window's four columns; its heading on every page it reaches.
void Table(PageFlow& flow, const ReportContent& c)
{
    QPainter& p = flow.Painter();
    const QFont font = PageFlow::Font(9.5);
    const QFont bold = PageFlow::Font(9.5, true);
    const double h = flow.LineHeight(font) * 1.25;
    const double widths[4] = {flow.Mm(14), flow.Mm(36), flow.Mm(36), flow.Mm(36)};
    // Taking the cells as an array of exactly four lets the compiler reject a row that does not
    // match the four widths. The row sets its own font and pen, since a bold heading may have come
    // just before it.
    const auto row = [&](const QString (&cells)[4], const QFont& f, bool shaded) {
        double x = flow.Left();
        // The shading has to come before the text, which it would otherwise cover.
        if (shaded) p.fillRect(QRectF(x, flow.Top(), widths[0] + widths[1] + widths[2] + widths[3], h), QColor(225, 225, 225));
        p.setFont(f);
        p.setPen(Qt::black);
        for (int i = 0; i < 4; ++i) {
            p.drawText(QRectF(x + flow.Mm(1.5), flow.Top(), widths[i] - flow.Mm(3), h),
                       Qt::AlignRight | Qt::AlignVCenter, cells[i]);
            x += widths[i];
        }
        flow.Skip(h);
    };
    const auto heading = [&] { row(c.headings, bold, true); };
    if (c.rows.empty()) {
        flow.Paragraph(ReportPages::tr("Es wurden keine Messungen aufgenommen."), font);
        return;
    }
    // Room for two rows, so that the heading is not left alone at the foot of a page without its
    // first measurement.
    flow.Need(2 * h);
    heading();
    for (const MeasurementRowTexts& r : c.rows) {
        // Tested before drawing, because a row cannot be split. On a new page the heading comes
        // first and the row follows it.
        if (flow.Top() + h > flow.Bottom()) {
            flow.NewPage();
            heading();
        }
        const QString cells[4] = {QString::fromStdString(r.number), QString::fromStdString(r.distance),
                                  QString::fromStdString(r.force), QString::fromStdString(r.speed)};
        row(cells, font, false);
    }
}

// The dots per inch the charts are drawn at on this device: its own, up to kReportResolution.
int ChartDpi(const PageFlow& flow) { return std::min(flow.Resolution(), kReportResolution); }

// A chart drawn at ChartDpi: one image pixel per device pixel, or enlarged by Qt on a finer
// device.
PlacedChart Chart(PageFlow& flow, const QImage& image, const QString& caption)
{
    const QFont font = PageFlow::Font(9);
    // The factor from chart pixels to device pixels. The PDF at 300 dpi gives 1; a printer at 1200
    // dpi gives 1200 / 300 = 4, so each chart pixel covers 4 × 4 device pixels.
    const double enlarge = static_cast<double>(flow.Resolution()) / ChartDpi(flow);
    const QSizeF size(image.width() * enlarge, image.height() * enlarge);
    // Asked for before the position is rounded and recorded, because this may begin a new page.
    // The two caption lines are included so that the picture and its caption stay together.
    flow.Need(size.height() + flow.LineHeight(font) * 2);
    // On whole pixels, so that a viewer at the chart's resolution shows its pixels as they are.
    flow.Skip(std::ceil(flow.Top()) - flow.Top());
    PlacedChart placed{flow.Page(), QRectF(QPointF(flow.Left(), flow.Top()), size)};
    // At a factor of 1 the image is drawn at a point, without a target size, so no scaling can
    // blur its pixels.
    if (enlarge == 1.0) {
        flow.Painter().drawImage(placed.rect.topLeft(), image);
    } else {
        flow.Painter().drawImage(placed.rect, image);
    }
    flow.Skip(size.height() + flow.Mm(1));
    flow.Paragraph(caption, font);
    flow.Skip(flow.Mm(3));
    return placed;
}

// A picture of the comparison window's, scaled to `widthMm` (drawn at its own pixels there).
void SmallChart(PageFlow& flow, const QImage& image, double widthMm, const QString& caption)
{
    // Leaves out the picture together with its caption, and keeps the division by the width below
    // from meeting a zero.
    if (image.isNull()) return;
    const double w = flow.Mm(widthMm);
    const double h = w * image.height() / image.width();
    flow.Need(h + flow.Mm(8));
    QPainter& p = flow.Painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(flow.Left(), flow.Top(), w, h), image);
    flow.Skip(h + flow.Mm(1));
    flow.Paragraph(caption, PageFlow::Font(9));
    flow.Skip(flow.Mm(2));
}

int ChartPercent(const PageFlow& flow, double widthMm, int layoutWidth)
{
    // Works in chart pixels, not device pixels, and rounds down. For 110 mm at 300 dpi this is 110
    // / 25.4 · 300 = 1299 pixels; a layout width of 372 then gives 349 %, which is about 1298
    // pixels.
    const int pixels = static_cast<int>(widthMm / 25.4 * ChartDpi(flow));
    return PercentToFill(layoutWidth, pixels);
}

} // namespace

ReportPlacement PaintReport(QPagedPaintDevice& device, const ReportContent& c,
                            const LessonState& lesson, std::int32_t starCount)
{
    // Declared before the flow that draws with it, so it is destroyed after the flow. Its
    // destruction on return ends the painting, which completes the document on the device.
    QPainter painter(&device);
    PageFlow flow(painter, device, ReportPages::tr("Messprotokoll · Galaxie-Rotation"));
    ReportPlacement placed;
    const QFont body = PageFlow::Font(10);

    HeaderBlock(flow, c);
    flow.Heading(ReportPages::tr("1  Die Modellscheibe"), flow.LineHeight(body) * 2);
    flow.Lines(AsPairs(c.disc), flow.Mm(55));
    flow.Heading(ReportPages::tr("2  Messverfahren"), flow.LineHeight(body) * 3);
    flow.Paragraph(c.method.join(QLatin1Char(' ')), body);
    flow.Heading(ReportPages::tr("3  Messwerte"), flow.LineHeight(body) * 3);
    Table(flow, c);

    const int rotationPercent = ChartPercent(flow, kRotationChartMm, kRotationChartWidth);
    // Drawn before its own heading, because the heading needs the chart's height, converted to
    // device pixels, to decide whether both fit on this page.
    const QImage rotation = RotationChartForPrint(lesson.log.Valid(), rotationPercent);
    // The heading stays with the first chart.
    flow.Heading(ReportPages::tr("4  Diagramme"),
                 rotation.height() * static_cast<double>(flow.Resolution()) / ChartDpi(flow) + flow.Mm(10));
    placed.rotation = Chart(flow, rotation, ReportPages::tr(
        "Abb. 1: Rotationsgeschwindigkeit über dem Abstand vom Zentrum, jede Messung ein roter Punkt."));
    const int fittingPercent = ChartPercent(flow, kFittingChartMm, kFittingChartWidth);
    const QImage fitting = FittingChartForPrint(lesson, starCount, fittingPercent);
    placed.fitting = Chart(flow, fitting, ReportPages::tr(
        "Abb. 2: Die Messpunkte mit der Rotationskurve einer dünnen exponentiellen Scheibe "
        "(schwarz) und dem Vergleich, wo einer gewählt ist."));

    flow.Heading(ReportPages::tr("5  Anpassung"), flow.LineHeight(body) * 3);
    flow.Lines(AsPairs(c.curve), flow.Mm(70));
    // An empty list means that no fit succeeded; the reader is told so instead of finding a gap.
    if (c.fit.empty()) {
        flow.Paragraph(ReportPages::tr("Eine automatische Anpassung wurde nicht gemacht."), body);
    } else {
        flow.Skip(flow.Mm(1));
        flow.Lines(AsPairs(c.fit), flow.Mm(70));
    }
    if (c.comparison) {
        flow.Heading(ReportPages::tr("6  Vergleich mit einer beobachteten Galaxie"), flow.LineHeight(body) * 3);
        flow.Lines(AsPairs(c.comparison->lines), flow.Mm(70));
        // The citation is empty when the comparison shows no galaxy, for example a halo alone.
        if (!c.comparison->source.isEmpty()) flow.Paragraph(c.comparison->source, PageFlow::Font(8.5));
        flow.Skip(flow.Mm(2));
        SmallChart(flow, c.comparison->accelerations, 110,
                   ReportPages::tr("Abb. 3: Beobachtete über sichtbarer Beschleunigung."));
        SmallChart(flow, c.comparison->masses, 110,
                   ReportPages::tr("Abb. 4: Sichtbare und dynamische Masse über dem Abstand."));
    }
    // The box takes the rest of the page, and a page of its own where less than 7 cm are left.
    flow.Skip(flow.Mm(4));
    // Must come before the box's height is computed: it may start a new page, and the height is
    // whatever then lies between the current position and the bottom.
    flow.Need(flow.Mm(70));
    flow.EmptyBox(c.discussionTitle, flow.Bottom() - flow.Top());
    // Read last, when the page number is that of the final page.
    placed.pages = flow.Page();
    return placed;
}

QByteArray ReportPdf(const ReportContent& content, const LessonState& lesson,
                     std::int32_t starCount, ReportPlacement* placement)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before the writer starts to send data to it.
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the bytes are returned, so nothing of the
        // document is still held back in it.
        QPdfWriter writer(&buffer);
        // Set before painting, since the conversion from millimetres and the size of the charts
        // both depend on the resolution.
        writer.setResolution(kReportResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kReportMarginsMm[0], kReportMarginsMm[1],
                                                   kReportMarginsMm[2], kReportMarginsMm[3]),
                                         QPageLayout::Millimeter));
        writer.setTitle(content.title);
        writer.setCreator(content.program);
        const ReportPlacement placed = PaintReport(writer, content, lesson, starCount);
        // The placement is optional, and a caller that only wants the PDF passes nothing.
        if (placement) *placement = placed;
    }
    return bytes;
}

} // namespace galaxy
