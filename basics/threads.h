#pragma once
// Whether this build can start threads of its own. A WebAssembly build without shared memory
// (the browser edition's Qt has no threads) cannot: there the work that runs on a second thread
// elsewhere is done in place, on the one thread there is.

namespace galaxy {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kSecondThreadsAvailable = false;
#else
inline constexpr bool kSecondThreadsAvailable = true;
#endif

} // namespace galaxy
