#include "platform/bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>

namespace galaxy {
namespace {

struct Mapping {
    void* start;
    std::size_t bytes;
};

void Unmap(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->bytes);
    delete mapping;
}

// A white image of the given size. Every page of a large one is written at once by the fill, so
// its memory is mapped in one go rather than a page fault at a time (on a virtual machine a
// fault can cost several microseconds, and a 600 x 601 bitmap has 352 pages); small ones come
// from the heap as usual.
QImage WhiteImage(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    constexpr std::size_t kMappedFrom = 256 * 1024;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    void* pixels = bytes < kMappedFrom
                       ? MAP_FAILED
                       : mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    QImage image;
    if (pixels == MAP_FAILED) {
        image = QImage(width, height, QImage::Format_RGB32);
    } else {
        image = QImage(static_cast<uchar*>(pixels), width, height, width * 4,
                       QImage::Format_RGB32, &Unmap, new Mapping{pixels, bytes});
    }
    image.fill(ToQRgb(clWhite));
    return image;
}

} // namespace

TBitmap::TBitmap(int width, int height) : width_(std::max(width, 0)), height_(std::max(height, 0))
{
}

void TBitmap::MakePixels() const
{
    if (white_) {
        image_ = WhiteImage(width_, height_);
        white_ = false;
    }
}

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) {
        return;
    }
    width_ = width;
    height_ = height;
    if (white_) {
        return;  // still all white, only larger or smaller
    }
    QImage resized = WhiteImage(width, height);
    TCanvas copier(&resized);
    copier.Draw(0, 0, image_);
    image_ = std::move(resized);
}

void TBitmap::Assign(const QImage& image)
{
    width_ = image.width();
    height_ = image.height();
    white_ = false;
    // Already in the bitmap's format: shared, and copied only once either side is written to.
    if (image.format() == QImage::Format_RGB32) {
        image_ = image;
        return;
    }
    QImage copy = WhiteImage(image.width(), image.height());
    TCanvas copier(&copy);
    copier.Draw(0, 0, image);
    image_ = std::move(copy);
}

} // namespace galaxy
