#include "widgets/font_warm_up.h"

// Only where Qt finds its fonts through fontconfig (Linux and the other Unix desktops); elsewhere
// there is nothing to warm up.
#if defined(GALAXY_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace galaxy {

// FcInit loads the configuration once per process and is safe to call from any thread; Qt's
// own call then returns at once. A failure here only means Qt will try again itself.
#if defined(GALAXY_HAVE_FONTCONFIG)
FontConfigurationWarmUp::FontConfigurationWarmUp() : thread_([] { FcInit(); }) {}
#else
FontConfigurationWarmUp::FontConfigurationWarmUp() = default;
#endif

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    if (thread_.joinable()) {
        thread_.join();
    }
}

} // namespace galaxy
