#pragma once

#include "engine/core/vec2.h"

#include <cmath>
#include <string>

/// Vector arithmetic as free functions. y points down, so a positive angle turns clockwise on the screen.
namespace dz::vector_ops {

/// "(1,2.5)", with up to 14 significant digits.
std::string str(Vec2 v);

constexpr Vec2 mul(double s, Vec2 v) {
    return v * s;
}
constexpr Vec2 div(double s, Vec2 v) {
    return v / s;
}
constexpr Vec2 add(Vec2 a, Vec2 b) {
    return a + b;
}
constexpr Vec2 sub(Vec2 a, Vec2 b) {
    return a - b;
}
constexpr Vec2 permul(Vec2 a, Vec2 b) {
    return a * b;
}
constexpr double dot(Vec2 a, Vec2 b) {
    return a.dot(b);
}
constexpr double det(Vec2 a, Vec2 b) {
    return a.cross(b);
}
constexpr double cross(Vec2 a, Vec2 b) {
    return a.cross(b);
}

constexpr bool eq(Vec2 a, Vec2 b) {
    return a == b;
}
/// By x, then by y.
constexpr bool lt(Vec2 a, Vec2 b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}
/// In both components.
constexpr bool le(Vec2 a, Vec2 b) {
    return a.x <= b.x && a.y <= b.y;
}

constexpr double len2(Vec2 v) {
    return v.lengthSquared();
}
inline double len(Vec2 v) {
    return v.length();
}
inline double dist(Vec2 a, Vec2 b) {
    return a.distanceTo(b);
}

struct Normalized {
    Vec2 direction;
    double length = 0;
};

/// The zero vector stays as it is.
inline Vec2 normalize(Vec2 v) {
    return v.normalized();
}
inline Normalized normalize2(Vec2 v) {
    const double length = v.length();
    return {length == 0 ? v : v / length, length};
}

inline Vec2 rotate(double radians, Vec2 v) {
    return v * std::cos(radians) + v.perpendicular() * std::sin(radians);
}
constexpr Vec2 perpendicular(Vec2 v) {
    return v.perpendicular();
}
constexpr Vec2 project(Vec2 v, Vec2 onto) {
    return onto * (v.dot(onto) / onto.lengthSquared());
}
/// About the line through the origin along `axis`.
constexpr Vec2 mirror(Vec2 v, Vec2 axis) {
    return project(v, axis) * 2 - v;
}
/// `t` is not clamped.
constexpr Vec2 lerp(double t, Vec2 a, Vec2 b) {
    return dz::lerp(a, b, t);
}

/// Degrees: the rotation that points an object's x axis along `v`.
inline double angle(Vec2 v) {
    return v.angleDegrees();
}
inline double angle_rad(Vec2 v) {
    return std::atan2(v.y, v.x);
}
/// The signed turn from `a` to `b`.
inline double angle_between_rad(Vec2 a, Vec2 b) {
    return std::atan2(a.cross(b), a.dot(b));
}
inline double angle_between(Vec2 a, Vec2 b) {
    return toDegrees(angle_between_rad(a, b));
}

}  // namespace dz::vector_ops
