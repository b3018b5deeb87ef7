// Build tool: draws the six pictures and writes them in the layout assets/baked_pictures.h
// describes, to the file named by its one argument. Runs without a screen.
//
//   galaxy-bake-pictures OUTPUT

#include <cstdint>
#include <cstdio>

#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include "assets/pictures.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QSaveFile out(QFile::decodeName(argv[1]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    for (int i = 0; i < galaxy::kPictureCount; ++i) {
        const QImage image =
            galaxy::DrawPicture(static_cast<galaxy::Picture>(i)).convertToFormat(QImage::Format_RGB32);
        const std::int32_t size[2] = {image.width(), image.height()};
        out.write(reinterpret_cast<const char*>(size), sizeof size);
        for (int y = 0; y < image.height(); ++y) {
            out.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
        }
    }
    if (!out.commit()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
