#pragma once
// Checks that only a programming mistake can fail: a caller inside the program passing what no
// control, press or file can produce (a digit count, a loop's index, an argument the caller has
// already checked). Unlike the entry checks of run_error.h they show the user no message: a
// failed one writes the condition and its place to stderr and aborts, so that a test reaching it
// fails at once, wherever it runs. They are compiled into every build of this project, the test
// builds included; a packager may define GALAXY_NO_ASSERTIONS to leave them out.

namespace galaxy {

[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);

} // namespace galaxy

#if defined(GALAXY_NO_ASSERTIONS)
#define GALAXY_ASSERT(condition) static_cast<void>(0)
#else
#define GALAXY_ASSERT(condition)                                                               \
    ((condition) ? static_cast<void>(0)                                                        \
                 : ::galaxy::AssertionFailed(#condition, __FILE__, __LINE__))
#endif
