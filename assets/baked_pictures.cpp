#include "assets/baked_pictures.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>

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

std::optional<Picture> BakedPictureIn(const QImage& image)
{
    if (image.isNull()) return std::nullopt;
    for (int i = 0; i < kPictureCount; ++i) {
        const QImage baked = BakedPicture(static_cast<Picture>(i));
        if (image.constBits() == baked.constBits() && image.size() == baked.size() &&
            image.format() == baked.format()) {
            return static_cast<Picture>(i);
        }
    }
    return std::nullopt;
}

QImage BakedPictureForScreen(Picture which, const pictures::ScreenScale& scale)
{
    if (scale.Unscaled()) return BakedPicture(which);
    // Drawn on the thread that paints the window, the only one that shows pictures.
    static std::map<std::tuple<int, int, int, int>, QImage> drawn;
    const auto key = std::tuple{static_cast<int>(which), scale.percent, scale.phaseX, scale.phaseY};
    auto found = drawn.find(key);
    if (found == drawn.end()) {
        found = drawn.emplace(key, DrawPicture(which, scale)).first;
    }
    return found->second;
}

} // namespace galaxy
