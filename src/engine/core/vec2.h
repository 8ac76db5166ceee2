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
/// Exact at every quarter turn, within a few parts in 10^16 elsewhere, and quicker than the library's pair.
SinCos sinCosDegrees(double degrees);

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
