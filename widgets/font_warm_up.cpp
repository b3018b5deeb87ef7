#include "widgets/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace galaxy {

// FcInit loads the configuration once per process and is safe to call from any thread; Qt's
// own call then returns at once. A failure here only means Qt will try again itself.
FontConfigurationWarmUp::FontConfigurationWarmUp() : thread_([] { FcInit(); }) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace galaxy
