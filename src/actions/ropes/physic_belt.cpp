/*
 * Builds a closed belt of links joined by pivots round two circles of possibly different size. The
 * outline's points are worked out first; each link spans two neighbouring points, and the pivots
 * go in once all the links have bodies. Later calls only refresh how the tiled links are drawn.
 */
#include "actions/ropes/physic_belt.h"

#include "engine/display/group.h"
#include "engine/display/shape.h"
#include "engine/physics/physics.h"
#include "foundation/display/world.h"
#include "graphics/repeat_fill.h"

namespace dz {
namespace {

/// No two points of an outline are nearer than this share of its arc length.
constexpr double LEAST_GAP = 0.7;

// At least 1, so that the loops below advance even when the arc length is tiny.
double wholeStep(double step) {
    return std::max(std::round(step), 1.0);
}

}  // namespace

std::vector<Vec2> genOutline(const BeltOptions& options) {
    const double r1 = options.ra / 2, r2 = options.rb / 2;
    const Vec2 c1{r1 - options.w / 2, 0}, c2{options.w / 2 - r2, 0};
    // Centres farther apart than the radii differ also keep the cosine below between -1 and 1.
    require(r1 > 0 && r2 > 0 && c2.x - c1.x > std::abs(r1 - r2), "a belt must be longer than its ends are high");

    std::vector<Vec2> points;
    const auto isClear = [&](Vec2 a, Vec2 b) { return a.distanceTo(b) > LEAST_GAP * options.arcLength; };
    const auto add = [&](Vec2 point) {
        if (points.empty() || isClear(point, points.back())) points.push_back(point);
    };
    const auto onCircle = [](Vec2 center, double radius, double degrees) {
        return center + Vec2{radius, 0}.rotatedDegrees(degrees);
    };
    // An arc length of 20 on a radius of 50 is 22.9 degrees, so 23.
    const auto angleStep = [&](double radius) { return wholeStep(toDegrees(options.arcLength / radius)); };
    const auto addArc = [&](Vec2 center, double radius, double from, double to) {
        for (double degrees = from; degrees <= to; degrees += angleStep(radius)) add(onCircle(center, radius, degrees));
    };
    const auto addRun = [&, step = wholeStep(toRadians(angleStep(r1)) * r1)](Vec2 from, Vec2 to) {
        const double length = from.distanceTo(to);
        for (double along = 0; along <= length; along += step) add(lerp(from, to, along / length));
    };

    // The angle at which the straight runs touch both circles. With w 400, ra 100 and rb 60 the
    // centres are 320 apart, and acos(20 / 320) gives 86.4 degrees. The first arc then turns 187.2
    // degrees and the second 172.8.
    const double tangent = toDegrees(std::acos((r1 - r2) / (c2.x - c1.x)));
    addArc(c1, r1, tangent - 360, -tangent);
    addRun(onCircle(c1, r1, -tangent), onCircle(c2, r2, -tangent));
    addArc(c2, r2, -tangent, tangent);
    addRun(onCircle(c2, r2, tangent), onCircle(c1, r1, tangent));
    // The last run ends where the first arc began, and a point left there would make a stub of a
    // closing link.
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
        // Points 20 apart give a link 28 long, which a texture 56 wide reaches at scale 0.5.
        const double length = from.distanceTo(to) + LinkTexture::OVERLAP;
        Shape& link = texture.addLink(*view_);
        link.setName("body");
        if (options.initRect) options.initRect(link);
        layLink(link, from, to);
        texture.addBody(link, {length / texture.size().x, 1});
        link.setWidth(length);
    }
    // Link i ends at the point where the next begins, so they turn about it. The last one wraps
    // round to point 0 and closes the belt.
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        physics().newPivotJoint(view_->child(i), view_->child(next), points[next]);
    }
    updateView();
}

// A hidden belt keeps its old effect values until a call finds it visible.
void PhysicBelt::updateView() {
    if (!view_ || !view_->isVisible()) return;
    const double worldScale = display::absGetWorldScale(*view_).x;
    for (DisplayObject& link : view_->children()) {
        const Tiling* tiling = link.find<Tiling>();
        if (Effect* effect = tiling ? link.as<Shape>()->effect() : nullptr) {
            // Dividing by the world scale keeps the outline equally wide on screen: a width of 4
            // at scale 2 is set as 2.
            effect->set("wh", link.size() * link.scaleXY()).set("outlineWidth", tiling->width / worldScale);
        }
    }
}

void PhysicBelt::updateMaterialInfo(const BeltMaterial& material, Color tint) {
    // An empty colour gives the default Color, which the tint leaves alone.
    const auto tinted = [&](const std::string& hex) {
        if (hex.empty()) return Color{};
        const Color color = Color::fromHex(hex);
        return Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    };
    for (DisplayObject& child : getView().children()) {
        if (!child.has<Tiling>()) continue;
        const Tiling tiling = *child.find<Tiling>();
        Shape& link = *child.as<Shape>();
        repeatFillWith(tiling.repaetFunction, link, tiling.shaderName, material.texture);
        link.setFillColor(tinted(material.color));
        if (link.effect()) link.effect()->set("outlineColor", tinted(material.outlineColor));
    }
}

void PhysicBelt::onRemove() {
    if (view_) view_->removeSelf();
}

}  // namespace dz
