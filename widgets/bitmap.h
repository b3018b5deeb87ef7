#pragma once
// TBitmap: an off-screen picture in the screen's colour format (QImage::Format_RGB32) with its
// own canvas. A new bitmap, and any area a resize adds, is white. A bitmap that is all white
// because nothing was drawn on it since it was made or resized holds no pixels yet: they are
// made when its canvas or image is first asked for, so a bitmap that is made at start-up and
// used later costs nothing until then.

#include <QImage>

#include "widgets/canvas.h"

namespace galaxy {

class TBitmap {
public:
    // A width × height white bitmap (0 × 0 by default). Negative sizes count as 0.
    explicit TBitmap(int width = 0, int height = 0);
    TBitmap(const TBitmap&) = delete; // the canvas points at this bitmap's own image
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Changes the size; the pixels that still fit keep their place (top-left anchored), new
    // ones are white. The canvas keeps its pen, brush, font and pen position.
    void SetSize(int width, int height);

    // Replaces size and content by a copy of the image, converted to Format_RGB32 (transparent
    // pixels become black).
    void Assign(const QImage& image);

    TCanvas& Canvas()
    {
        MakePixels();
        return canvas_;
    }
    const TCanvas& Canvas() const
    {
        MakePixels();
        return canvas_;
    }
    const QImage& Image() const
    {
        MakePixels();
        return image_;
    }

private:
    void MakePixels() const;

    int width_ = 0;
    int height_ = 0;
    mutable bool white_ = true;  // all white, and image_ not made yet
    mutable QImage image_;
    mutable TCanvas canvas_{&image_};
};

} // namespace galaxy
