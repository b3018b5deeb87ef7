// Writes a guide's Markdown as the A4 PDF the packages ship, while the program is built.
// Usage: galaxy-guide-pdf <guide.md> <title> <output.pdf> [<translation.qm>]
// With a compiled translation the page footer is in its language (the English guide's).

#include <cstdio>

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTranslator>

#include "report/guide_document.h"

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: galaxy-guide-pdf <guide.md> <title> <output.pdf> [<translation.qm>]\n");
        return 2;
    }
    QTranslator translation;
    if (argc == 5) {
        if (!translation.load(QString::fromLocal8Bit(argv[4]))) {
            std::fprintf(stderr, "galaxy-guide-pdf: cannot read the translation %s\n", argv[4]);
            return 1;
        }
        QCoreApplication::installTranslator(&translation);
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "galaxy-guide-pdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray pdf = galaxy::GuidePdf(QString::fromUtf8(source.readAll()), QString::fromUtf8(argv[2]));
    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size() || !out.commit()) {
        std::fprintf(stderr, "galaxy-guide-pdf: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
