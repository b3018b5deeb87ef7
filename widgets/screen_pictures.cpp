#include "widgets/screen_pictures.h"

namespace galaxy {
namespace {

TScreenPictureSource pictureSource = nullptr;

} // namespace

void SetScreenPictureSource(TScreenPictureSource source) { pictureSource = source; }
TScreenPictureSource ScreenPictureSource() { return pictureSource; }

} // namespace galaxy
