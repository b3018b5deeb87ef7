// The record of measurements: the log's capacity and reset, where a measurement lands on the
// rotation chart, and the texts of its table row.

#include <gtest/gtest.h>

#include "measure/force_sum.h"
#include "measure/measurement_format.h"
#include "measure/measurement_log.h"

namespace galaxy {
namespace {

TEST(MeasurementLog, RefusesThe501stAndKeepsTheFirst500)
{
    MeasurementLog log;
    for (int n = 1; n <= kMeasurementCapacity; ++n) log.Append({n * 1e19, 0.0, static_cast<double>(n)});
    EXPECT_TRUE(log.Full());
    EXPECT_THROW(log.Append({7e21, 0.0, 999}), MeasurementLogFull);
    EXPECT_THROW(log.Append({7e21, 0.0, 999}), MeasurementLogFull);  // and every one after it
    EXPECT_EQ(log.count, kMeasurementCapacity);
    ASSERT_EQ(log.Valid().size(), 500u);
    for (int n = 1; n <= kMeasurementCapacity; ++n) {
        ASSERT_EQ(log.Valid()[n - 1].radius, n * 1e19);
        ASSERT_EQ(log.Valid()[n - 1].speed, n);
    }
}

TEST(MeasurementLog, ResetStartsAgainFromEntryOne)
{
    MeasurementLog log;
    log.Append({1e20, 0.0, 50});
    log.Append({2e20, 0.0, 60});
    log.Reset();
    EXPECT_EQ(log.count, 0);
    EXPECT_TRUE(log.Valid().empty());
    log.Append({3e20, 0.0, 70});
    ASSERT_EQ(log.count, 1);
    EXPECT_EQ(log.Valid()[0].radius, 3e20);
    EXPECT_EQ(log.entries[1].speed, 60);  // left over, beyond the count
}

TEST(RotationChart, RadiusAndSpeedMapToTheChartsPixels)
{
    const double kpc = kMetresPerKpc;
    struct Case {
        const char* what;
        double radius, speed;
        int x, y;
    };
    for (const Case c : {
             Case{"40 kpc", 40 * kpc, 0, 346, 255},
             Case{"the view's corner, clipped", ProbeRadiusAt(0, 0), 0, 407, 255},
             Case{"100 km/s", 10 * kpc, 100, 86, 125},
             Case{"half a pixel rounds to even", 2.5 / 2.8e-19, 2.5 / 1.3, 2, 253},
         }) {
        const ChartPoint p = RotationChartPoint(c.radius, c.speed);
        EXPECT_EQ(p.x, c.x) << c.what;
        EXPECT_EQ(p.y, c.y) << c.what;
    }
}

TEST(MeasurementRow, TextsUseTheRowFormats)
{
    const double kpc = kMetresPerKpc;
    struct Case {
        int number;
        double kpcRadius, acceleration, speed;
        const char *n, *distance, *force, *v;
    };
    for (const Case c : {
             Case{1, 5.678, 1.2345e-10, 123.456, "1", "5,68", "1,23E-10", "123,5"},
             Case{12, 12.345, 0.0, 1234.56, "12", "12,30", "0,00E+00", "1235,0"},
             Case{500, 0.0456, 6.02e-9, 45.678, "500", "0,05", "6,02E-09", "45,7"},
         }) {
        const MeasurementRowTexts t =
            RowTexts(c.number, Measurement{c.kpcRadius * kpc, c.acceleration, c.speed}, ',');
        EXPECT_EQ(t.number, c.n);
        EXPECT_EQ(t.distance, c.distance);
        EXPECT_EQ(t.force, c.force);
        EXPECT_EQ(t.speed, c.v);
    }
    EXPECT_EQ(RowTexts(3, Measurement{5.678 * kpc, 1e-10, 45.678}, '.').distance, "5.68");
}

} // namespace
} // namespace galaxy
