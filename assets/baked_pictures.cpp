/*
 * Serves the pictures from the read-only array the build tool wrote and draws them anew only for a
 * scaled screen. A language becomes a set number, set and picture become one running index, and
 * NthPicture walks the records to it. The images it returns point into the array, which is why a
 * picture can later be recognised by its address.
 */
#include "assets/baked_pictures.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>

namespace galaxy {

// Defined in the source file the build tool wrote (baked_pictures_data.cpp in the build folder).
extern const int kBakedPictureSets;
extern const char* const kBakedPictureLanguages[];
extern const std::size_t kBakedPictureBytes;
extern const unsigned char kBakedPictureData[];

namespace {

// The picture number `index` counted through all sets (set * kPictureCount + picture).
QImage NthPicture(int index)
{
    const unsigned char* at = kBakedPictureData;
    const unsigned char* const end = kBakedPictureData + kBakedPictureBytes;
    for (int i = 0; i < kBakedPictureSets * kPictureCount && at < end; ++i) {
        std::int32_t size[2];
        std::memcpy(size, at, sizeof size);
        at += sizeof size;
        if (i == index) {
            return QImage(at, size[0], size[1], size[0] * 4, QImage::Format_RGB32);
        }
        // A record's length follows from its own header, so earlier ones must be stepped over: a
        // 600 × 450 picture takes 1,080,000 bytes after its 8-byte header.
        at += std::size_t(size[0]) * std::size_t(size[1]) * 4;
    }
    return {};
}

std::optional<int> SetOf(const QString& language)
{
    for (int set = 0; set < kBakedPictureSets; ++set) {
        if (language == QLatin1String(kBakedPictureLanguages[set])) return set;
    }
    return std::nullopt;
}

// Guards the index arithmetic: with six pictures a set, value 6 in set 0 would otherwise yield the
// first picture of set 1.
bool Known(Picture which)
{
    const int i = static_cast<int>(which);
    return i >= 0 && i < kPictureCount;
}

} // namespace

QStringList BakedPictureLanguages()
{
    QStringList languages;
    for (int set = 0; set < kBakedPictureSets; ++set) {
        languages.append(QLatin1String(kBakedPictureLanguages[set]));
    }
    return languages;
}

QImage BakedPicture(Picture which, const QString& language)
{
    const std::optional<int> set = SetOf(language);
    if (!set || !Known(which)) return {};
    return NthPicture(*set * kPictureCount + static_cast<int>(which));
}

QImage BakedPicture(Picture which)
{
    if (!Known(which)) return {};
    return NthPicture(SetOf(PictureLanguage()).value_or(0) * kPictureCount +
                      static_cast<int>(which));
}

std::optional<Picture> BakedPictureIn(const QImage& image)
{
    if (image.isNull()) return std::nullopt;
    for (int i = 0; i < kBakedPictureSets * kPictureCount; ++i) {
        const QImage baked = NthPicture(i);
        // Compares addresses, not pixels, so an equal-looking copy with its own memory does not
        // match.
        if (image.constBits() == baked.constBits() && image.size() == baked.size() &&
            image.format() == baked.format()) {
            return static_cast<Picture>(i % kPictureCount);
        }
    }
    return std::nullopt;
}

QImage BakedPictureForScreen(Picture which, const pictures::ScreenScale& scale)
{
    if (scale.Unscaled()) return BakedPicture(which);
    // Drawn on the thread that paints the window, the only one that shows pictures.
    static std::map<std::tuple<QString, int, int, int, int>, QImage> drawn;
    // The language is part of the key, so after a switch of language the old entries are missed
    // and the texts drawn anew.
    const auto key = std::tuple{PictureLanguage(), static_cast<int>(which), scale.percent,
                                scale.phaseX, scale.phaseY};
    auto found = drawn.find(key);
    if (found == drawn.end()) {
        found = drawn.emplace(key, DrawPicture(which, scale)).first;
    }
    return found->second;
}

} // namespace galaxy
