// Reads screenshots for the end-to-end test, which drives the real program from outside.
//   png_pixels size <png>                              -> "W H"
//   png_pixels colour <png> <x> <y>                    -> "rrggbb"
//   png_pixels blobs <png> <x> <y> <w> <h> <rrggbb>    -> number of 8-connected patches of
//                                                          exactly that colour in the rectangle
//   png_pixels count <png> <x> <y> <w> <h> <rrggbb>    -> number of pixels of exactly that colour
//                                                          in the rectangle
//   png_pixels same <a.png> <ax> <ay> <b.png> <bx> <by> <w> <h>
//                                                       -> "same", or the first differing pixel
//                                                          and exit status 1
//   png_pixels find <png> main-info [<zoom>]          -> "X Y", where the main info box's
//                                                          picture (German or English) lies
//                                                          pixel for pixel (each
//                                                          pixel a zoom × zoom block), or
//                                                          exit status 1
//   png_pixels sharp <png> <x> <y> <w> <h> <zoom>      -> "sharp" when every zoom × zoom block
//                                                          of the rectangle is one colour, else
//                                                          the first mixed block and status 1
//   png_pixels shrink <png> <x> <y> <w> <h> <zoom> <out.png>
//                                                       -> writes the w × h layout pixels of a
//                                                          zoomed screenshot, one per block
// Pixels outside an image read as 000000.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include "assets/baked_pictures.h"
#include "assets/pictures.h"

namespace {

QRgb At(const QImage& image, int x, int y);

// The top-left corner at which `part` appears exactly in `image`, or (-1, -1).
QPoint Find(const QImage& image, const QImage& part)
{
    for (int y = 0; y + part.height() <= image.height(); ++y) {
        for (int x = 0; x + part.width() <= image.width(); ++x) {
            bool same = true;
            for (int py = 0; same && py < part.height(); ++py) {
                for (int px = 0; same && px < part.width(); ++px) {
                    same = At(image, x + px, y + py) == (part.pixel(px, py) & 0xFFFFFF);
                }
            }
            if (same) return {x, y};
        }
    }
    return {-1, -1};
}

QRgb At(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) ? image.pixel(x, y) & 0xFFFFFF : 0;
}

QImage Load(const char* path)
{
    QImage image(QString::fromLocal8Bit(path));
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(2);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

int Blobs(const QImage& image, int left, int top, int width, int height, QRgb colour)
{
    std::vector<char> seen(static_cast<std::size_t>(width * height), 0);
    auto index = [&](int x, int y) { return static_cast<std::size_t>((y - top) * width + (x - left)); };
    int count = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            if (seen[index(x, y)] || At(image, x, y) != colour) continue;
            ++count;
            stack.push_back({x, y});
            seen[index(x, y)] = 1;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = cx + dx;
                        const int ny = cy + dy;
                        if (nx < left || ny < top || nx >= left + width || ny >= top + height) continue;
                        if (seen[index(nx, ny)] || At(image, nx, ny) != colour) continue;
                        seen[index(nx, ny)] = 1;
                        stack.push_back({nx, ny});
                    }
                }
            }
        }
    }
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (command == "size" && argc == 3) {
        const QImage image = Load(argv[2]);
        std::printf("%d %d\n", image.width(), image.height());
    } else if (command == "colour" && argc == 5) {
        std::printf("%06x\n", At(Load(argv[2]), std::atoi(argv[3]), std::atoi(argv[4])));
    } else if (command == "blobs" && argc == 8) {
        const QRgb colour = static_cast<QRgb>(std::strtoul(argv[7], nullptr, 16));
        std::printf("%d\n", Blobs(Load(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                                  std::atoi(argv[5]), std::atoi(argv[6]), colour));
    } else if (command == "same" && argc == 10) {
        const QImage a = Load(argv[2]);
        const QImage b = Load(argv[5]);
        const int ax = std::atoi(argv[3]), ay = std::atoi(argv[4]);
        const int bx = std::atoi(argv[6]), by = std::atoi(argv[7]);
        const int w = std::atoi(argv[8]), h = std::atoi(argv[9]);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (At(a, ax + x, ay + y) != At(b, bx + x, by + y)) {
                    std::printf("differ at +%d+%d: %06x %06x\n", x, y, At(a, ax + x, ay + y),
                                At(b, bx + x, by + y));
                    return 1;
                }
            }
        }
        std::printf("same\n");
    } else if (command == "count" && argc == 8) {
        const QImage image = Load(argv[2]);
        const QRgb colour = static_cast<QRgb>(std::strtoul(argv[7], nullptr, 16));
        const int left = std::atoi(argv[3]), top = std::atoi(argv[4]);
        int n = 0;
        for (int y = top; y < top + std::atoi(argv[6]); ++y) {
            for (int x = left; x < left + std::atoi(argv[5]); ++x) n += At(image, x, y) == colour;
        }
        std::printf("%d\n", n);
    } else if (command == "sharp" && argc == 8) {
        const QImage image = Load(argv[2]);
        const int left = std::atoi(argv[3]), top = std::atoi(argv[4]);
        const int w = std::atoi(argv[5]), h = std::atoi(argv[6]), zoom = std::atoi(argv[7]);
        for (int by = 0; by < h; ++by) {
            for (int bx = 0; bx < w; ++bx) {
                const int x0 = left + bx * zoom, y0 = top + by * zoom;
                for (int k = 0; k < zoom * zoom; ++k) {
                    if (At(image, x0 + k % zoom, y0 + k / zoom) != At(image, x0, y0)) {
                        std::printf("mixed block at layout pixel +%d+%d\n", bx, by);
                        return 1;
                    }
                }
            }
        }
        std::printf("sharp\n");
    } else if (command == "shrink" && argc == 9) {
        const QImage image = Load(argv[2]);
        const int left = std::atoi(argv[3]), top = std::atoi(argv[4]);
        const int w = std::atoi(argv[5]), h = std::atoi(argv[6]), zoom = std::atoi(argv[7]);
        QImage out(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) out.setPixel(x, y, At(image, left + x * zoom, top + y * zoom));
        }
        if (!out.save(QString::fromLocal8Bit(argv[8]), "PNG")) return 2;
    } else if (command == "find" && (argc == 4 || argc == 5)
               && QString::fromLocal8Bit(argv[3]) == "main-info") {
        const int zoom = argc == 5 ? std::atoi(argv[4]) : 1;
        const QImage screen = Load(argv[2]);
        // As the window shows it, in whichever language the program speaks: its picture
        // control, 968 x 655, cuts off the last column and the last four rows. Zoomed, each of
        // its pixels must be a sharp block.
        QPoint at(-1, -1);
        for (const QString& language : galaxy::BakedPictureLanguages()) {
            const QImage part = galaxy::BakedPicture(galaxy::Picture::MainInfo, language)
                                    .copy(0, 0, 968, 655)
                                    .scaled(968 * zoom, 655 * zoom, Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation);
            at = Find(screen, part);
            if (at.x() >= 0) break;
        }
        if (at.x() < 0) {
            std::printf("not found\n");
            return 1;
        }
        std::printf("%d %d\n", at.x(), at.y());
    } else {
        std::fprintf(stderr, "usage: see the comment at the top of png_pixels.cpp\n");
        return 2;
    }
    return 0;
}
