// The density formula (Image2) and the two info pictures (Image3, Image1): text in the run's
// language set with QTextDocument at fixed pixel sizes, formulas set with the box typesetter.

#include "assets/pictures.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>

#include "assets/formula.h"
#include "assets/picture_drawing.h"

namespace galaxy {

using namespace pictures;
using namespace formula;

namespace {

struct InfoPictures {
    Q_DECLARE_TR_FUNCTIONS(InfoPictures)
};

// Shorthands for building formulas in one style.
struct Math {
    MathStyle style;

    BoxPtr I(const QString& s) const { return Text(s, style.Italic()); }
    BoxPtr U(const QString& s) const { return Text(s, style.Upright()); }
    Math Script() const { return Math{style.Script()}; }

    // A binary operator or relation with its surrounding space.
    BoxPtr Op(const QString& s, double em = 0.22) const
    {
        const double gap = std::round(style.size * em);
        return Seq(Space(gap), U(s), Space(gap));
    }
    BoxPtr Dot() const { return Op(QStringLiteral("\u00B7"), 0.14); }
    BoxPtr Minus() const { return Op(QStringLiteral("\u2212")); }
    BoxPtr Equals() const { return Op(QStringLiteral("="), 0.28); }

    BoxPtr Sub(BoxPtr base, BoxPtr sub) const
    {
        return Scripts(std::move(base), std::move(sub), nullptr, style);
    }
    BoxPtr Sup(BoxPtr base, BoxPtr sup) const
    {
        return Scripts(std::move(base), nullptr, std::move(sup), style);
    }
    // A letter with an upright or italic subscript, such as Σ0, I0, a_r.
    BoxPtr Indexed(BoxPtr base, const QString& index, bool italicIndex = false) const
    {
        const Math s = Script();
        return Sub(std::move(base), italicIndex ? s.I(index) : s.U(index));
    }
    BoxPtr Sigma0() const { return Indexed(U(QStringLiteral("\u03A3")), QStringLiteral("0")); }
    // f(arg) with the argument in italics.
    BoxPtr Call(BoxPtr f, const QString& arg) const
    {
        return Seq(std::move(f), U(QStringLiteral("(")), I(arg), U(QStringLiteral(")")));
    }
};

// e to the power of minus a fraction: e^(-num/den).
BoxPtr Exponential(const Math& m, BoxPtr num, BoxPtr den)
{
    const Math s = m.Script();
    return m.Sup(m.U(QStringLiteral("e")),
                 Seq(s.U(QStringLiteral("\u2212")), Space(1.0),
                     Fraction(std::move(num), std::move(den), s.style)));
}

// Σ(r) = Σ0 · e^(−r/a)
BoxPtr DensityFormula(int size)
{
    const Math m{MathStyle{size}};
    const Math s = m.Script();
    return Seq(m.Call(m.U(QStringLiteral("\u03A3")), QStringLiteral("r")), m.Equals(), m.Sigma0(),
               m.Dot(), Exponential(m, s.I(QStringLiteral("r")), s.I(QStringLiteral("a"))));
}

// Σ(r) = Σ0 · e^(−r/a_r) · e^(−|z|/a_z)
BoxPtr DiscDensityFormula(int size)
{
    const Math m{MathStyle{size}};
    const Math s = m.Script();
    return Seq(m.Call(m.U(QStringLiteral("\u03A3")), QStringLiteral("r")), m.Equals(), m.Sigma0(),
               m.Dot(),
               Exponential(m, s.I(QStringLiteral("r")),
                           s.Indexed(s.I(QStringLiteral("a")), QStringLiteral("r"), true)),
               m.Dot(),
               Exponential(m,
                           Seq(s.U(QStringLiteral("|")), s.I(QStringLiteral("z")),
                               s.U(QStringLiteral("|"))),
                           s.Indexed(s.I(QStringLiteral("a")), QStringLiteral("z"), true)));
}

// v(r) = √( F_Grav(r) · r / m )
BoxPtr OrbitSpeedFormula(int size)
{
    const Math m{MathStyle{size}};
    BoxPtr force = m.Call(m.Indexed(m.I(QStringLiteral("F")), QStringLiteral("Grav")),
                          QStringLiteral("r"));
    return Seq(m.Call(m.I(QStringLiteral("v")), QStringLiteral("r")), m.Equals(),
               Radical(Fraction(Seq(std::move(force), m.Dot(), m.I(QStringLiteral("r"))),
                                m.I(QStringLiteral("m")), m.style),
                       m.style));
}

// v(r) = √( 4π · G · Σ0 · a · y² · (I0(y)·K0(y) − I1(y)·K1(y)) )
BoxPtr DiscCurveFormula(int size)
{
    const Math m{MathStyle{size}};
    const Math s = m.Script();
    auto bessel = [&](const char* name, const char* order) {
        return m.Call(m.Indexed(m.I(QString::fromLatin1(name)), QString::fromLatin1(order)),
                      QStringLiteral("y"));
    };
    BoxPtr body = Seq(m.U(QStringLiteral("4\u03C0")), m.Dot(), m.I(QStringLiteral("G")), m.Dot(),
                      m.Sigma0(), m.Dot(), m.I(QStringLiteral("a")), m.Dot(),
                      m.Sup(m.I(QStringLiteral("y")), s.U(QStringLiteral("2"))), m.Dot(),
                      m.U(QStringLiteral("(")), bessel("I", "0"), m.Dot(), bessel("K", "0"),
                      m.Minus(), bessel("I", "1"), m.Dot(), bessel("K", "1"),
                      m.U(QStringLiteral(")")));
    return Seq(m.Call(m.I(QStringLiteral("v")), QStringLiteral("r")), m.Equals(),
               Radical(std::move(body), m.style));
}

// y = r / (2 · a)
BoxPtr BesselArgumentFormula(int size)
{
    const Math m{MathStyle{size}};
    return Seq(m.I(QStringLiteral("y")), m.Equals(),
               Fraction(m.I(QStringLiteral("r")),
                        Seq(m.U(QStringLiteral("2")), m.Dot(), m.I(QStringLiteral("a"))),
                        m.style));
}

void DrawBox(Sheet& sheet, const Box& box, double x, int top)
{
    QPainter painter(&sheet.Image());
    sheet.Aim(painter);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    box.Draw(painter, x, top + box.ascent);
}

// A formula symbol inside running text, in the formulas' serif type, with an optional index.
QString InlineMath(const QString& symbol, const QString& index = QString(), bool italic = true)
{
    QString html = italic ? QStringLiteral("<i>%1</i>").arg(symbol) : symbol;
    if (!index.isEmpty()) {
        html += QStringLiteral("<sub>%1</sub>").arg(index);
    }
    return QStringLiteral("<span style=\"font-family:'%1'; font-size:17px\">%2</span>")
        .arg(kSerifFamily, html);
}

// Sets one paragraph of rich text into a column and returns its height in pixels.
int DrawParagraph(Sheet& sheet, const QString& html, int left, int top, int width,
                  int pixelSize)
{
    QTextDocument doc;
    // Laid out with the 1× picture's metrics (the same device type and resolution) also when
    // drawn for the screen: the lines break where they break in the baked picture.
    doc.documentLayout()->setPaintDevice(&sheet.Image());
    doc.setDocumentMargin(0);
    doc.setDefaultFont(PixelFont(kSansFamily, pixelSize));
    doc.setTextWidth(width);
    doc.setHtml(QStringLiteral("<p style=\"line-height:125%\">%1</p>").arg(html));
    QPainter painter(&sheet.Image());
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    sheet.Aim(painter);
    painter.translate(left, top);
    // Black whatever the application's palette says: the picture looks the same in every look.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, QColor(Qt::black));
    doc.documentLayout()->draw(&painter, context);
    return static_cast<int>(std::ceil(doc.size().height()));
}

// A top-down column of paragraphs and displayed formulas.
class Column {
public:
    Column(Sheet& image, int left, int top, int width, int pixelSize)
        : image_(image), left_(left), width_(width), y_(top), size_(pixelSize)
    {
    }

