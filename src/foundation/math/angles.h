#pragma once

#include <array>
#include <optional>

#include "engine/core/vec2.h"

// Angles are in degrees, and positive ones turn clockwise on the screen.
namespace dz {

/// The direction from one point to another, in -180..180.
double angleOf(Vec2 from, Vec2 to);
/// The turn at `vertex` from the direction of `c` to that of `b`, in -180..180.
double angleOf(Vec2 vertex, Vec2 b, Vec2 c);
/// The direction from `b` to `a`; empty when they coincide.
std::optional<double> getAngle(Vec2 a, Vec2 b);
/// The direction from `a` to `b`, measured from straight up.
double angleBetween(Vec2 a, Vec2 b);

/// The opening at `vertex` between `b` and `c`, in 0..180; not a number when either lies on the vertex.
double angleAt(Vec2 vertex, Vec2 b, Vec2 c);
/// The opening between the vectors p1 to p2 and p3 to p4, in 0..180; 0 when either has no length.
double angleAtVectors(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
/// Whether `point` lies in the opening at `vertex` between `b` and `c`, to the nearest degree.
bool isPointInAngle(Vec2 vertex, Vec2 b, Vec2 c, Vec2 point);

/// The same direction, in -180..180.
double angleTranslate(double degrees);
/// `a - b`, less or plus one turn where that is shorter.
double smallestAngleDiff(double a, double b);

/// A vector of that length, with the angle counted anticlockwise: 90 points up the screen.
Vec2 forcesByAngle(double magnitude, double degrees);

enum class Rounding { None, ToWhole };

Vec2 rotateAboutPoint(Vec2 point, Vec2 center, double degrees, Rounding rounding = Rounding::None);
/// Turns an offset about the origin and then adds it to `center`.
Vec2 myRotateAboutPoint(Vec2 offset, Vec2 center, double degrees, Rounding rounding = Rounding::None);
/// The corners of a turned rectangle, clockwise from its top left, measured from `origin`.
std::array<Vec2, 4> applyRectangleShape(Vec2 center, Vec2 size, double degrees, Vec2 origin = {});

}  // namespace dz
