#include "actions/ropes/physic_belt.h"

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "engine/physics/physics.h"

namespace dz {
namespace {

/// No two points of an outline are nearer than this share of its arc length.
constexpr double LEAST_GAP = 0.7;

double wholeStep(double step) {
    return std::max(std::round(step), 1.0);
}

}  // namespace

std::vector<Vec2> genOutline(const BeltOptions& options) {
    const double r1 = options.ra / 2, r2 = options.rb / 2;
    const Vec2 c1{r1 - options.w / 2, 0}, c2{options.w / 2 - r2, 0};
    require(r1 > 0 && r2 > 0 && c2.x - c1.x > std::abs(r1 - r2), "a belt must be longer than its ends are high");

    std::vector<Vec2> points;
    const auto isClear = [&](Vec2 a, Vec2 b) { return a.distanceTo(b) > LEAST_GAP * options.arcLength; };
    const auto add = [&](Vec2 point) {
        if (points.empty() || isClear(point, points.back())) points.push_back(point);
    };
    const auto onCircle = [](Vec2 center, double radius, double degrees) {
        return center + Vec2{radius, 0}.rotatedDegrees(degrees);
    };
    const auto angleStep = [&](double radius) { return wholeStep(toDegrees(options.arcLength / radius)); };
    const auto addArc = [&](Vec2 center, double radius, double from, double to) {
        for (double degrees = from; degrees <= to; degrees += angleStep(radius)) add(onCircle(center, radius, degrees));
    };
    const auto addRun = [&, step = wholeStep(toRadians(angleStep(r1)) * r1)](Vec2 from, Vec2 to) {
        const double length = from.distanceTo(to);
        for (double along = 0; along <= length; along += step) add(lerp(from, to, along / length));
    };

    const double tangent = toDegrees(std::acos((r1 - r2) / (c2.x - c1.x)));
    addArc(c1, r1, tangent - 360, -tangent);
    addRun(onCircle(c1, r1, -tangent), onCircle(c2, r2, -tangent));
    addArc(c2, r2, -tangent, tangent);
    addRun(onCircle(c2, r2, tangent), onCircle(c1, r1, tangent));
    if (!isClear(points.back(), points.front())) points.pop_back();
    require(points.size() >= 3, "a belt needs room for three links");

    for (Vec2& point : points) point = options.center + point.rotatedDegrees(options.angle);
    return points;
}

PhysicBelt::PhysicBelt(Group& parent, int index, const BeltOptions& options, const LinkTexture& texture) {
    const std::vector<Vec2> points = genOutline(options);
    const int count = int(points.size());
    view_ = parent.add<Group>();
    view_->setName("belt");
    parent.insert(index, *view_);
    for (int i = 0; i < count; ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % count];
        const double length = from.distanceTo(to) + LinkTexture::OVERLAP;
        Shape& link = texture.addLink(*view_);
        link.setName("body");
        layLink(link, from, to);
        texture.addBody(link, {length / texture.size().x, 1});
        link.setWidth(length);
    }
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        physics().newPivotJoint(view_->child(i), view_->child(next), points[next]);
    }
}

void PhysicBelt::onRemove() {
    if (view_) view_->removeSelf();
}

}  // namespace dz
