#pragma once
// Writing down an A4 page and on to the next: the printable area of a paged device in its own
// units, a pen position that moves down, and a new page (with its footer) whenever what comes
// next does not fit. The Messprotokoll and the worksheets are laid out with it.

#include <functional>

#include <QFont>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>

namespace galaxy {

class PageFlow {
public:
    // `footer` names the document on every page beside its number.
    PageFlow(QPainter& painter, QPagedPaintDevice& device, QString footer);

    QPainter& Painter() { return painter_; }
    double Mm(double mm) const { return mm * dotsPerMm_; }
    double Left() const { return area_.left(); }
    double Width() const { return area_.width(); }
    double Top() const { return y_; }
    double Bottom() const { return area_.bottom(); }
    int Page() const { return page_; }
    int Resolution() const { return resolution_; }

    // A new page when `height` does not fit below the pen any more.
    void Need(double height);
    void NewPage();
    void Skip(double height) { y_ += height; }

    // Text in `font`, wrapped to the width (from `indent` on); returns its height.
    double Paragraph(const QString& text, const QFont& font, double indent = 0);
    // A heading kept with `keepWith` of what follows it.
    void Heading(const QString& text, double keepWith);
    // "label: value" lines in two columns, the labels `labelWidth` wide.
    void Lines(const std::vector<std::pair<QString, QString>>& lines, double labelWidth);
    // The height of one line in `font`.
    double LineHeight(const QFont& font) const;
    // A box of `height` with a title in its top left corner, for the class to write into.
    void EmptyBox(const QString& title, double height);

    static QFont Font(double points, bool bold = false);

private:
    void Footer();

    QPainter& painter_;
    QPagedPaintDevice& device_;
    QString footer_;
    QRectF area_;
    double dotsPerMm_;
    int resolution_;
    double y_;
    int page_ = 1;
};

} // namespace galaxy
