/*
 * Draws shapes that are given by an outline. Rounded rectangles and circles build theirs anew at
 * each draw, as finely as the placement's scale asks, and fill it as a fan. Polygons are
 * triangulated once, at construction, and keep those indices while their points are scaled. Lines
 * collect points relative to their first one and are only stroked.
 */
#include "engine/display/outline_shapes.h"

#include "engine/geometry/triangulate.h"
#include "engine/render/painter.h"

namespace dz {
namespace {

/// Enough straight pieces for a quarter of a circle to stray by less than a tenth of a pixel.
int quarterSegments(double radiusInPixels) {
    constexpr double MAX_SEGMENTS = 48;
    // A radius of 100 pixels gives 2 + 17.5, cut to 19 pieces; the cap takes over near 691 pixels.
    // Capping before the cast keeps a huge value within the range of an int.
    return static_cast<int>(std::fmin(2 + 1.75 * std::sqrt(radiusInPixels), MAX_SEGMENTS));
}

/// Clockwise round a box whose corners are quarters of an ellipse.
std::vector<Vec2> roundedOutline(const Rect& box, Vec2 radii, double pixelsPerUnit) {
    const int segments = quarterSegments(std::max(radii.x, radii.y) * pixelsPerUnit);
    // The centre of the corner arcs, before the signs are applied: a box of 100 by 60 with radii
    // of 10 gives (40, 20).
    const Vec2 inner = Vec2{std::abs(box.width()), std::abs(box.height())} / 2 - radii;
    std::vector<Vec2> outline;
    double startAngle = 0;
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        // Both ends of the quarter are included, so the straight sides arise between the last
        // point of one corner and the first of the next.
        for (int i = 0; i <= segments; ++i) {
            const double angle = startAngle + PI / 2 * i / segments;
            outline.push_back(corner * inner + Vec2{std::cos(angle), std::sin(angle)} * radii);
        }
        startAngle += PI / 2;
    }
    return outline;
}

// The fan starts at point 0 throughout, which covers the outline exactly only because it is
// convex.
void fillConvex(Painter& painter, std::span<const Vec2> outline, const Rect& box, const Paint& paint,
                const Placement& placement) {
    std::vector<int> fan;
    for (int i = 2; i < std::ssize(outline); ++i) fan.insert(fan.end(), {0, i - 1, i});
    painter.drawOutlined({.positions = outline, .indices = fan, .bounds = box}, paint, placement);
}

}  // namespace

void RoundedRectShape::draw(Painter& painter, const Placement& placement) const {
    // Sizes may be negative, hence the absolute values. A radius of 40 on a box of 100 by 60
    // becomes 30.
    const double radius = std::clamp(cornerRadius_, 0.0, std::min(std::abs(width()), std::abs(height())) / 2);
    const auto outline = roundedOutline(box(), {radius, radius}, placement.scale());
    if (hasFill()) fillConvex(painter, outline, box(), fill(), placement);
    drawStroke(painter, outline, true, placement);
}

void CircleShape::draw(Painter& painter, const Placement& placement) const {
    const auto outline = roundedOutline(box(), Vec2{std::abs(width()), std::abs(height())} / 2, placement.scale());
    if (hasFill()) fillConvex(painter, outline, box(), fill(), placement);
    drawStroke(painter, outline, true, placement);
}

// Members are initialized in the order of their declaration: the size is read before the points
// are moved, the indices and the offset after.
PolygonShape::PolygonShape(std::vector<Vec2> points)
    : Shape(Rect::enclosing(points).size()),
      points_(std::move(points)),
      indices_(geometry::triangulate(std::span<const Vec2>(points_)).indices),
      vertexOffset_(Rect::enclosing(points_).center()) {
    for (Vec2& point : points_) point -= vertexOffset_;
}

void PolygonShape::resize(Vec2 newSize) {
    // No factor can stretch a flat axis, so it keeps 1 and the size below stays 0 on that axis.
    const Vec2 factor{width() != 0 ? newSize.x / width() : 1, height() != 0 ? newSize.y / height() : 1};
    for (Vec2& point : points_) point = point * factor;
    Shape::resize(size() * factor);
}

void PolygonShape::draw(Painter& painter, const Placement& placement) const {
    if (hasFill())
        painter.drawOutlined({.positions = points_, .indices = indices_, .bounds = box()}, fill(), placement);
    drawStroke(painter, points_, true, placement);
}

LineShape::LineShape(std::vector<Vec2> points) : Shape({}) {
    require(!points.empty(), "a line needs a point");
    // Must be set before the first append, which subtracts it. It stays put when the line is moved
    // later.
    origin_ = points.front();
    for (const Vec2 point : points) append(point);
    setPosition(origin_);
    setStrokeWidth(1);
}

void LineShape::append(Vec2 point) {
    points_.push_back(point - origin_);
    bounds_ = bounds_.including(points_.back());
    boundsChanged();
}

void LineShape::draw(Painter& painter, const Placement& placement) const {
    drawStroke(painter, points_, false, placement);
}

}  // namespace dz
