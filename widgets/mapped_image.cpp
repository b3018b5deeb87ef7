#include "widgets/mapped_image.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// Linux maps anonymous pages populated on request (MAP_POPULATE); elsewhere every picture comes
// from the heap, which gives the same zero picture a page fault at a time.
#if defined(__linux__)
#include <sys/mman.h>
#define GALAXY_MAPPED_IMAGES 1
#endif

namespace galaxy {
namespace {

#if defined(GALAXY_MAPPED_IMAGES)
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
#endif

} // namespace

QImage ZeroImage(int width, int height, QImage::Format format, bool populate)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
#if defined(GALAXY_MAPPED_IMAGES)
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    if (bytes >= kMappedFrom) {
        const int flags = MAP_PRIVATE | MAP_ANONYMOUS | (populate ? MAP_POPULATE : 0);
        void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, -1, 0);
        if (pixels != MAP_FAILED) {
            return QImage(static_cast<uchar*>(pixels), width, height, width * 4, format, &Unmap,
                          new Mapping{pixels, bytes});
        }
    }
#else
    (void)populate;
#endif
    QImage image(width, height, format);
    if (!image.isNull()) {
        std::memset(image.bits(), 0, static_cast<std::size_t>(image.sizeInBytes()));
    }
    return image;
}

} // namespace galaxy
