/*
 * Sets blocks of text one below the other on the pages of a paged device, measured in its pixels.
 * A block works out its height, asks Need for room, draws at y_ and moves y_ down by what it used.
 * Need may start a new page, which resets y_ and paints the footer, so a position has to be read
 * from y_, and the painter's font set, after that call. The footer strip lies below area_, outside
 * the space Need gives out.
 */
#include "report/page_flow.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QTextLayout>

namespace galaxy {

namespace {

constexpr double kFooterMm = 8.0;
constexpr double kHeadingPoints = 12.5;

// The context of the page's footer in the translation.
struct PageFooter {
    Q_DECLARE_TR_FUNCTIONS(PageFooter)
};

} // namespace

QFont PageFlow::Font(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

PageFlow::PageFlow(QPainter& painter, QPagedPaintDevice& device, QString footer)
    : painter_(painter), device_(device), footer_(std::move(footer))
{
    // The charts are drawn at the page's pixels already; JPEG would blur their lines again.
    painter_.setRenderHint(QPainter::LosslessImageRendering, true);
    // Mm() relies on dotsPerMm_, so both values are set before the area is computed; at 300 dpi a
    // millimetre is about 11.8 dots.
    resolution_ = device.logicalDpiX();
    dotsPerMm_ = resolution_ / 25.4;
    const QRect paint = device.pageLayout().paintRectPixels(resolution_);
    // Painting starts at the paint rectangle's corner; the footer takes the last lines.
    area_ = QRectF(0, 0, paint.width(), paint.height() - Mm(kFooterMm));
    y_ = area_.top();
    // The first page gets its footer here, later ones get theirs from NewPage.
    Footer();
}

void PageFlow::Footer()
{
    const QFont font = Font(8);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    // One line height above the lower edge of the printable area, which lies kFooterMm below
    // area_.
    const double y = area_.bottom() + Mm(kFooterMm) - LineHeight(font);
    painter_.drawText(QRectF(area_.left(), y, area_.width(), LineHeight(font)),
                      Qt::AlignLeft | Qt::AlignVCenter, footer_);
    painter_.drawText(QRectF(area_.left(), y, area_.width(), LineHeight(font)),
                      Qt::AlignRight | Qt::AlignVCenter, PageFooter::tr("Seite %1").arg(page_));
}

void PageFlow::NewPage()
{
    device_.newPage();
    // Counted before Footer, which prints the number.
    ++page_;
    y_ = area_.top();
    Footer();
}

void PageFlow::Need(double height)
{
    // A block higher than a whole page would not fit after a break either, so at the top of a page
    // it is drawn where it is instead of leaving an empty page behind.
    if (y_ + height > area_.bottom() && y_ > area_.top()) NewPage();
}

double PageFlow::LineHeight(const QFont& font) const
{
    // Measured for the device, so the result is in its dots and not the screen's.
    return QFontMetricsF(font, &device_).lineSpacing();
}

// The text is laid out from height 0 first, since its height is known only after wrapping. Need
// then moves it as a whole, so a paragraph is not split between two pages.
double PageFlow::Paragraph(const QString& text, const QFont& font, double indent)
{
    QTextLayout layout(text, font, &device_);
    layout.beginLayout();
    double height = 0;
    const double width = area_.width() - indent;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    Need(height);
    painter_.setPen(Qt::black);
    layout.draw(&painter_, QPointF(area_.left() + indent, y_));
    y_ += height;
    return height;
}

void PageFlow::Heading(const QString& text, double keepWith)
{
    const QFont font = Font(kHeadingPoints, true);
    // The gap of 0.6 lines and the heading's own line make 1.6; with keepWith added, the heading
    // does not stand alone at the foot of a page.
    Need(LineHeight(font) * 1.6 + keepWith);
    y_ += LineHeight(font) * 0.6;
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(area_.left(), y_, area_.width(), LineHeight(font)),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
    y_ += LineHeight(font);
}

void PageFlow::Lines(const std::vector<std::pair<QString, QString>>& lines, double labelWidth)
{
    const QFont font = Font(10);
    const double h = LineHeight(font);
    // A short block of lines stays on one page.
    if (lines.size() <= 8) Need(h * static_cast<double>(lines.size()));
    for (const auto& [label, value] : lines) {
        // In a longer block the page break falls here, between two lines.
        Need(h);
        // Set again for each line, because a break in Need leaves the footer's 8-point font on the
        // painter.
        painter_.setFont(font);
        painter_.drawText(QRectF(area_.left(), y_, labelWidth, h), Qt::AlignLeft | Qt::AlignVCenter,
                          label + QLatin1Char(':'));
        painter_.drawText(QRectF(area_.left() + labelWidth, y_, area_.width() - labelWidth, h),
                          Qt::AlignLeft | Qt::AlignVCenter, value);
        y_ += h;
    }
}

void PageFlow::EmptyBox(const QString& title, double height)
{
    const QFont font = Font(10, true);
    Need(height);
    const QRectF box(area_.left(), y_, area_.width(), height);
    painter_.setPen(QPen(Qt::black, Mm(0.3)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box);
    painter_.setFont(font);
    painter_.drawText(box.adjusted(Mm(2), Mm(1.5), -Mm(2), 0), Qt::AlignLeft | Qt::AlignTop, title);
    // The pen ends on the box's lower edge; a gap below it is left to the caller, with Skip.
    y_ += height;
}

} // namespace galaxy
