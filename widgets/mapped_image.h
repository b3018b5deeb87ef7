#pragma once
// Large pictures straight from the system's zero pages. Pages of a fresh anonymous mapping read
// as zero and cost memory only once written; on a virtual machine each first write of a page
// costs a fault of several microseconds, so a picture that is about to be written all over is
// better mapped in one go ("populated") than faulted in a page at a time.

#include <QImage>

namespace galaxy {

// A width × height image of a 32-bit format with every byte zero: transparent in
// Format_ARGB32_Premultiplied, black in Format_RGB32. Pictures of at least 256 KB get a mapping
// of their own, released with the last image that shares it, populated at once when `populate`
// is set; smaller ones come from the heap. Negative sizes count as 0.
QImage ZeroImage(int width, int height, QImage::Format format, bool populate);

} // namespace galaxy
