/*
 * Turns a guide's Markdown, compiled in as a resource, into sections cut at its headings or into
 * an A4 PDF. The functions share no state: a caller loads the text for a language and hands the
 * string to the splitter or to the PDF writer. The PDF is laid out as one long document in the
 * writer's pixels and then painted page by page through a moving window, with a footer strip kept
 * free below the text.
 */
#include "report/guide_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace galaxy {

namespace {

// The context of the guides' page footer in the translation.
struct GuideTexts {
    Q_DECLARE_TR_FUNCTIONS(GuideTexts)
};

} // namespace

QString GuideSource(const QString& name, const QString& languageCode)
{
    // German is the guides' own language; a translation stands beside it as <name>.<code>.md.
    const QString suffix = languageCode == QLatin1String("de") ? QStringLiteral(".md")
                                                               : QStringLiteral(".%1.md").arg(languageCode);
    // Name "anleitung" with code "en" opens :/guide/anleitung.en.md, with "de"
    // :/guide/anleitung.md.
    QFile file(QStringLiteral(":/guide/%1%2").arg(name, suffix));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Any code but "en" falls back to the German title and file, whereas GuideSource looks for a file
// of that very code and returns an empty string if it cannot open one.
TeacherGuide TeacherGuideIn(const QString& languageCode)
{
    if (languageCode == QLatin1String("en")) return {kEnglishTeacherGuideTitle, kEnglishTeacherGuideFile};
    return {kTeacherGuideTitle, kTeacherGuideFile};
}

std::vector<GuideSection> GuideSections(const QString& markdown)
{
    std::vector<GuideSection> sections;
    QString before;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        // The space in the pattern keeps deeper headings out: a "### " line stays in the running
        // section.
        if (line.startsWith(QLatin1String("## "))) {
            sections.push_back({line.mid(3).trimmed(), line + QLatin1Char('\n')});
            // Can hold just once, when the first heading is met; blank lines alone before it are
            // dropped.
            if (sections.size() == 1 && !before.trimmed().isEmpty()) {
                sections.back().markdown.prepend(before + QLatin1Char('\n'));
            }
        } else if (sections.empty()) {
            before += line + QLatin1Char('\n');
        } else {
            sections.back().markdown += line + QLatin1Char('\n');
        }
    }
    // A text without such headings becomes one section with an empty title; a blank text gives an
    // empty list.
    if (sections.empty() && !before.trimmed().isEmpty()) sections.push_back({QString(), before});
    return sections;
}

QByteArray GuidePdf(const QString& markdown, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    writer.setTitle(title);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 18, 18, 15), QPageLayout::Millimeter));
    QTextDocument document;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    // Laid out on the page's printable area in the writer's pixels.
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    // 10 mm in pixels: 300 * 10 / 25.4 is about 118.
    const double footer = writer.resolution() * 10 / 25.4;
    // Set before the page size so that the text is measured at the writer's resolution, the unit
    // in which the page is given.
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(QSizeF(page.width(), page.height() - footer));
    QPainter painter(&writer);
    const int pages = document.pageCount();
    QFont small = font;
    small.setPointSizeF(8);
    for (int i = 0; i < pages; ++i) {
        if (i > 0) writer.newPage();
        painter.save();
        // Page i starts i text heights down the document, so the painter moves up by that much.
        // The clip, in document coordinates, keeps the next page's lines out of the footer strip.
        painter.translate(0, -i * (page.height() - footer));
        const QRectF clip(0, i * (page.height() - footer), page.width(), page.height() - footer);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        painter.setClipRect(clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        // The restore has undone the shift and the clip, so the footer is placed in page
        // coordinates, in the lower 6 of its 10 mm.
        painter.setFont(small);
        painter.drawText(QRectF(0, page.height() - footer * 0.6, page.width(), footer * 0.6),
                         Qt::AlignRight | Qt::AlignVCenter,
                         GuideTexts::tr("%1 · Seite %2 von %3").arg(title).arg(i + 1).arg(pages));
    }
    // Finishes the PDF into the buffer; without it the bytes returned would lack the document's
    // end.
    painter.end();
    return bytes;
}

} // namespace galaxy
