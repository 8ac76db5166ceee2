#pragma once

#include <vector>

#include "engine/display/shape.h"

namespace dz {

/// A rectangle with rounded corners. The radius is at most half the shorter side.
class RoundedRectShape : public Shape {
public:
    RoundedRectShape(Vec2 size, double cornerRadius) : Shape(size), cornerRadius_(cornerRadius) {}

    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { cornerRadius_ = radius; }

    void draw(Painter& painter, const Placement& placement) const override;

private:
    double cornerRadius_;
};

/// A circle; an ellipse once its width and height differ. Final, so that moving one through a pointer to it calls
/// `setPosition` directly and leaves the first line of its memory unread, as the falling sand's many circles want.
class CircleShape final : public Shape {
public:
    explicit CircleShape(double radius) : Shape({2 * radius, 2 * radius}) {}

    double radius() const { return width() / 2; }
    void setRadius(double radius) { resize({2 * radius, 2 * radius}); }

    void draw(Painter& painter, const Placement& placement) const override;
};

/// A simple polygon, convex or not, centred on the box around its points.
class PolygonShape : public Shape {
public:
    explicit PolygonShape(std::vector<Vec2> points);

    /// The centre of the points as they were given. Placed there, the polygon lies on those points.
    Vec2 vertexOffset() const { return vertexOffset_; }

    void draw(Painter& painter, const Placement& placement) const override;

protected:
    void resize(Vec2 size) override;

private:
    std::vector<Vec2> points_;
    std::vector<int> indices_;
    Vec2 vertexOffset_;
};

/// An open path, one unit wide at first, drawn in the stroke colour. It is placed on its first point, which is the
/// origin of its own coordinates, and it ignores its anchor.
class LineShape : public Shape {
public:
    /// Points are given in the parent's coordinates, as they are while the line stands where it was made.
    explicit LineShape(std::vector<Vec2> points);
    LineShape(Vec2 from, Vec2 to) : LineShape(std::vector{from, to}) {}

    void append(Vec2 point);

    std::optional<Rect> localBounds() const override { return bounds_; }
    void setWidth(double width) override { DisplayObject::setWidth(width); }
    void setHeight(double height) override { DisplayObject::setHeight(height); }
    void draw(Painter& painter, const Placement& placement) const override;

protected:
    Vec2 anchorPoint() const override { return {}; }

private:
    Vec2 origin_;
    std::vector<Vec2> points_;
    Rect bounds_;
};

}  // namespace dz
