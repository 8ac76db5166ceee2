/*
 * Checks what moves in a level: joints between bodies, and sprites that follow a path. The joint
 * tests write records with joint, pass them to rig, which builds the level, then the bodies, then
 * the joints, and read the results through made. The path tests start a sprite with traveller and
 * compare its place after set times. Distances are round, so a place can be worked out from the
 * time passed.
 */
#include "engine/physics/physics.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_path_follow.h"
#include "support/level/export_test.h"

namespace dz {
namespace {

using testing::FieldsAre;
using testing::SizeIs;

class GodotJointTest : public ExportTest {
protected:
    // The text starts with a comma because it is put after the sprites in one list. The first body
    // is "a" in each record, anchored at (10, 4) from its position, while the second can be named
    // by the caller.
    static std::string joint(const std::string& name, const std::string& type, const std::string& more = {},
                             const std::string& b = "b") {
        return fmt::format(
            ", {{'joint': true, 'name': '{}', 'type': '{}', 'a': 'a', 'b': '{}', 'anchor_a': [10, 4]{}{}}}", name, type,
            b, more.empty() ? "" : ", ", more);
    }

    /// Joins the bodies a at (100, 0), b and c.
    void rig(const std::string& joints, Vec2 scale) {
        loader = build(sprite("a", {100, 0}, body("dynamic")) + "," + sprite("b", {200, 0}, body("dynamic")) + "," +
                       sprite("c", {300, 0}, body("dynamic")) + joints);
        // Joints connect bodies, so the bodies have to exist before createJoints looks for them.
        loader->createPhysics();
        loader->createJoints(scale);
    }

    // Needs a joint that was really made, as both the record and its joint are dereferenced
    // without a check.
    Joint& made(std::string_view name) { return *loader->jointWithUniqueName(name)->getKestroJoint(); }

