#include "assets/baked_pictures.h"

#include <cstdint>
#include <cstring>

namespace galaxy {

// Defined in the source file the build tool wrote (baked_pictures_data.cpp in the build folder).
extern const std::size_t kBakedPictureBytes;
extern const unsigned char kBakedPictureData[];

QImage BakedPicture(Picture which)
{
    const unsigned char* at = kBakedPictureData;
    const unsigned char* const end = kBakedPictureData + kBakedPictureBytes;
    for (int i = 0; i < kPictureCount && at < end; ++i) {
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
