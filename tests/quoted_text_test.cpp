// The one way a message quotes a value from outside: cut to sixty characters, every control,
// line break and bidirectional control written out, markup left as characters.

#include <gtest/gtest.h>

#include <QDir>
#include <QList>
#include <QString>

#include <string>
#include <vector>

#include "session/quoted_text.h"

namespace galaxy {
namespace {

std::string Text(const QString& s) { return s.toStdString(); }

QString Repeated(const QString& piece, int times)
{
    QString out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// What a value shows between the quotation marks.
int ShownLength(const QString& quoted)
{
    EXPECT_TRUE(quoted.startsWith(QStringLiteral("„")) && quoted.endsWith(QStringLiteral("“")))
        << Text(quoted);
    return static_cast<int>(quoted.toUcs4().size()) - 2;
}

TEST(QuotedText, ShowsEveryValueAsAFewPlainCharacters)
{
    struct Case {
        const char* what;
        QString value;
        QString expected;
    };
    const QString sixty = Repeated(QStringLiteral("0123456789"), 6);
    const QString emoji = QString::fromUcs4(U"\U0001F30C");  // 🌌, two UTF-16 units
    const std::vector<Case> cases{
        {"empty", QString(), QStringLiteral("„“")},
        {"plain", QStringLiteral("galaxy-rotation-session"),
         QStringLiteral("„galaxy-rotation-session“")},
        {"markup stays characters",
         QStringLiteral("<b>fett</b><img src=\"/x.png\">&amp;"),
         QStringLiteral("„<b>fett</b><img src=\"/x.png\">&amp;“")},
        {"exactly sixty", sixty, QStringLiteral("„") + sixty + QStringLiteral("“")},
        {"sixty-one", sixty + QStringLiteral("x"), QStringLiteral("„") + sixty + QStringLiteral("…“")},
        {"NUL", QString(QChar(0)) + QStringLiteral("a"), QStringLiteral("„[U+0000]a“")},
        {"line breaks and tab", QStringLiteral("a\nb\r\tc"),
         QStringLiteral("„a[U+000A]b[U+000D][U+0009]c“")},
        {"DEL and C1", QStringLiteral("\u007f\u0085\u009f"),
         QStringLiteral("„[U+007F][U+0085][U+009F]“")},
        {"line and paragraph separators", QStringLiteral("a\u2028b\u2029"),
         QStringLiteral("„a[U+2028]b[U+2029]“")},
        {"left-to-right and right-to-left marks", QStringLiteral("\u200e\u200f"),
         QStringLiteral("„[U+200E][U+200F]“")},
        {"embeddings and overrides", QStringLiteral("\u202a\u202b\u202c\u202d\u202e"),
         QStringLiteral("„[U+202A][U+202B][U+202C][U+202D][U+202E]“")},
        {"isolates", QStringLiteral("\u2066\u2067\u2068\u2069"),
         QStringLiteral("„[U+2066][U+2067][U+2068][U+2069]“")},
        {"Arabic letter mark", QStringLiteral("\u061c"), QStringLiteral("„[U+061C]“")},
        {"an override reorders nothing",
         QStringLiteral("stunde\u202eeixalag.exe"), QStringLiteral("„stunde[U+202E]eixalag.exe“")},
        {"emoji whole", emoji + QStringLiteral("!"), QStringLiteral("„") + emoji + QStringLiteral("!“")},
        {"emoji at the cut is not halved", Repeated(QStringLiteral("a"), 59) + emoji + emoji,
         QStringLiteral("„") + Repeated(QStringLiteral("a"), 59) + emoji + QStringLiteral("…“")},
        {"emoji just beyond the cut", Repeated(QStringLiteral("a"), 60) + emoji,
         QStringLiteral("„") + Repeated(QStringLiteral("a"), 60) + QStringLiteral("…“")},
        {"lone surrogates", QString(QChar(0xD83C)) + QStringLiteral("a") + QString(QChar(0xDF0C)),
         QStringLiteral("„[U+D83C]a[U+DF0C]“")},
        {"an escape is not cut", Repeated(QStringLiteral("a"), 55) + QStringLiteral("\n"),
         QStringLiteral("„") + Repeated(QStringLiteral("a"), 55) + QStringLiteral("…“")},
        {"umlauts and Greek", QStringLiteral("Größe ρ0 M☉"), QStringLiteral("„Größe ρ0 M☉“")},
        {"900 kB of markup", Repeated(QStringLiteral("<b>fett</b>\u202e"), 900'000 / 12),
         QStringLiteral("„<b>fett</b>[U+202E]<b>fett</b>[U+202E]<b>fett</b>[U+202E]<b>…“")},
        {"20,000 lines", Repeated(QStringLiteral("Zeile\n"), 20000),
         QStringLiteral("„Zeile[U+000A]Zeile[U+000A]Zeile[U+000A]Zeile[U+000A]Zeile…“")},
    };
    for (const Case& c : cases) {
        const QString quoted = QuotedText(c.value);
        EXPECT_EQ(Text(quoted), Text(c.expected)) << c.what;
        EXPECT_LE(ShownLength(quoted), kQuotedTextLimit + 1) << c.what;
        EXPECT_FALSE(quoted.contains(QLatin1Char('\n'))) << c.what;
    }
}

TEST(QuotedText, AFileIsNeverNamedEmpty)
{
    struct Case {
        QString path;
        const char* expected;
    };
    const std::vector<Case> cases{
        {QStringLiteral("/home/lehrerin/stunde.galaxie"), "„stunde.galaxie“"},
        {QStringLiteral("stunde.galaxie"), "„stunde.galaxie“"},
        {QStringLiteral("/home/lehrerin/stunde.galaxie/"), "„stunde.galaxie/“"},
        {QStringLiteral("/home/lehrerin/stunde.galaxie//"), "„stunde.galaxie/“"},
        {QStringLiteral("/"), "„/“"},
        {QStringLiteral("a\nb.galaxie"), "„a[U+000A]b.galaxie“"},
        {QString(), "„“"},
    };
    // A folder's separator is shown as the system writes it, a backslash on Windows.
    for (const Case& c : cases) {
        EXPECT_EQ(Text(QuotedFileName(c.path)),
                  Text(QDir::toNativeSeparators(QString::fromUtf8(c.expected))))
            << Text(c.path);
    }
}

} // namespace
} // namespace galaxy
