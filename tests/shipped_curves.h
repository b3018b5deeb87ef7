#pragma once
// The observed curves as they ship in assets/galaxies, read from the source tree by the tests
// that check them against their sources (GALAXY_SOURCE_DIR is the project's folder).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "theory/observed_curve.h"

namespace galaxy {

// The curve of assets/galaxies/<file>; a file that does not read fails the test and gives an
// empty curve.
inline ObservedCurve ShippedCurve(const std::string& file)
{
    std::ifstream in(std::string(GALAXY_SOURCE_DIR) + "/assets/galaxies/" + file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto read = ParseObservedCurve(text.str());
    if (const auto* problem = std::get_if<std::string>(&read)) {
        ADD_FAILURE() << file << ": " << *problem;
        return {};
    }
    return std::get<ObservedCurve>(std::move(read));
}

} // namespace galaxy
