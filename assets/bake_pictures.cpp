// Build tool: draws the six pictures in German, the language their texts are written in, and
// again under each translation given, and writes them, in the layout assets/baked_pictures.h
// describes, as a C++ source file that defines them as one read-only array. Runs without a
// screen.
//
//   galaxy-bake-pictures OUTPUT.cpp [TRANSLATION.qm...]

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTranslator>

#include "assets/pictures.h"

namespace {

// The bytes as string literals of 64 bytes a line, every byte an octal escape (an escape of
// fixed length never runs into the next character).
void WriteLiteral(QSaveFile& out, const QByteArray& data)
{
    QByteArray line;
    for (qsizetype start = 0; start < data.size(); start += 64) {
        line = "    \"";
        const qsizetype end = std::min(data.size(), start + 64);
        for (qsizetype i = start; i < end; ++i) {
            const auto byte = static_cast<unsigned char>(data[i]);
            const char escape[] = {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)),
                                   char('0' + (byte & 7))};
            line.append(escape, sizeof escape);
        }
        line += "\"\n";
        out.write(line);
    }
}

// The six pictures of the language in force, one after the other.
void AppendSet(QByteArray& data)
{
    for (int i = 0; i < galaxy::kPictureCount; ++i) {
        const QImage image =
            galaxy::DrawPicture(static_cast<galaxy::Picture>(i)).convertToFormat(QImage::Format_RGB32);
        const std::int32_t size[2] = {image.width(), image.height()};
        data.append(reinterpret_cast<const char*>(size), sizeof size);
        for (int y = 0; y < image.height(); ++y) {
            data.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp [TRANSLATION.qm...]\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QByteArray data;
    QStringList languages{galaxy::PictureLanguage()};
    AppendSet(data);
    for (int i = 2; i < argc; ++i) {
        QTranslator translator;
        if (!translator.load(QFile::decodeName(argv[i]))) {
            std::fprintf(stderr, "%s: cannot read the translation %s\n", argv[0], argv[i]);
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
        const QString language = galaxy::PictureLanguage();
        // A set the program could not tell from another would never be shown; the code is
        // written into the source as it is.
        static const QRegularExpression code(QStringLiteral("^[A-Za-z_]+$"));
        if (languages.contains(language) || !code.match(language).hasMatch()) {
            std::fprintf(stderr, "%s: %s names no language of its own for the pictures\n",
                         argv[0], argv[i]);
            return 1;
        }
        languages.append(language);
        AppendSet(data);
        QCoreApplication::removeTranslator(&translator);
    }

    QSaveFile out(QFile::decodeName(argv[1]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    out.write("// Drawn by galaxy-bake-pictures while the program was built; not to be edited.\n"
              "#include <cstddef>\n\n"
              "namespace galaxy {\n\n"
              "extern const int kBakedPictureSets = ");
    out.write(QByteArray::number(languages.size()));
    out.write(";\nextern const char* const kBakedPictureLanguages[] = {");
    for (const QString& language : languages) {
        // Codes are plain letters (de, en): no escaping needed.
        out.write("\"" + language.toLatin1() + "\", ");
    }
    out.write("};\nextern const std::size_t kBakedPictureBytes = ");
    out.write(QByteArray::number(data.size()));
    out.write(";\n// Aligned for 32-bit pixels: the headers are 8 bytes, so every row stays aligned.\n"
              "alignas(16) extern const unsigned char kBakedPictureData[] =\n");
    WriteLiteral(out, data);
    out.write(";\n\n} // namespace galaxy\n");
    if (!out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
