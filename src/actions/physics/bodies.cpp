#include <array>

#include "actions/physics/physics_table.h"
#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "level/action/action_registry.h"
#include "level/action/helper.h"
#include "level/godot/body_builder.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_sprite.h"

namespace dz {
namespace {

constexpr Limits CATEGORY_LIMITS{0, 32768};
constexpr Limits MASK_LIMITS{0, 65535};

template <class Bits>
std::optional<Bits> bitsOf(std::optional<double> number) {
    return number ? std::optional(static_cast<Bits>(*number)) : std::nullopt;
}

/// Leaves the objects of scene exports as they are: they get their bodies when they are loaded.
/// Gives a property-list sprite, road or ground the body of its scene description, unless it has a static or
/// dynamic one already. Other objects are left as they are.
class ToPhysic final : public ObjectAction {
    using ObjectAction::ObjectAction;

    void runOn(DisplayObject& object, LevelContext&) override {
        if (const Body* body = object.body(); body && body->type() != BodyType::Kinematic) return;
        if (auto* sprite = object.as<LHSprite>(); sprite && sprite->spriteInfo) {
            sprite->createPhysicObjectForSprite(*sprite->spriteInfo);
        } else if (auto* track = object.as<LHBezierTrack>()) {
            track->createPhysicObjectForSprite();
        }
    }
};

class RemovePhysic final : public ObjectAction {
    using ObjectAction::ObjectAction;
    void runOn(DisplayObject& object, LevelContext&) override { physics().removeBody(object); }
};

/// The first run passes through static, which brings the body to rest.
class PhysicToDynamic final : public ObjectAction {
    using ObjectAction::ObjectAction;

    void runOn(DisplayObject& object, LevelContext&) override {
        if (!object.body()) return;
        if (isFirstRun()) object.body()->setType(BodyType::Static);
        object.body()->setType(BodyType::Dynamic);
    }
};

class PhysicToStatic final : public ObjectAction {
    using ObjectAction::ObjectAction;

    void runOn(DisplayObject& object, LevelContext& ctx) override {
        helper::clearTargetJoint(ctx, object);
        if (object.body()) object.body()->setType(BodyType::Static);
    }
};

/// Builds the body again with another collision filter. A part that is not given stays each fixture's own.
class ChangePhysic final : public ObjectAction {
    using ObjectAction::ObjectAction;
    BodyOptions filter_{.category = bitsOf<std::uint16_t>(optionalNumber("category", CATEGORY_LIMITS)),
                        .mask = bitsOf<std::uint16_t>(optionalNumber("mask", MASK_LIMITS)),
                        .groupIndex = bitsOf<std::int16_t>(optionalNumber("groupIndex", {-32768, 32767}))};

    void runOn(DisplayObject& object, LevelContext&) override {
        physics().removeBody(object);
        if (auto* builder = object.as<BodyBuilder>()) builder->createPhysicObjectForSprite(filter_);
    }
};

/// Walls in what the screen shows now, or takes the walls away.
class PhysicBoundary final : public ObjectAction {
    using ObjectAction::ObjectAction;
    bool enable_ = flag("enable", true);
    bool left_ = flag("left", true);
    bool right_ = flag("right", true);
    bool top_ = flag("top", true);
    bool bottom_ = flag("bottom", true);
    CollisionFilter filter_{static_cast<std::uint16_t>(number("category", 1, CATEGORY_LIMITS)),
                            static_cast<std::uint16_t>(number("mask", 65535, MASK_LIMITS)),
                            static_cast<std::int16_t>(number("groupIndex", -1, {-10000, 10000}))};

    /// The walls lie between these distances from the screen's edges.
    static constexpr double INNER_MARGIN = 30;
    static constexpr double OUTER_MARGIN = 110;

    struct Walled {
        Handle<DisplayObject> boundary;
    };

    /// Clockwise from the top left, in the object's own coordinates.
    static std::array<Vec2, 4> corners(const DisplayObject& object, double margin) {
        const Rect box = layout().SCREEN_BOUNDS.grown(margin);
        return {object.contentToLocal(box.topLeft()), object.contentToLocal({box.xMax, box.yMin}),
                object.contentToLocal(box.bottomRight()), object.contentToLocal({box.xMin, box.yMax})};
    }

    std::vector<Fixture> wallsAround(const DisplayObject& boundary) const {
        const std::array<Vec2, 4> inner = corners(boundary, INNER_MARGIN);
        const std::array<Vec2, 4> outer = corners(boundary, OUTER_MARGIN);
        std::vector<Fixture> walls;
        const auto addWall = [&](int from, int to, double friction, double bounce) {
            const FixturePolygon band{{outer[from], outer[to], inner[to], inner[from]}};
            walls.push_back({.shape = band, .friction = friction, .bounce = bounce, .filter = filter_});
        };
        if (left_) addWall(3, 0, 0.8, 0);
        if (right_) addWall(1, 2, 0.2, 0.4);
        if (top_) addWall(0, 1, 0.2, 0.4);
        if (bottom_) addWall(2, 3, 0.8, 0);
        return walls;
    }

    void runOn(DisplayObject& object, LevelContext&) override {
        Handle<DisplayObject>& boundary = object.ensure<Walled>().boundary;
        if (boundary) boundary->removeSelf();
        if (!enable_) return;

        boundary = object.parent()->add<RectShape>(Vec2{10, 10});
        boundary->setVisible(false);
        boundary->setPosition(object.position());
        physics().addBody(*boundary, BodyType::Static, wallsAround(*boundary));
    }
};

}  // namespace

void addBodyActions(ActionRegistry& registry) {
    registry.addAction<ToPhysic>("to_physic");
    registry.addAction<RemovePhysic>("remove_physic");
    registry.addAction<PhysicToDynamic>("physic_to_dynamic");
    registry.addAction<PhysicToStatic>("physic_to_static");
    registry.addAction<ChangePhysic>("change_physic");
    registry.addAction<PhysicBoundary>("physic_boundary");
}

}  // namespace dz
