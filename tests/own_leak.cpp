// A program with a leak of its own: the sanitizer build must still report it, whatever leaks in
// system libraries its suppressions hide.

#include <cstdlib>

namespace {
void* volatile lost = nullptr;
} // namespace

int main()
{
    lost = std::malloc(4096);
    lost = nullptr;
    return 0;
}
