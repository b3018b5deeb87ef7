// The pull at a probe and the speed it implies: known answers for a few placed stars, the
// exclusion boundary, symmetry, the density correction, bit-for-bit agreement with a plain loop
// on a generated disc, and the shape of the rotation curve a disc without dark matter gives.

#include "measure/force_sum.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/generation.h"
#include "basics/random_stream.h"

namespace galaxy {
namespace {

constexpr double kRelTolerance = 1e-13;

std::unique_ptr<GalaxyModel> ModelWith(const std::vector<Int3>& stars, double density = 1.3,
                                       double scaleLength = 3.3)
{
    auto m = std::make_unique<GalaxyModel>();
    m->initialDensity = density;
    m->scaleLength = scaleLength;
    std::copy(stars.begin(), stars.end(), m->starTable.begin());
    m->starCount = static_cast<std::int32_t>(stars.size());
    return m;
}

ProbeState ProbeAtPixel(int X, int Y)
{
    return {ProbeXAt(X), ProbeYAt(Y), ProbeRadiusAt(X, Y), X, Y};
}

// The sum exactly as written down: one star after the other, each term rounded on its own.
PlanePull ReferencePull(const GalaxyModel& m, double probeX, double probeY)
{
    double fx = 0;
    double fz = 0;
    for (std::int32_t i = 0; i < m.starCount; ++i) {
        const Int3 s = m.starTable[static_cast<std::size_t>(i)];
        const double dx = s.x * 3.4285185185185183e18 - probeX;
        const double dy = s.y * 3.4285185185185183e18;
        const double dz = s.z * 3.4285185185185183e18 - probeY;
        const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (d <= 1.37008188e19) continue;
        const double tx = dx * 2.0022e26 / (d * d * d);
        const double tz = dz * 2.0022e26 / (d * d * d);
        fx += tx;
        fz += tz;
    }
    return {fx, fz};
}

TEST(ProbePosition, PixelsMapToMetresAroundTheCentrePixel)
{
    const double pixel = 3.4285185185185185e18;
    EXPECT_DOUBLE_EQ(ProbeXAt(400), 100 * pixel);
    EXPECT_DOUBLE_EQ(ProbeYAt(400), -100 * pixel);  // rows grow downwards, z upwards
    EXPECT_DOUBLE_EQ(ProbeRadiusAt(303, 296), 5 * pixel);
    EXPECT_EQ(ProbeRadiusAt(300, 300), 0.0);
    // The corner of the view: about 47 kpc.
    EXPECT_NEAR(ProbeRadiusAt(0, 0) / 3.08577e19, 47.14, 0.01);
}

TEST(ForceSum, OneStarInThePlanePullsWithGMOverDistanceSquared)
{
    // Probe at 100 pixels on +x; one star 20 lattice units farther out, one star on +z.
    const ProbeState probe = ProbeAtPixel(400, 300);
    auto m = ModelWith({{120, 0, 0}});
    const double d = 120 * kLatticeLength - probe.x;
    const double k = DensityCorrection(m->initialDensity, m->scaleLength, probe.radius);
    const Measurement r = MeasureAtProbe(*m, probe);
    EXPECT_NEAR(r.acceleration, k * kStarGM / (d * d), kRelTolerance * r.acceleration);
    EXPECT_DOUBLE_EQ(r.speed, std::sqrt(probe.radius * r.acceleration) / 1000);
    EXPECT_EQ(r.radius, probe.radius);

    // A star beside the probe, at right angles to the radius line, adds nothing radial.
    const double beside = MeasureAtProbe(*ModelWith({{100, 0, 20}}), probe).acceleration;
    EXPECT_LT(beside, 1e-12 * r.acceleration);
}

TEST(ForceSum, ExclusionRadiusLeavesOutStarsAtItAndWithinIt)
{
    // A star at the origin and the probe on -x: dx is the probe distance exactly, and the square
    // root of a rounded square gives the distance back exactly.
    const std::vector<Int3> star{{0, 0, 0}};
    struct Case {
        const char* what;
        double distance;
        bool counts;
    };
    const double beyond = std::nextafter(kExclusionRadius, 1e30);
    for (const Case c : {Case{"on the probe", 0.0, false}, Case{"inside", kExclusionRadius / 2, false},
                         Case{"exactly at", kExclusionRadius, false},
                         Case{"just beyond", beyond, true}}) {
        SCOPED_TRACE(c.what);
        const PlanePull pull = SumPlanePull(star, -c.distance, 0.0);
        if (c.counts) {
            EXPECT_NEAR(pull.fx, kStarGM / (c.distance * c.distance), 1e-13 * pull.fx);
        } else {
            EXPECT_EQ(pull.fx, 0.0);
        }
        EXPECT_EQ(pull.fz, 0.0);
    }
}

TEST(ForceSum, SymmetricStarsCancelAcrossTheRadiusLine)
{
    // Heights +h and -h pull equally within the plane.
    const double px = ProbeXAt(350);
    const PlanePull up = SumPlanePull(std::vector<Int3>{{70, 5, 30}}, px, 0);
    const PlanePull down = SumPlanePull(std::vector<Int3>{{70, -5, 30}}, px, 0);
    EXPECT_EQ(up.fx, down.fx);
    EXPECT_EQ(up.fz, down.fz);

    // Mirrored across the x axis (probe on it): no tangential part at all.
    const PlanePull axis = SumPlanePull(std::vector<Int3>{{70, 5, 30}, {70, 5, -30}}, px, 0);
    EXPECT_EQ(axis.fz, 0.0);
    EXPECT_GT(axis.fx, 0.0);

    // Mirrored across the diagonal (probe on it): the pull points along the diagonal exactly.
    const ProbeState diagonal = ProbeAtPixel(400, 200);
    ASSERT_EQ(diagonal.x, diagonal.y);
    const PlanePull d = SumPlanePull(std::vector<Int3>{{20, 0, 150}, {150, 0, 20}}, diagonal.x,
                                     diagonal.y);
    EXPECT_EQ(d.fx, d.fz);
}

TEST(ForceSum, AnOutwardPullCountsAsMuchAsAnInwardOne)
{
    const ProbeState probe = ProbeAtPixel(400, 300);
    const double inward = MeasureAtProbe(*ModelWith({{80, 0, 0}}), probe).acceleration;
    const double outward = MeasureAtProbe(*ModelWith({{120, 0, 0}}), probe).acceleration;
    EXPECT_GT(inward, 0.0);
    EXPECT_GT(outward, 0.0);
    EXPECT_NEAR(inward, outward, 1e-12 * inward);
}

TEST(ForceSum, WithoutStarsEveryProbeButTheCentreMeasuresZero)
{
    auto empty = ModelWith({});
    for (const auto& [X, Y] : {std::pair{301, 300}, std::pair{0, 0}, std::pair{599, 600},
                               std::pair{300, 299}}) {
        const Measurement r = MeasureAtProbe(*empty, ProbeAtPixel(X, Y));
        EXPECT_EQ(r.acceleration, 0.0) << X << "," << Y;
        EXPECT_EQ(r.speed, 0.0);
    }
}

TEST(ForceSum, TheCentreHasNoDirectionAndIsRefused)
{
    auto m = ModelWith({{50, 0, 0}});
    EXPECT_THROW(MeasureAtProbe(*m, ProbeAtPixel(300, 300)), ProbeAtCentre);
    EXPECT_NO_THROW(MeasureAtProbe(*m, ProbeAtPixel(300, 301)));
}

TEST(ForceSum, AStarCountBeyondTheTableIsARangeError)
{
    auto m = ModelWith({});
    for (const std::int32_t count : {-1, kStarCapacity + 1}) {
        m->starCount = count;
        EXPECT_THROW(MeasureAtProbe(*m, ProbeAtPixel(350, 300)), RangeError) << count;
    }
}

TEST(DensityCorrection, IsOnePlusAWeightedFillingProbability)
{
    const double peak = 0.35 * 2.0 * (1.16 / 1.37);
    struct Case {
        double density, scaleLength, radius, expected;
    };
    for (const Case c : {Case{0.0, 3.3, 1e20, 1.0}, Case{2.0, 3.3, 0.0, 1 + peak},
                         Case{2.0, 2.0, 18 * kLatticeLength, 1 + peak / std::exp(1.0)},
                         Case{2.0, 1.0, 1e30, 1.0}}) {
        EXPECT_NEAR(DensityCorrection(c.density, c.scaleLength, c.radius), c.expected, 1e-15)
            << c.density << " " << c.scaleLength << " " << c.radius;
    }
}

class GeneratedDisc : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        disc_ = new GalaxyModel();
        SetInitialDensityFromPosition(*disc_, 130);
        SetScaleLengthFromPosition(*disc_, 330);
        RandomStream rng(20261215);
        GenerateGalaxy(*disc_, rng);
    }
    static void TearDownTestSuite()
    {
        delete disc_;
        disc_ = nullptr;
    }
    static GalaxyModel* disc_;
};
GalaxyModel* GeneratedDisc::disc_ = nullptr;

