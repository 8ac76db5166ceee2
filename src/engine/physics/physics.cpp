/*
 * Passes settings, bodies and queries on to the World that it owns, converting between content
 * units and metres. A body is attached to its display object, and adding another replaces it. Ray
 * casts and region searches go through Box2D callbacks, whose collectors fold the several shapes
 * of one element or object into a single result.
 */
#include "engine/physics/physics.h"

#include "engine/engine.h"
#include "engine/physics/internal/units.h"
#include "engine/physics/internal/world.h"

#include <algorithm>

namespace dz {
namespace {

struct RayCollector final : b2RayCastCallback {
    std::vector<RayHit> hits;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        const RayHit hit{bodyOf(*fixture).object(), elementOf(*fixture), toUnits(point), unscaled(normal), fraction};
        // A filled element may be many shapes, and is entered at the first. A chain counts each time it is crossed.
        const bool isChain = fixture->GetType() == b2Shape::e_chain;
        // Neighbouring segments of a chain can both report a hit at their seam, so chain hits less
        // than one unit apart count as one crossing. Hits on one chain at (10, 5) and (10, 40)
        // both stay.
        const auto same = std::ranges::find_if(hits, [&](const RayHit& other) {
            return other.object == hit.object && other.element == hit.element &&
                   (!isChain || other.position.distanceTo(hit.position) < 1);
        });
        // Box2D reports fixtures in no order of distance, so a later hit may be the nearer one and
        // take the place of the first.
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.fraction < same->fraction) {
            *same = hit;
        }
        return 1;  // on to the ray's end
    }
};

struct RegionCollector final : b2QueryCallback {
    b2AABB region;
    std::vector<Handle<DisplayObject>> objects;

    bool ReportFixture(b2Fixture* fixture) override {
        DisplayObject* object = &bodyOf(*fixture).object();
        if (std::find(objects.begin(), objects.end(), object) == objects.end() && overlaps(*fixture))
            objects.emplace_back(object);
        return true;
    }

    /// Box2D searches by boxes that are padded and swept along the motion.
    bool overlaps(const b2Fixture& fixture) const {
        const b2Shape& shape = *fixture.GetShape();
        // A chain has one child for each segment. The test is between boxes, not outlines: a
        // circle of radius 10 about the origin is found by a region that starts at (9, 9), though
        // that corner lies outside the circle.
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB bounds;
            shape.ComputeAABB(&bounds, fixture.GetBody()->GetTransform(), child);
            if (b2TestOverlap(bounds, region)) return true;
        }
        return false;
    }
};

}  // namespace

Physics& physics() {
    return engine().service<Physics>();
}

Physics::Physics() : world_(std::make_unique<World>()) {}
Physics::~Physics() = default;

void Physics::start(const PhysicsSettings& settings) {
    world_->apply(settings);
    resume();
}

void Physics::pause() {
    world_->isPaused = true;
}
void Physics::resume() {
    world_->isPaused = false;
}
bool Physics::isPaused() const {
    return world_->isPaused;
}
const PhysicsSettings& Physics::settings() const {
    return world_->settings();
}

void Physics::setGravity(Vec2 gravity) {
    // A copy, because apply compares the new gravity with the stored settings to decide whether to
    // wake the bodies.
    PhysicsSettings changed = settings();
    changed.gravity = gravity;
    world_->apply(changed);
}

Body& Physics::addBody(DisplayObject& object, BodyType type, const std::vector<Fixture>& fixtures) {
    // An empty list stands for one default Fixture. That call comes back here with a list of one,
    // so it goes no further round.
    if (fixtures.empty()) return addBody(object, type, Fixture{});
    removeBody(object);
    return object.attach<Body>(*world_, object, type, fixtures);
}

Body& Physics::addBody(DisplayObject& object, BodyType type, const Fixture& fixture) {
    return addBody(object, type, std::vector{fixture});
}

void Physics::removeBody(DisplayObject& object) {
    object.detach<Body>();
}

int Physics::bodyCount() const {
    return world_->native().GetBodyCount() - 1; /* the ground */
}
int Physics::jointCount() const {
    return world_->native().GetJointCount();
}

std::vector<RayHit> Physics::rayCast(Vec2 from, Vec2 to) const {
    const b2Vec2 start = toMetres(from);
    const b2Vec2 end = toMetres(to);
    // Checked after conversion, since a large double can overflow to infinity in single precision.
    // Box2D asserts on a ray without length.
    if (!start.IsValid() || !end.IsValid() || b2Distance(start, end) < b2_epsilon) return {};
    RayCollector collector;
    world_->native().RayCast(&collector, start, end);
    std::ranges::stable_sort(collector.hits, {}, &RayHit::fraction);
    // A member is not moved implicitly on return, so without the move the list would be copied.
    return std::move(collector.hits);
}

std::vector<Handle<DisplayObject>> Physics::queryRegion(const Rect& region) const {
    const b2Vec2 one = toMetres(region.topLeft());
    const b2Vec2 other = toMetres(region.bottomRight());
    RegionCollector collector;
    // Box2D needs the lower corner first. Corners at (10, 0) and (0, 20) become (0, 0) and (10,
    // 20), so a rectangle of negative width still works.
    collector.region = {b2Min(one, other), b2Max(one, other)};
    world_->native().QueryAABB(&collector, collector.region);
    return std::move(collector.objects);
}

CollisionSignals& Physics::collisions() {
    return world_->contacts().worldSignals();
}

}  // namespace dz
