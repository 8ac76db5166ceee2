#include "engine/core/vec2.h"

namespace dz {
namespace {

/// Below this many quarter turns, taking them off an angle is exact.
constexpr double MAX_QUARTERS_TAKEN_OFF = 0x1p46;

// Polynomials for the sine and cosine on [-pi/4, pi/4], good to well under an ulp.
constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03, S3 = -1.98412698298579493134e-04,
                 S4 = 2.75573137070700676789e-06, S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03, C3 = 2.48015872894767294178e-05,
                 C4 = -2.75573143513906633035e-07, C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;

// In pairs rather than one term after another, so that a turn waits less for its sine.
double sineNearZero(double x) {
    const double z = x * x, z2 = z * z, z4 = z2 * z2;
    return x + x * z * ((S1 + z * S2) + z2 * (S3 + z * S4) + z4 * (S5 + z * S6));
}

double cosineNearZero(double x) {
    const double z = x * x, z2 = z * z, z4 = z2 * z2;
    return 1 - (0.5 * z - z2 * ((C1 + z * C2) + z2 * (C3 + z * C4) + z4 * (C5 + z * C6)));
}

}  // namespace

SinCos sinCosDegrees(double degrees) {
    if (!(std::abs(degrees) < MAX_QUARTERS_TAKEN_OFF * 90)) {
        return {std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    }
    // About the nearest number of quarter turns, and what is left, which is exact.
    const auto quarters = static_cast<long long>(degrees * (1.0 / 90) + (degrees > 0 ? 0.5 : -0.5));
    const double x = toRadians(degrees - 90 * static_cast<double>(quarters));
    // Each further quarter turn swaps the two and changes a sign, which is looked up rather than branched on, as the
    // quarters of a crowd of turning things come at random.
    const double both[] = {sineNearZero(x), cosineNearZero(x)};
    constexpr double SIGNS[] = {1, -1};
    const auto quarter = static_cast<unsigned>(quarters & 3), next = quarter + 1;
    return {both[quarter & 1] * SIGNS[quarter >> 1], both[next & 1] * SIGNS[(next >> 1) & 1]};
}

}  // namespace dz
