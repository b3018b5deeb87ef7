#include "session/quoted_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace galaxy {

namespace {

// The quotation marks of the program's language around a value.
struct QuotedTextMarks {
    Q_DECLARE_TR_FUNCTIONS(QuotedTextMarks)
};

bool Shown(char32_t c)
{
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool separator = c == 0x2028 || c == 0x2029;
    const bool bidi = c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                      (c >= 0x2066 && c <= 0x2069) || c == 0x061C;
    const bool loneSurrogate = c >= 0xD800 && c <= 0xDFFF;
    return !(control || separator || bidi || loneSurrogate);
}

QString Escape(char32_t c)
{
    return QStringLiteral("[U+%1]")
        .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

QString QuotedText(QStringView text)
{
    QString out;
    int shown = 0;
    for (qsizetype i = 0; i < text.size();) {
        // One code point: a pair of surrogates together, a lone one by itself.
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        const QString piece = Shown(c) ? text.mid(i, units).toString() : Escape(c);
        // An escape counts as its characters; a code point as one.
        const int width = Shown(c) ? 1 : static_cast<int>(piece.size());
        if (shown + width > kQuotedTextLimit) {
            out += QStringLiteral("…");
            break;
        }
        out += piece;
        shown += width;
        i += units;
    }
    //: The quotation marks around a value from outside (a file's name, a typed text) in messages.
    return QuotedTextMarks::tr("„%1“").arg(out);
}

QString QuotedFileName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (!name.isEmpty()) return QuotedText(name);
    // "…/stunde.galaxie/": the last name with the separator that makes it a folder's.
    QString stripped = path;
    while (stripped.endsWith(QLatin1Char('/')) || stripped.endsWith(QDir::separator())) {
        stripped.chop(1);
    }
    const QString last = QFileInfo(stripped).fileName();
    return QuotedText(last.isEmpty() ? QDir::toNativeSeparators(path)
                                     : last + QDir::separator());
}

} // namespace galaxy
