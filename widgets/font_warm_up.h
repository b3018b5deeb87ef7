#pragma once
// Loading the system's font configuration (its files and caches, a few milliseconds) is the
// first thing any text in the window waits for. The program starts it on a thread of its own
// at the very start, while Qt is still starting on the main thread; Qt then finds it loaded.

#include <thread>

namespace galaxy {

class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    // Waits for the thread.
    ~FontConfigurationWarmUp();

    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;

private:
    std::thread thread_;
};

} // namespace galaxy
