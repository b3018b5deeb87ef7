#include "basics/shown_text.h"

#include <atomic>
#include <cstddef>

namespace galaxy {

namespace {

// Set once at start, read from every thread that makes a text (the recovery scan, the fit).
std::atomic<ShownTextLookup> gLookup{nullptr};
std::atomic<char> gDecimalSeparator{','};

} // namespace

void InstallShownTextLookup(ShownTextLookup lookup, char decimalSeparator)
{
    gLookup.store(lookup);
    gDecimalSeparator.store(decimalSeparator);
}

std::string ShownText(const char* context, const char* germanText)
{
    const ShownTextLookup lookup = gLookup.load();
    return lookup ? lookup(context, germanText) : std::string(germanText);
}

std::string ShownTextArg(std::string_view pattern, const std::vector<std::string>& values)
{
    std::string out;
    out.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            const auto index = static_cast<std::size_t>(next - '1');
            if (next >= '1' && next <= '9' && index < values.size()) {
                out += values[index];
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

char ShownDecimalSeparator() { return gDecimalSeparator.load(); }

} // namespace galaxy
