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

double sineNearZero(double x) {
    const double z = x * x;
    return x + x * z * (S1 + z * (S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)))));
}

double cosineNearZero(double x) {
    const double z = x * x;
    return 1 - (0.5 * z - z * z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6))))));
}

}  // namespace

SinCos sinCosDegrees(double degrees) {
    if (!(std::abs(degrees) < MAX_QUARTERS_TAKEN_OFF * 90)) {
        return {std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    }
    // The nearest number of quarter turns, and what is left, both exact.
    const auto quarters = static_cast<long long>(degrees / 90 + (degrees > 0 ? 0.5 : -0.5));
    const double x = toRadians(degrees - 90 * static_cast<double>(quarters));
    const double sin = sineNearZero(x), cos = cosineNearZero(x);
    switch (quarters & 3) {
        case 0: return {sin, cos};
        case 1: return {cos, -sin};
        case 2: return {-sin, -cos};
        default: return {-cos, sin};
    }
}

}  // namespace dz
