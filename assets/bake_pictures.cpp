// Build tool: draws the six pictures and writes them, in the layout assets/baked_pictures.h
// describes, as a C++ source file that defines them as one read-only array. Runs without a
// screen.
//
//   galaxy-bake-pictures OUTPUT.cpp

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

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

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QByteArray data;
    for (int i = 0; i < galaxy::kPictureCount; ++i) {
        const QImage image =
            galaxy::DrawPicture(static_cast<galaxy::Picture>(i)).convertToFormat(QImage::Format_RGB32);
        const std::int32_t size[2] = {image.width(), image.height()};
        data.append(reinterpret_cast<const char*>(size), sizeof size);
        for (int y = 0; y < image.height(); ++y) {
            data.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
        }
    }

    QSaveFile out(QFile::decodeName(argv[1]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    out.write("// Drawn by galaxy-bake-pictures while the program was built; not to be edited.\n"
              "#include <cstddef>\n\n"
              "namespace galaxy {\n\n"
              "extern const std::size_t kBakedPictureBytes = ");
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
