/*
 * Measures and applies angles in degrees. Signed turns come from the directions of vectors and are
 * folded back by foldOnce, while openings without a sign come from the dot product in
 * angleAtVectors. The functions that rotate about a centre all end in myRotateAboutPoint.
 */
#include "foundation/math/angles.h"

#include <limits>

#include "foundation/math/numbers.h"

namespace dz {
namespace {

// Takes off or adds a single turn, so the input must lie in -540..540. Directions of 170 and -170
// differ by 340, which folds to -20.
double foldOnce(double degrees) {
    if (degrees > 180) return degrees - 360;
    return degrees < -180 ? degrees + 360 : degrees;
}

}  // namespace

double angleOf(Vec2 from, Vec2 to) {
    return (to - from).angleDegrees();
}

double angleOf(Vec2 vertex, Vec2 b, Vec2 c) {
    return smallestAngleDiff(angleOf(vertex, b), angleOf(vertex, c));
}

std::optional<double> getAngle(Vec2 a, Vec2 b) {
    if (a == b) return std::nullopt;
    return angleOf(b, a);
}

double angleBetween(Vec2 a, Vec2 b) {
    const double slopeAngle = toDegrees(std::atan((b.y - a.y) / (b.x - a.x)));
    return a.x < b.x ? slopeAngle + 90 : slopeAngle - 90;
}

double angleAt(Vec2 vertex, Vec2 b, Vec2 c) {
    if (b == vertex || c == vertex) return std::numeric_limits<double>::quiet_NaN();
    return angleAtVectors(vertex, b, vertex, c);
}

double angleAtVectors(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const Vec2 first = p2 - p1, second = p4 - p3;
    const double lengths = first.length() * second.length();
    // Rounding can push the quotient slightly past 1, where acos gives no number; the clamp
    // prevents that.
    return lengths == 0 ? 0 : toDegrees(std::acos(clamp(first.dot(second) / lengths, -1, 1)));
}

bool isPointInAngle(Vec2 vertex, Vec2 b, Vec2 c, Vec2 point) {
    // The two partial openings add up to the whole only for a point between the sides: 30 + 60
    // against 90 passes, 20 + 110 does not. A point on the vertex gives NaN, and so false.
    return roundHalfUp(angleAt(vertex, b, c)) >= roundHalfUp(angleAt(vertex, b, point) + angleAt(vertex, c, point));
}

double angleTranslate(double degrees) {
    // fmod leaves less than one turn either way, which foldOnce can handle: 550 becomes 190, then
    // -170.
    return foldOnce(std::fmod(degrees, 360));
}

double smallestAngleDiff(double a, double b) {
    return foldOnce(a - b);
}

Vec2 forcesByAngle(double magnitude, double degrees) {
    return Vec2{magnitude, 0}.rotatedDegrees(-degrees);
}

Vec2 rotateAboutPoint(Vec2 point, Vec2 center, double degrees, Rounding rounding) {
    return myRotateAboutPoint(point - center, center, degrees, rounding);
}

Vec2 myRotateAboutPoint(Vec2 offset, Vec2 center, double degrees, Rounding rounding) {
    const Vec2 point = center + offset.rotatedDegrees(degrees);
    return rounding == Rounding::ToWhole ? Vec2{roundHalfUp(point.x), roundHalfUp(point.y)} : point;
}

std::array<Vec2, 4> applyRectangleShape(Vec2 center, Vec2 size, double degrees, Vec2 origin) {
    std::array<Vec2, 4> corners{{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}};
    for (Vec2& corner : corners) corner = myRotateAboutPoint(corner * size, center, degrees) - origin;
    return corners;
}

}  // namespace dz