    void Paragraph(const QString& html, int spaceAfter)
    {
        y_ += DrawParagraph(image_, html, left_, y_, width_, size_) + spaceAfter;
    }

    // A formula indented by `indent` (or centred when indent < 0).
    void Display(const Box& box, int indent, int spaceBefore, int spaceAfter)
    {
        y_ += spaceBefore;
        const double x = indent < 0 ? left_ + (width_ - box.width) / 2.0 : left_ + indent;
        DrawBox(image_, box, x, y_);
        y_ += box.ascent + box.descent + spaceAfter;
    }

    int Bottom() const { return y_; }

private:
    Sheet& image_;
    int left_;
    int width_;
    int y_;
    int size_;
};

// A title with one stressed stretch marked <u>...</u>: the text before it, the stretch and the
// text after it. Without a (complete) mark the whole title is the text before.
struct TitleParts {
    QString before;
    QString stressed;
    QString after;
};

TitleParts SplitStressed(const QString& title)
{
    const QString open = QStringLiteral("<u>");
    const QString close = QStringLiteral("</u>");
    const qsizetype start = title.indexOf(open);
    const qsizetype end = start < 0 ? -1 : title.indexOf(close, start + open.size());
    if (end < 0) return {title, {}, {}};
    return {title.left(start), title.mid(start + open.size(), end - start - open.size()),
            title.mid(end + close.size())};
}

} // namespace

QImage MakeDensityFormula(const ScreenScale& scale)
{
    Sheet sheet(125, 43, qRgb(214, 214, 214), scale);
    // The largest size that leaves a few pixels on each side; the baseline sits where the text
    // of the caption to its left sits, the 3 hidden bottom rows stay empty.
    int size = 24;
    BoxPtr box = DensityFormula(size);
    while (box->width > 117.0 && size > 10) {
        box = DensityFormula(--size);
    }
    QPainter painter(&sheet.Image());
    sheet.Aim(painter);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    box->Draw(painter, std::floor((125.0 - box->width) / 2.0), 32);
    painter.end();
    return sheet.Image();
}

QImage MakeDensityInfo(const ScreenScale& scale)
{
    Sheet image(377, 242, kWhite, scale);
    const int left = 12;
    const int width = 377 - 2 * left;
    const int textSize = 14;

    int y = 10;
    y += DrawParagraph(image,
                       InfoPictures::tr("Die Materie in der Galaxienscheibe ist nach der "
                                        "folgenden <b>Dichtefunktion</b> verteilt:"),
                       left, y, width, textSize);

    const BoxPtr formulaBox = DiscDensityFormula(23);
    y += 12;
    DrawBox(image, *formulaBox, left + (width - formulaBox->width) / 2.0, y);
    y += formulaBox->ascent + formulaBox->descent + 8;

    // Legend: symbol in the formula's type, its meaning in the text's.
    const Math m{MathStyle{17}};
    const QFont sans = PixelFont(kSansFamily, textSize);
    struct Entry {
        BoxPtr symbol;
        QString meaning;
    };
    Entry entries[] = {
        {m.U(QStringLiteral("\u03A3")), InfoPictures::tr("Flächendichte der Masse")},
        {m.I(QStringLiteral("r")), InfoPictures::tr("Abstand vom Galaxienzentrum")},
        {m.I(QStringLiteral("z")), InfoPictures::tr("Höhe über der Mittelebene der Scheibe")},
        {m.Indexed(m.I(QStringLiteral("a")), QStringLiteral("r"), true),
         InfoPictures::tr("Skalenlänge längs der Scheibe")},
        {m.Indexed(m.I(QStringLiteral("a")), QStringLiteral("z"), true),
         InfoPictures::tr("Skalenlänge quer zur Scheibe,")},
    };
    const QFontMetricsF sansMetrics(sans);
    const int lineStep = 19;
    QPainter painter(&image.Image());
    image.Aim(painter);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    for (const Entry& entry : entries) {
        const int baseline = y + static_cast<int>(std::lround(sansMetrics.ascent()));
        entry.symbol->Draw(painter, left + 14, baseline);
        painter.setFont(sans);
        painter.drawText(QPointF(left + 44, baseline), entry.meaning);
        y += lineStep;
    }
    // The fixed value of the last scale length, set as a small formula after its words.
    const int baseline = y + static_cast<int>(std::lround(sansMetrics.ascent()));
    painter.setFont(sans);
    const QString fixedText = InfoPictures::tr("fest eingestellt: ");
    painter.drawText(QPointF(left + 44, baseline), fixedText);
    const BoxPtr fixedValue =
        Seq(m.Indexed(m.I(QStringLiteral("a")), QStringLiteral("z"), true), m.Equals(),
            Text(InfoPictures::tr("250 Parsec"), sans));
    fixedValue->Draw(painter, left + 44 + sansMetrics.horizontalAdvance(fixedText), baseline);
    painter.end();
    return image.Image();
}

QImage MakeMainInfo(const ScreenScale& scale)
{
    Sheet image(969, 659, kWhite, scale);
    const int margin = 24;
    const int visibleWidth = 968; // the control shows one column less than the picture holds

    // Title: one bold line across the top, its stressed word ("ohne") underlined, as large as
    // the width allows.
    const QString title = InfoPictures::tr(
        "Rotationsgeschwindigkeiten in einer Galaxienscheibe <u>ohne</u> Berücksichtigung "
        "Dunkler Materie");
    const TitleParts parts = SplitStressed(title);
    const QString& before = parts.before;
    const QString& stressed = parts.stressed;
    const QString& after = parts.after;
    int titleSize = 28;
    auto titleWidth = [&](int size) {
        const QFontMetricsF metrics(PixelFont(kSansFamily, size, true));
        return metrics.horizontalAdvance(before + stressed + after);
    };
    while (titleWidth(titleSize) > visibleWidth - 2 * margin && titleSize > 12) {
        --titleSize;
    }
    {
        QFont font = PixelFont(kSansFamily, titleSize, true);
        const QFontMetricsF metrics(font);
        const int baseline = 16 + static_cast<int>(std::lround(metrics.ascent()));
        double x = std::round((visibleWidth - titleWidth(titleSize)) / 2.0);
        QPainter painter(&image.Image());
        image.Aim(painter);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(Qt::black);
        painter.setFont(font);
        painter.drawText(QPointF(x, baseline), before);
        x += metrics.horizontalAdvance(before);
        font.setUnderline(true);
        painter.setFont(font);
        painter.drawText(QPointF(x, baseline), stressed);
        x += metrics.horizontalAdvance(stressed);
        font.setUnderline(false);
        painter.setFont(font);
        painter.drawText(QPointF(x, baseline), after);
        // A thin rule under the title separates it from the two columns.
        FillRule(painter, QRect(margin, baseline + 14, visibleWidth - 2 * margin, 1), Qt::black);
    }

    const int top = 76;
    const int gutter = 40;
    const int columnWidth = (visibleWidth - 2 * margin - gutter) / 2;
    const int textSize = 16;
    const int formulaSize = 21;
    const int paragraphGap = 10;

    // Ragged right reads better than justified lines in columns this narrow; soft hyphens
    // (&shy;) let the long compounds break so the right edge stays fairly even.
    Column left(image, margin, top, columnWidth, textSize);
    left.Paragraph(InfoPictures::tr(
                       "Das Programm berechnet ein einfaches Modell einer Galaxien&shy;scheibe, in "
                       "der die Dichte der Materie vom Zentrum nach außen exponen&shy;tiell "
                       "abnimmt. Die <b>Anfangs&shy;dichte</b> im Zentrum und die "
                       "<b>Skalen&shy;länge</b> – der Abstand, bei dem die Dichte auf 1/e der "
                       "Anfangs&shy;dichte gesunken ist – lassen sich verändern."),
                   paragraphGap);
    left.Paragraph(InfoPictures::tr(
                       "Das Programm erzeugt eine zufällige, mit der Dichte&shy;funktion "
                       "gewichtete Verteilung von einigen tausend Modell&shy;sternen, die als "
                       "gelbe Punkte dargestellt werden. Jeder Modell&shy;stern hat eine Masse von "
                       "1,5&nbsp;Millionen Sonnen&shy;massen."),
                   paragraphGap);
    left.Paragraph(InfoPictures::tr(
                       "Die Gravitations&shy;kräfte, die auf einen Stern wirken, bestimmen die "
                       "Geschwindigkeit, mit der er das Zentrum umläuft – die "
                       "<b>Rotations&shy;geschwindigkeit</b>:"),
                   0);
    left.Display(*OrbitSpeedFormula(formulaSize), 48, 10, 14);
    left.Paragraph(InfoPictures::tr(
                       "Um diese Kräfte zu ermitteln, setzen Sie mit dem Mauszeiger eine "
                       "<b>Probe&shy;masse</b> an eine beliebige Stelle der simulierten Galaxie. "
                       "Das Programm addiert die Kräfte aller Modell&shy;sterne auf die "
                       "Probe&shy;masse vekto&shy;riell. Aus der resul&shy;tierenden, zum "
                       "Zentrum gerichteten Kraft ergibt sich die "
                       "Rotations&shy;geschwindigkeit; sie wird als Mess&shy;punkt in "
                       "Diagrammen dargestellt."),
                   0);
    Column right(image, margin + columnWidth + gutter, top, columnWidth, textSize);
    right.Paragraph(InfoPictures::tr(
                        "Die Mess&shy;punkte streuen etwas um eine glatte Kurve, weil die "
                        "simulierte Galaxie nur aus einigen tausend Modell&shy;sternen auf einem "
                        "groben Gitter besteht."),
                    paragraphGap);
    right.Paragraph(InfoPictures::tr(
                        "Durch die Messwerte lässt sich eine <b>theoretische Kurve</b> für eine "
                        "Scheibe mit exponen&shy;tieller Massen&shy;verteilung legen:"),
                    0);
    right.Display(*DiscCurveFormula(formulaSize - 2), -1, 12, 10);
    {
        const BoxPtr argument =
            Seq(Text(InfoPictures::tr("mit"), PixelFont(kSansFamily, textSize)), Space(12.0),
                BesselArgumentFormula(formulaSize - 2));
        right.Display(*argument, -1, 6, 12);
    }
    const QString symbols =
        InfoPictures::tr("Dabei sind %1, %2, %3 und %4 modifizierte Bessel-Funktionen erster "
                         "und zweiter Art, %5 ist die Gravitations&shy;konstante, %6 die "
                         "zentrale Flächen&shy;dichte der Scheibe und %7 die Skalen&shy;länge "
                         "der Dichte&shy;funktion.")
            .arg(InlineMath(QStringLiteral("I"), QStringLiteral("0")),
                 InlineMath(QStringLiteral("K"), QStringLiteral("0")),
                 InlineMath(QStringLiteral("I"), QStringLiteral("1")),
                 InlineMath(QStringLiteral("K"), QStringLiteral("1")),
                 InlineMath(QStringLiteral("G")),
                 InlineMath(QStringLiteral("\u03A3"), QStringLiteral("0"), false),
                 InlineMath(QStringLiteral("a")));
    right.Paragraph(symbols, paragraphGap);
    right.Paragraph(InfoPictures::tr(
                        "Stellen Sie die Parameter der Dichte mit den Schiebe&shy;reglern "
                        "passend ein, so finden Sie eine Kurve, die sich den simulierten "
                        "Mess&shy;werten gut anpasst."),
                    paragraphGap);
    right.Paragraph(InfoPictures::tr(
                        "So erzeugt das Programm Rotations&shy;kurven von Galaxien <b>ohne Dunkle "
                        "Materie</b>: Sie fallen nach außen deutlich ab. Die gemessenen "
                        "Rotations&shy;kurven von Spiral&shy;galaxien verlaufen dagegen nach außen "
                        "<b>konstant</b>."),
                    0);
    return image.Image();
}

} // namespace galaxy