// The sum of this processor and the plain loop that other processors build, against the
// reference loop.
TEST_F(GeneratedDisc, SumIsBitForBitThePlainInOrderLoop)
{
    const std::span<const Int3> stars(disc_->starTable.data(),
                                      static_cast<std::size_t>(disc_->starCount));
    for (const auto& [X, Y] : {std::pair{301, 300}, std::pair{345, 300}, std::pair{150, 420},
                               std::pair{599, 0}, std::pair{310, 311}}) {
        const ProbeState p = ProbeAtPixel(X, Y);
        const PlanePull reference = ReferencePull(*disc_, p.x, p.y);
        for (const PlanePull& sum : {SumPlanePull(stars, p.x, p.y), SumPlanePullPlain(stars, p.x, p.y)}) {
            EXPECT_EQ(sum.fx, reference.fx) << X << "," << Y;
            EXPECT_EQ(sum.fz, reference.fz) << X << "," << Y;
        }
    }
}

TEST_F(GeneratedDisc, SpeedsPeakInsideAndFallOffOutsideAsWithoutDarkMatter)
{
    // Radii 5, 10, 20 and 30 kpc at 9.0003 pixels per kpc, along +x and along -z.
    for (const int sign : {1, -1}) {
        std::vector<double> speeds;
        for (const int kpc : {5, 10, 20, 30}) {
            const int offset = static_cast<int>(std::lround(kpc * 9.0003));
            const ProbeState p = sign > 0 ? ProbeAtPixel(300 + offset, 300) : ProbeAtPixel(300, 300 + offset);
            const Measurement r = MeasureAtProbe(*disc_, p);
            ASSERT_TRUE(std::isfinite(r.speed));
            EXPECT_GT(r.speed, 0.0);
            speeds.push_back(r.speed);
        }
        // The start disc (3.3 kpc) peaks near 2.2 scale lengths, about 7 kpc.
        EXPECT_GT(speeds[1], speeds[2]);
        EXPECT_GT(speeds[2], speeds[3]);
        // Well beyond the disc a point mass would fall as 1/sqrt(R); the disc's edge lies at 30.
        EXPECT_LT(speeds[3], speeds[1]);
        EXPECT_GT(speeds[1], 40.0);
        EXPECT_LT(speeds[1], 200.0);
    }
}

} // namespace
} // namespace galaxy
