#pragma once
// The pull of the model stars on a probe of unit mass in the disc's mid-plane, and the circular
// speed it implies.
//
// Frame: the star table's lattice coordinates (x, y, z), x and z in the disc plane, y the height.
// A pixel (X, Y) of the face-on view lies over the mid-plane point (X - 300, 300 - Y) in lattice
// units, so the probe's first coordinate pairs with star x, its second with star z, and its
// height is 0. Everything inside is SI: metres, m/s^2; speeds leave in km/s.
//
// The sum is Newton's, star by star in table order, each term rounded to a double before it is
// added, so that the result is one well-defined number for a given disc and probe (a test holds
// it bit for bit against a plain loop).

#include <cstdint>
#include <span>

#include "basics/physics.h"
#include "model/galaxy_model.h"
#include "basics/run_error.h"
#include "basics/shown_text.h"
#include "measure/measurement_log.h"

namespace galaxy {

// 0.444 kpc, just under 4 lattice units: a star this close to the probe or closer is left out,
// so that the few nearest point masses cannot dominate the smooth disc's pull.
inline constexpr double kExclusionRadius = 1.37008188e19;
// Weight of the density correction.
inline constexpr double kCorrectionCoefficient = 0.35;
// Turns Sigma0 into the peak filling probability of a lattice cell.
inline constexpr double kDensityRatio = kPeakProbabilityFactor / kPeakProbabilityDivisor;
// Pixel of the disc centre in the face-on view.
inline constexpr int kProbeCentrePixel = 300;

// The probe of the last press. x pairs with star x, y with star z; all in metres.
struct ProbeState {
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
    std::int32_t pixelX = 0;    // the press on the face-on view
    std::int32_t pixelY = 0;
};

// The press at the disc centre has no direction to the centre and so no radial pull.
class ProbeAtCentre : public RunError {
public:
    ProbeAtCentre()
        : RunError(ShownText("ForceSum",
                             "Im Mittelpunkt der Galaxie gibt es keine Richtung zum Zentrum, daher "
                             "lässt sich dort keine Umlaufgeschwindigkeit berechnen. Bitte klicken "
                             "Sie neben den Mittelpunkt."))
    {
    }
};

// Pixel (X, Y) of the 600 x 601 face-on view to the probe: distance from the centre pixel times
// the pixel length, and the two plane coordinates. Presses come from 0..599 x 0..600, but a
// drag may end anywhere, so every int is accepted: the plane coordinates are exact for any X, Y
// whose distance from the centre pixel fits an int (else IntegerOverflow), and the radius for
// any pixel whose squared distance does (about 46,000 pixels from the centre; beyond it
// IntegerOverflow).
double ProbeRadiusAt(int X, int Y);
double ProbeXAt(int X);
double ProbeYAt(int Y);

// The in-plane pull per kilogram of probe at (probeX, 0, probeY), in m/s^2: the sum over the
// stars farther than kExclusionRadius of GM (S - Q) / d^3, its x and z parts. Each term points
// from the probe to its star. No stars: (0, 0). Any stars; probeX and probeY finite (metres),
// else ValueOutOfRange before the sum.
struct PlanePull {
    double fx = 0.0;
    double fz = 0.0;
};
PlanePull SumPlanePull(std::span<const Int3> stars, double probeX, double probeY);
// The same sum as a plain loop that every processor builds: SumPlanePull is this where SSE2 is
// missing (ARM, for one), and both give the same bits. Same contract.
PlanePull SumPlanePullPlain(std::span<const Int3> stars, double probeX, double probeY);

// K = 1 + 0.35 * Sigma0 * (1.16 / 1.37) * exp(-(R / L) / (9 a)): one plus 0.35 times the filling
// probability of a mid-plane cell at the probe's radius, the factor by which the coarse lattice
// falls short of the smooth disc's mass near the plane. Sigma0 in kg/m^2, a in kpc, R in m.
// Sigma0 finite and at least 0, a finite and above 0, R finite and at least 0; else
// ValueOutOfRange.
double DensityCorrection(double initialDensity, double scaleLength, double radius);

// The speed in km/s of a circular orbit at `radius` (m) whose centripetal acceleration is
// `acceleration` (m/s^2): sqrt(R g) / 1000. The one formula of every recorded speed, so that a
// session's speeds can be checked against it bit for bit.
double MeasuredSpeed(double radius, double acceleration);

// The whole measurement at the probe, recorded at the probe's pixel: the pull of stars
// 1..starCount, its part along the line to the centre taken positive, times the density
// correction from the model's *current* InitialDensity and ScaleLength, and v = sqrt(R g) / 1000.
// Throws ProbeAtCentre for a probe at (0, 0), RangeError for a starCount outside the star table,
// and InvalidFloatOperation should any result not be a finite number.
// Ranges (ValueOutOfRange; nothing changes either way): probe.x and probe.y finite, probe.radius
// finite and at least 0; the model's InitialDensity finite and at least 0, its ScaleLength
// finite and above 0.
Measurement MeasureAtProbe(const GalaxyModel& m, const ProbeState& probe);

} // namespace galaxy
