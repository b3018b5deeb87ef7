#include "widgets/mapped_image.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace galaxy {
namespace {

constexpr std::size_t kMappedFrom = 256 * 1024;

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

} // namespace

QImage ZeroImage(int width, int height, QImage::Format format, bool populate)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    if (bytes >= kMappedFrom) {
        const int flags = MAP_PRIVATE | MAP_ANONYMOUS | (populate ? MAP_POPULATE : 0);
        void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
        if (pixels != MAP_FAILED) {
            return QImage(static_cast<uchar*>(pixels), width, height, width * 4, format, &Unmap,
                          new Mapping{pixels, bytes});
        }
    }
    QImage image(width, height, format);
    if (!image.isNull()) {
        std::memset(image.bits(), 0, static_cast<std::size_t>(image.sizeInBytes()));
    }
    return image;
}

} // namespace galaxy
