#include "widgets/bitmap.h"

#include <algorithm>

#include "widgets/mapped_image.h"

namespace galaxy {
namespace {

// Every page of a white picture is written at once by the fill.
QImage WhiteImage(int width, int height)
{
    QImage image = ZeroImage(width, height, QImage::Format_RGB32, true);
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
        canvas_.SurfaceReplaced();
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
    TCanvas copier(&resized, TCanvas::Recording::Never);
    copier.Draw(0, 0, image_);
    image_ = std::move(resized);
    canvas_.SurfaceReplaced();
}

void TBitmap::Assign(const QImage& image)
{
    width_ = image.width();
    height_ = image.height();
    white_ = false;
    // Already in the bitmap's format: shared, and copied only once either side is written to.
    canvas_.SurfaceReplaced();
    if (image.format() == QImage::Format_RGB32) {
        image_ = image;
        return;
    }
    QImage copy = WhiteImage(image.width(), image.height());
    TCanvas copier(&copy, TCanvas::Recording::Never);
    copier.Draw(0, 0, image);
    image_ = std::move(copy);
}

} // namespace galaxy
