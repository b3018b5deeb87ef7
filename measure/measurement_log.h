#pragma once
// The record of the measurements taken since the last reset: probe radius, acceleration,
// rotation speed and pixel of each, numbered from 1, exactly as the table shows them. Whatever
// exports, saves or refits the measurements reads them here, never from the table.
//
// Capacity: kMeasurementCapacity entries. Append() refuses a measurement beyond the last one
// with MeasurementLogFull and leaves count at kMeasurementCapacity, so that no reader ever goes
// past the last entry. Reset() sets count to 0 and leaves the entries to be overwritten.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "basics/run_error.h"
#include "basics/shown_text.h"

namespace galaxy {

inline constexpr std::int32_t kMeasurementCapacity = 500;

// One measurement, as the log, the table, the charts, the session file, the CSV and the fits
// all take it.
struct Measurement {
    double radius = 0.0;        // m, the probe's distance from the centre
    double acceleration = 0.0;  // m/s², the corrected inward pull on a probe of 1 kg (the
                                // table's force, N); always >= 0
    double speed = 0.0;         // km/s
    std::int32_t pixelX = 0;    // the press on the face-on view it was taken at
    std::int32_t pixelY = 0;
    friend bool operator==(const Measurement&, const Measurement&) = default;
};

// What a user who keeps clicking eventually meets; the log stays as it was.
class MeasurementLogFull : public RunError {
public:
    MeasurementLogFull()
        : RunError(ShownText("MeasurementLog",
                             "Es können höchstens 500 Messpunkte aufgenommen werden. Diese Messung "
                             "wurde nicht mehr eingetragen. Mit \"Mess- punkte und Tabelle "
                             "löschen\" beginnen Sie eine neue Messreihe."))
    {
    }
};

struct MeasurementLog {
    std::int32_t count = 0;  // valid entries, 0..kMeasurementCapacity
    std::array<Measurement, kMeasurementCapacity> entries{};  // entry n at index n - 1

    bool Full() const { return count >= kMeasurementCapacity; }

    // Stores the entry as number count + 1. Throws MeasurementLogFull when full.
    void Append(const Measurement& entry)
    {
        if (Full()) {
            throw MeasurementLogFull();
        }
        entries[static_cast<std::size_t>(count)] = entry;
        ++count;
    }

    void Reset() { count = 0; }

    // Two logs are equal when their valid entries are; what lies above the count is left over.
    friend bool operator==(const MeasurementLog& a, const MeasurementLog& b)
    {
        return std::equal(a.Valid().begin(), a.Valid().end(), b.Valid().begin(), b.Valid().end());
    }

    // Entries 1..count.
    std::span<const Measurement> Valid() const
    {
        return {entries.data(), static_cast<std::size_t>(count)};
    }
};

} // namespace galaxy
