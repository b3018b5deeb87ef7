#include "assets/baked_pictures.h"

#include <cstdint>
#include <cstring>

// The file the build tool wrote, as a read-only array of this object. Aligned for 32-bit pixels
// (the headers are 8 bytes, so every picture's rows stay aligned too).
__asm__(".section .rodata\n"
        ".balign 16\n"
        ".globl galaxy_baked_pictures\n"
        ".hidden galaxy_baked_pictures\n"
        "galaxy_baked_pictures:\n"
        ".incbin \"" GALAXY_BAKED_PICTURES_FILE "\"\n"
        ".globl galaxy_baked_pictures_end\n"
        ".hidden galaxy_baked_pictures_end\n"
        "galaxy_baked_pictures_end:\n"
        ".previous\n");

extern "C" {
__attribute__((visibility("hidden"))) extern const unsigned char galaxy_baked_pictures[];
__attribute__((visibility("hidden"))) extern const unsigned char galaxy_baked_pictures_end[];
}

namespace galaxy {

QImage BakedPicture(Picture which)
{
    const unsigned char* at = galaxy_baked_pictures;
    for (int i = 0; i < kPictureCount && at < galaxy_baked_pictures_end; ++i) {
        std::int32_t size[2];
        std::memcpy(size, at, sizeof size);
        at += sizeof size;
        if (i == static_cast<int>(which)) {
            return QImage(at, size[0], size[1], size[0] * 4, QImage::Format_RGB32);
        }
        at += std::size_t(size[0]) * std::size_t(size[1]) * 4;
    }
    return {};
}

} // namespace galaxy
