#include "platform/bitmap.h"

#include <algorithm>

namespace galaxy {
namespace {

QImage WhiteImage(int width, int height)
{
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(ToQRgb(clWhite));
    return image;
}

} // namespace

TBitmap::TBitmap(int width, int height) : image_(WhiteImage(width, height)) {}

void TBitmap::SetSize(int width, int height)
{
    if (width == Width() && height == Height()) {
        return;
    }
    QImage resized = WhiteImage(width, height);
    TCanvas copier(&resized);
    copier.Draw(0, 0, image_);
    image_ = std::move(resized);
}

void TBitmap::Assign(const QImage& image)
{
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
