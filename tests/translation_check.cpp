// Reads a Qt Linguist translation file and says what a reader would find wrong in the program:
// a text left unfinished (shown in German), one kept for a text the program no longer has, an
// empty translation, a placeholder lost or added (a number missing from the sentence), a menu
// entry without its accelerator, or a line break or trailing space the layout counts on.
//
//   translation_check FILE.ts     exit 0 when complete, 1 with one line per fault, 2 unreadable

#include <cstdio>
#include <set>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "", "unfinished", "vanished", "obsolete"
    int numerusForms = 0;
};

std::multiset<QString> Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9]|%n"));
    std::multiset<QString> found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) {
        found.insert(m.captured().remove(QLatin1Char('L')));
    }
    return found;
}

// "&Datei" has an accelerator; "&&" is an ampersand written out, and "&shy;" or "&#173;" a
// character of rich text (a hyphenation hint a translation need not keep).
bool HasAccelerator(const QString& text)
{
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|[A-Za-z]+);"));
    QString plain = text;
    plain.remove(entity);
    return plain.count(QLatin1Char('&')) > 2 * plain.count(QStringLiteral("&&"));
}

QStringList Faults(const Message& m)
{
    QStringList faults;
    if (m.type == QLatin1String("unfinished")) faults << QStringLiteral("unfinished");
    if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
        faults << QStringLiteral("no longer in the program (%1)").arg(m.type);
    }
    if (!faults.isEmpty()) return faults;
    if (m.translation.trimmed().isEmpty()) return {QStringLiteral("empty translation")};
    if (Placeholders(m.source) != Placeholders(m.translation)) {
        faults << QStringLiteral("placeholders differ");
    }
    if (HasAccelerator(m.source) != HasAccelerator(m.translation)) {
        faults << QStringLiteral("accelerator (&) lost or added");
    }
    if (m.source.count(QLatin1Char('\n')) != m.translation.count(QLatin1Char('\n'))) {
        faults << QStringLiteral("number of line breaks differs");
    }
    if (m.source.endsWith(QLatin1Char(' ')) != m.translation.endsWith(QLatin1Char(' ')) ||
        m.source.startsWith(QLatin1Char(' ')) != m.translation.startsWith(QLatin1Char(' '))) {
        faults << QStringLiteral("leading or trailing space differs");
    }
    return faults;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.ts\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inTranslation = false;  // a plain translation's text comes as characters
    int messages = 0;
    int faulty = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{context, {}, {}, {}, 0};
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                inTranslation = true;
            } else if (name == QLatin1String("numerusform")) {
                ++message.numerusForms;
                message.translation += xml.readElementText();
            }
        } else if (xml.isCharacters() && inTranslation && message.numerusForms == 0) {
            message.translation += xml.text();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
            inTranslation = false;
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            ++messages;
            const QStringList faults = Faults(message);
            if (!faults.isEmpty()) {
                ++faulty;
                std::printf("%s: \"%s\": %s\n", qPrintable(message.context),
                            message.source.toUtf8().constData(),
                            faults.join(QStringLiteral(", ")).toUtf8().constData());
            }
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(xml.errorString()));
        return 2;
    }
    std::printf("%d texts, %d to mend\n", messages, faulty);
    return faulty == 0 ? 0 : 1;
}
