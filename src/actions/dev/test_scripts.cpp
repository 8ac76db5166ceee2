#include "actions/dev/test_scripts.h"

#include "actions/dev/rig_joystick.h"
#include "actions/dev/test_road_texture.h"

#include <fmt/format.h>

#include "engine/core/error.h"
#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "foundation/log.h"
#include "graphics/geometry/polygon/boolean_ops.h"
#include "level/action/action_registry.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_loader.h"
#include "level/level_object.h"

namespace dz {
namespace {

const polygon::Ring CUTTER_TRIANGLE{{-100, -100}, {100, -100}, {0, 150}};
/// What a cut terrain's fixtures get for a group index of 0.
constexpr std::int16_t CUT_GROUP_INDEX = -11;

/// The outline after the cuts so far, in body space: from the terrain's origin, at its scale.
struct CurrentSegments {
    polygon::Geometry outline;
};

/// Drops a closing point that repeats the first: the chain closes by itself.
std::vector<Vec2> openRing(polygon::Ring ring) {
    if (ring.size() > 1 && polygon::equals(ring.front(), ring.back())) ring.pop_back();
    return ring;
}

void collectRings(const polygon::Geometry& geometry, std::vector<polygon::Ring>& rings) {
    if (geometry.isRing()) {
        if (!geometry.ring().empty()) rings.push_back(geometry.ring());
        return;
    }
    for (const polygon::Geometry& element : geometry.list()) collectRings(element, rings);
}

/// Whatever the level object's loader, the scene export's joint of that name.
Handle<Joint> findMotor(const DisplayObject& target, std::string_view name) {
    const auto* loader = dynamic_cast<const GodotLoader*>(levelObject(target).loaderID.get());
    GodotJoint* joint = loader ? loader->jointWithUniqueName(name) : nullptr;
    if (!joint || !joint->getKestroJoint())
        logger().error(fmt::format("test_control: the level has no joint {}", name));
    return joint ? joint->getKestroJoint() : Handle<Joint>();
}

}  // namespace

void TestTerrainCut::terrianPolyBool(GodotBezierTrack& terrain, const DisplayObject& cutter) {
    require(!terrain.lhFixture().empty(), "the terrain {} has no physics to cut", terrain.name());
    CurrentSegments& current = terrain.ensure<CurrentSegments>();
    if (current.outline.empty()) current.outline = polygon::Geometry(terrain.bodyPoints(terrain.lhFixture().front()));

    // The cut is made where the body is: in the terrain's space, at its scale, as the outline.
    const Vec2 scale = terrain.scaleXY();
    polygon::Ring triangle;
    for (const Vec2 corner : CUTTER_TRIANGLE)
        triangle.push_back(terrain.contentToLocal(cutter.localToContent(corner)) * scale);
    current.outline = polygon::diff(current.outline, polygon::Geometry(triangle)).value_or(polygon::Geometry());

    Fixture material = terrain.fixtureMaterial();
    if (material.filter.groupIndex == 0) material.filter.groupIndex = CUT_GROUP_INDEX;
    std::vector<polygon::Ring> rings;
    collectRings(current.outline, rings);
    std::vector<Fixture> fixtures;
    for (polygon::Ring& ring : rings) {
        Fixture chain = material;
        chain.shape = FixtureChain{.points = openRing(std::move(ring)), .isClosed = true};
        fixtures.push_back(std::move(chain));
    }
    const BodyType type = terrain.body() ? terrain.body()->type() : BodyType::Static;
    physics().removeBody(terrain);
    // A terrain cut away entirely keeps no body.
    if (!fixtures.empty()) physics().addBody(terrain, type, fixtures);
}

void TestTerrainCut::callMethod(std::string_view method, LevelAction& params) {
    if (method != "terrianPolyBool") return LevelScript::callMethod(method, params);
    auto* terrain = target() ? target()->as<GodotBezierTrack>() : nullptr;
    require(terrain, "the script test cuts a terrain, and {} is none", target() ? target()->name() : "nothing");
    // The cutter is the calling action's, which need not be the one that made the script.
    const Value& cutter = params.extension()["cutter"];
    require(!cutter.toText().empty(), "terrianPolyBool needs a cutter, in {}", target()->name());
    terrianPolyBool(*terrain, params.object(cutter.toText()));
}

TestControl::TestControl(LevelContext& ctx, LevelAction& params) : LevelScript(ctx, params) {
    Handle<Joint> motors[3];
    if (target()) {
        for (int i = 0; i < 3; ++i) motors[i] = findMotor(*target(), fmt::format("motor{}", i + 1));
    }
    require(ctx.ui && ctx.ui->view, "test_control needs the level's view");
    controls_ = ctx.ui->view->add<RigJoystick>(motors[0], motors[1], motors[2]);
    controls_->setName("test_control");
}

void TestControl::onRemove() {
    if (controls_) controls_->removeSelf();
}

namespace {

/// "test": an action type with one property, for trying out the schema; it does nothing.
class TestAction final : public LevelAction {
    using LevelAction::LevelAction;
    double speed_ = number("speed", 1, {1, 10});
    void run(LevelContext&) override {}
};

}  // namespace

void addDevActions(ActionRegistry& registry) {
    registry.addScript<TestTerrainCut>("test");
    registry.addScript<TestControl>("test_control");
    registry.addScript<TestRoadTexture>("test_road_texture");
    registry.addAction<TestAction>("test");
}

}  // namespace dz
