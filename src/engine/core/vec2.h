#pragma once

#include <cmath>

namespace dz {

inline constexpr double PI = 3.14159265358979323846;

constexpr double toRadians(double degrees) {
    return degrees * (PI / 180);
}
constexpr double toDegrees(double radians) {
    return radians * (180 / PI);
}

struct SinCos {
    double sin, cos;
};
namespace detail {

/// Below this many quarter turns, taking them off an angle is exact.
constexpr double MAX_QUARTERS_TAKEN_OFF = 0x1p46;

// Polynomials for the sine and cosine on [-pi/4, pi/4], good to well under an ulp.
constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03, S3 = -1.98412698298579493134e-04,
                 S4 = 2.75573137070700676789e-06, S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03, C3 = 2.48015872894767294178e-05,
                 C4 = -2.75573143513906633035e-07, C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;

// In pairs rather than one term after another, so that a turn waits less for its sine.
inline double sineNearZero(double x) {
    const double z = x * x, z2 = z * z, z4 = z2 * z2;
    return x + x * z * ((S1 + z * S2) + z2 * (S3 + z * S4) + z4 * (S5 + z * S6));
}

inline double cosineNearZero(double x) {
    const double z = x * x, z2 = z * z, z4 = z2 * z2;
    return 1 - (0.5 * z - z2 * ((C1 + z * C2) + z2 * (C3 + z * C4) + z4 * (C5 + z * C6)));
}

/// For angles too large to take the quarter turns off exactly.
SinCos farSinCosDegrees(double degrees);

}  // namespace detail

/// Exact at every quarter turn, within a few parts in 10^16 elsewhere, and quicker than the library's pair. Inline, so
/// that the pair stays in registers on its way into a transform.
inline SinCos sinCosDegrees(double degrees) {
    if (!(std::abs(degrees) < detail::MAX_QUARTERS_TAKEN_OFF * 90)) {
        return detail::farSinCosDegrees(degrees);
    }
    // About the nearest number of quarter turns, and what is left, which is exact.
    const auto quarters = static_cast<long long>(degrees * (1.0 / 90) + (degrees > 0 ? 0.5 : -0.5));
    const double x = toRadians(degrees - 90 * static_cast<double>(quarters));
    // Each further quarter turn swaps the two and changes a sign, which is looked up rather than branched on, as the
    // quarters of a crowd of turning things come at random.
    const double both[] = {detail::sineNearZero(x), detail::cosineNearZero(x)};
    constexpr double SIGNS[] = {1, -1};
    const auto quarter = static_cast<unsigned>(quarters & 3), next = quarter + 1;
    return {both[quarter & 1] * SIGNS[quarter >> 1], both[next & 1] * SIGNS[(next >> 1) & 1]};
}

/// A point, offset or size in content units. y points down, so positive angles turn clockwise.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator*(double k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(double k) const { return {x / k, y / k}; }
    /// Component by component.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator/(Vec2 v) const { return {x / v.x, y / v.y}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(double k) { return *this = *this * k; }
    constexpr Vec2& operator/=(double k) { return *this = *this / k; }

    constexpr double dot(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr double cross(Vec2 v) const { return x * v.y - y * v.x; }
    constexpr double lengthSquared() const { return dot(*this); }
    double length() const { return std::sqrt(lengthSquared()); }
    double distanceTo(Vec2 v) const { return (v - *this).length(); }
    /// A point is not near itself, though it is near an equal one.
    bool isNearby(double radius, const Vec2& v) const { return this != &v && distanceTo(v) < radius; }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    /// The zero vector stays as it is.
    Vec2 normalized() const {
        const double l = length();
        return l > 0 ? *this / l : *this;
    }
    /// A quarter turn clockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    Vec2 rotatedDegrees(double degrees) const {
        const auto [s, c] = sinCosDegrees(degrees);
        return {c * x - s * y, s * x + c * y};
    }
    double angleDegrees() const { return toDegrees(std::atan2(y, x)); }
    /// The angle of its slope, in radians: opposite vectors have the same.
    double ang() const { return std::atan(y / x); }
};

constexpr Vec2 operator*(double k, Vec2 v) {
    return v * k;
}
constexpr Vec2 lerp(Vec2 a, Vec2 b, double t) {
    return a + (b - a) * t;
}

}  // namespace dz
