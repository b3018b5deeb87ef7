#include "basics/checked_int.h"

namespace galaxy {

// Out of line so that the hot callers keep only a test and a cold call.
void ThrowIntegerOverflow() { throw IntegerOverflow(); }

} // namespace galaxy