    std::unique_ptr<GodotLoader> loader;
};

TEST_F(GodotJointTest, ScaleAndMirroringReachAnchorsLimitsAndLengths) {
    rig(joint("pivot", "pivot", "'rotationLimit': [-30, 45], 'isMotorEnabled': true, 'motorSpeed': 20") +
            joint("piston", "piston", "'limit': [0, 100], 'axis': [1, 0]") + joint("rope", "rope", "'maxLength': 300") +
            joint("touch", "touch"),
        {-0.5, 0.5});
    // Mirroring reverses the sense of rotation, so the limits change sign and swap places to keep
    // the lower one first: [-30, 45] becomes [-45, 30].
    EXPECT_THAT(made("pivot").limits(), FieldsAre(-45, 30));
    EXPECT_NEAR(made("pivot").motorSpeed(), 20, 1e-3);
    // Body a is at (100, 0), so the scaled anchor is 100 - 0.5 * 10 = 95 and 0.5 * 4 = 2. Lengths
    // take the size of the scale without its sign: 100 becomes 50 and 300 becomes 150.
    EXPECT_THAT(made("pivot").anchorA(), IsNear(Vec2{95, 2}, 1e-3));
    EXPECT_THAT(made("piston").limits(), FieldsAre(0, 50));
    EXPECT_EQ(made("rope").length(), 150);
    EXPECT_THAT(made("touch").target(), IsNear(Vec2{110, 4}, 1e-3));
    loader->spriteWithUniqueName("b")->translate({-20, 0});
    // The move to the left counts as positive travel, since the mirrored axis points to the left.
    EXPECT_NEAR(made("piston").jointTranslation(), 20, 1e-3);
}

TEST_F(GodotJointTest, EveryKindIsMadeAndGearsWaitForTheirJoints) {
    // The gear stands before the two joints it refers to, so it can be made only after them,
    // whatever the file order.
    rig(joint("gear", "gear", "'joint_a': 'motor1', 'joint_b': 'motor2', 'ratio': 2") + joint("motor1", "pivot") +
            joint("motor2", "pivot", "", "c") + joint("weld", "weld", "'frequency': 4") +
            joint("wheel", "wheel", "'springFrequency': 6") + joint("distance", "distance") +
            joint("friction", "friction") +
            joint("pulley", "pulley", "'rope_anchor_a': [0, -90], 'rope_anchor_b': [0, -90]") +
            joint("loose", "pivot", "", "nobody"),
        {1, 1});
    // Nine records give eight joints, because "loose" names a body that does not exist.
    EXPECT_EQ(physics().jointCount(), 8);
    EXPECT_EQ(made("gear").type(), JointType::Gear);
    EXPECT_EQ(made("weld").frequency(), 4);
    EXPECT_EQ(made("wheel").frequency(), 6);
    EXPECT_THAT(loader->jointsWithPattern("motor%d"), SizeIs(2));

    loader->removeJoint("weld");
    EXPECT_EQ(physics().jointCount(), 7);
    loader->removeAllJoints();
    EXPECT_EQ(physics().jointCount(), 0);
    // Removing all joints empties the physics but keeps the records. Eight of the nine are left,
    // since removeJoint took "weld" out altogether.
    EXPECT_THAT(loader->allJoints(), SizeIs(8));
}

TEST_F(GodotJointTest, AFakeJointBecomesRealOnTheVehicle) {
    rig(joint("mount", "fake", "'joint_type': 'piston', 'maxMotorTorque': 70, 'limit': [-10, 40]"), {-2, 2});
    GodotJoint& mount = *loader->jointWithUniqueName("mount");
    EXPECT_TRUE(mount.isFake());
    // The anchor comes from body a at (100, 0) with the scale applied: 100 - 2 * 10 = 80 and 2 * 4
    // = 8.
    EXPECT_EQ(mount.getAnchorB(), Vec2(80, 8));

    DisplayObject& vehicle = *loader->spriteWithUniqueName("c");
    mount.replaceFakeJoint(vehicle);
    EXPECT_FALSE(mount.isFake());
    EXPECT_EQ(mount.bodyA(), &vehicle);
    // The record gives a torque, which a piston takes as its motor force. Its limits are doubled
    // without being mirrored: [-10, 40] becomes [-20, 80].
    EXPECT_EQ(made("mount").maxMotorForce(), 70);
    EXPECT_THAT(made("mount").limits(), FieldsAre(-20, 80));
}

class GodotPathTest : public ExportTest {
protected:
    /// A sprite that starts 40 above a path of 700 to the right, which takes 7 s. Its first frame has run.
    DisplayObject& traveller(const std::string& settings) {
        const auto loader = build(group("path", sprite("a", {0, -40}),
                                        "'type': 'path', 'curve': [[0, 0, 0, 0, 0, 0], [700, 0, 0, 0, 0, 0]], "
                                        "'time': 7, 'lookahead': 4, 'startAtLaunch': true, " +
                                            settings));
        // At 700 in 7 s the sprite covers 100 each second, which the expected places below rest
        // on.
        loader->startAllPaths();
        step();
        return *loader->spriteWithUniqueName("a");
    }
};

TEST_F(GodotPathTest, GoesOnAfterAStopAndRestsAtTheEnd) {
    DisplayObject& a = traveller("'relativeMove': true, 'rotate': true");
    wait(1s);
    // A relative move keeps the sprite's own offset from the path, here 40 above it.
    EXPECT_THAT(a.position(), IsNear(Vec2{100, -40}, 1));
    stopPathMovement(a);
    wait(2s);
    startPathMovement(a);
    step();
    // The 2 s spent stopped do not count: the sprite goes on from 100 and does not jump ahead to
    // 300.
    EXPECT_NEAR(a.x(), 100, 1);
    wait(9s);
    EXPECT_EQ(a.x(), 700);
    EXPECT_NEAR(a.rotation(), 90, 1e-6);
}

TEST_F(GodotPathTest, TurnsRoundAtEachEnd) {
    DisplayObject& a =
        traveller("'startAtEndPoint': 0, 'cyclicMotion': true, 'restartAtOtherEnd': true, 'flipX': true");
    // Without a relative move the sprite is set onto the path itself, so the 40 above it is gone.
    EXPECT_EQ(a.position(), Vec2(700, 0));
    auto& follower = *a.find<GodotPathFollow>();
    int directionAtTurn = 0;
    follower.onRestartAtOtherEnd.connect(owner, [&] { directionAtTurn = follower.currentDir(); });
    wait(8s);
    EXPECT_EQ(directionAtTurn, 1);
    // The way back to 0 takes 7 s, and the eighth second brings the sprite to 100 again.
    EXPECT_NEAR(a.x(), 100, 3);
    EXPECT_EQ(a.xScale(), -1);

    // The handler removes the sprite while its own movement is being updated, which the follower
    // has to survive. The next turn comes about 6 s into this wait.
    follower.onRestartAtOtherEnd.connect(owner, [&] { a.removeSelf(); });
    EXPECT_NO_THROW(wait(8s));
}

}  // namespace
}  // namespace dz
