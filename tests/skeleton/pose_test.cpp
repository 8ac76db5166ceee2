/*
 * Checks the computed pose of bones under inheritance, inverse kinematics, transform and path
 * constraints, then the order of the pose steps and the swapping of skins. The parameterised tests
 * run once for each skeleton scale: load applies the scale and at divides it out again, so a
 * single set of expected points, written in the file's own coordinates, serves all flips. Changing
 * a constraint's values and calling at again is enough to see the effect, since at recomputes the
 * pose.
 */
#include "support/skeleton/skeleton_test.h"

namespace dz {
namespace {

/// Runs each test as the file means it, flipped as the app draws it, and mirrored as well.
class Pose : public testing::TestWithParam<Vec2> {
protected:
    // Replaces the previous skeleton, so references taken from it, such as constraint values, must
    // not be used after another load.
    void load(std::string_view json) {
        skeleton.emplace(readSkeleton(json));
        skeleton->scale = GetParam();
        skeleton->updateWorldTransform();
    }

    /// A point of a bone, in the file's terms.
    Vec2 at(std::string_view bone, Vec2 local = {}) {
        // Recomputed on each call so that values changed since the last one take effect. The bone
        // must exist, and no component of the scale may be 0, as the result is divided by it.
        skeleton->updateWorldTransform();
        return skeleton->findBone(bone)->localToWorld(local) / GetParam();
    }

    // Empty until load is called.
    std::optional<Skeleton> skeleton;
};

// One negative component mirrors the skeleton, while two amount to a half turn, so both kinds of
// flip are covered.
INSTANTIATE_TEST_SUITE_P(Flips, Pose, testing::Values(Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}));

TEST_P(Pose, BonesInheritWhatTheirModeAllows) {
    // The root's x axis becomes (0, 2) and its y axis (3, 0): a quarter turn with a reflection and
    // two different scales, so losing any one of them changes the result. Each child sits at 10 *
    // (0, 2) from (100, 0), which is (100, 20).
    load(R"({"bones": [{"name": "root", "x": 100, "rotation": 90, "scaleX": 2, "scaleY": -3},
        {"name": "normal", "parent": "root", "x": 10},
        {"name": "sheared", "parent": "root", "x": 10, "shearX": 90},
        {"name": "moved", "parent": "root", "x": 10, "transform": "onlyTranslation"},
        {"name": "scaled", "parent": "root", "x": 10, "transform": "noRotationOrReflection"},
        {"name": "reflected", "parent": "root", "x": 10, "transform": "noScale"},
        {"name": "turned", "parent": "root", "x": 10, "transform": "noScaleOrReflection"}]})");
    // Where the point (1, 2) of each child lands, relative to its origin. "normal" gives 1 * (0,
    // 2) + 2 * (3, 0) = (6, 2). "scaled" keeps only the sizes 2 and 3, giving (2, 6); "reflected"
    // keeps turn and mirroring, giving (2, 1); "turned" keeps the turn alone, giving (-2, 1).
    const std::pair<const char*, Vec2> cases[] = {{"normal", {6, 2}}, {"sheared", {9, 0}},   {"moved", {1, 2}},
                                                  {"scaled", {2, 6}}, {"reflected", {2, 1}}, {"turned", {-2, 1}}};
    for (const auto& [bone, offset] : cases) EXPECT_THAT(at(bone, {1, 2}), IsNear(Vec2{100, 20} + offset)) << bone;
}

TEST_P(Pose, OneBoneAimsAndStretches) {
    load(R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "length": 10},
        {"name": "hand", "parent": "arm", "x": 10}, {"name": "goal", "parent": "root", "y": 30}],
        "ik": [{"name": "ik", "bones": ["arm"], "target": "goal"}]})");
    // A reference into the skeleton, valid only until the loop below loads the next one.
    IkValues& ik = skeleton->ikConstraints[0].values;
    EXPECT_THAT(at("hand"), IsNear(Vec2{0, 10}));
    // The goal is 30 away and the arm 10 long, so it is scaled by 3.
    ik.stretch = true;
    EXPECT_THAT(at("hand"), IsNear(Vec2{0, 30}));
    // Both halves are mixed: 45 of the 90 degrees, and a scale halfway from 1 to 3, which makes
    // the arm 20 long.
    ik.mix = 0.5;
    EXPECT_THAT(at("hand"), IsNear(Vec2{20, 0}.rotatedDegrees(45)));
    ik.mix = 0;
    EXPECT_THAT(at("hand"), IsNear(Vec2{10, 0}));

    // Squashed to reach a nearer target, with or without its width.
    for (const double width : {2.0, 1.0}) {
        // The target at 5 halves the arm's length of 10. With "uniform" the width shrinks by the
        // same half, so the point 2 to the side ends up 1 away; otherwise it stays at 2.
        load(fmt::format(R"({{"bones": [{{"name": "root"}}, {{"name": "arm", "parent": "root", "length": 10}},
            {{"name": "goal", "parent": "root", "y": 5}}],
            "ik": [{{"name": "ik", "bones": ["arm"], "target": "goal", "compress": true, "uniform": {}}}]}})",
                         width == 1));
        EXPECT_THAT(at("arm", {10, 0}), IsNear(Vec2{0, 5}));
        EXPECT_THAT(at("arm", {0, 2}), IsNear(Vec2{-width, 0}));
    }
}

TEST_P(Pose, TwoBonesBendToReach) {
    load(R"({"bones": [{"name": "root"}, {"name": "thigh", "parent": "root", "rotation": 70, "length": 30},
        {"name": "shin", "parent": "thigh", "x": 30, "length": 40}, {"name": "goal", "parent": "root", "x": 50}],
        "ik": [{"name": "ik", "bones": ["thigh", "shin"], "target": "goal"}]})");
    // Lengths 30 and 40 with a goal at 50 form a right triangle, which puts the joint at x = 30 *
    // 0.6 = 18 and 24 to one side. The bend direction picks the side.
    IkValues& ik = skeleton->ikConstraints[0].values;
    EXPECT_THAT(at("shin"), IsNear(Vec2{18, -24}));
    ik.bendDirection = -1;
    EXPECT_THAT(at("shin"), IsNear(Vec2{18, 24}));
    EXPECT_THAT(at("shin", {40, 0}), IsNear(Vec2{50, 0}));

    // The goal is now 80 away, beyond the total length of 70, so the limb lies straight and stops
    // short.
    skeleton->findBone("goal")->local.position = {0, 80};
    EXPECT_THAT(at("shin", {40, 0}), IsNear(Vec2{0, 70}, 1e-4));
    // Softness slows the limb down from 70 - 20 = 50 onwards. The goal lies 30 past that point and
    // the tip is held back by 30 * 30 / (4 * 20) = 11.25, so it stops at 68.75.
    ik.softness = 20;
    EXPECT_THAT(at("shin", {40, 0}), IsNear(Vec2{0, 50 + 30 - 30 * 30 / 80.0}));
    // Assigning a fresh value also resets the softness and the bend direction, leaving stretch as
    // the only change.
    ik = {.stretch = true};
    EXPECT_THAT(at("shin", {40, 0}), IsNear(Vec2{0, 80}, 1e-4));
}

TEST_P(Pose, TransformConstraintsCopyInEachMode) {
    // Settings, then the expected position and rotation of "copy". In world mode the offset of 5
    // turns with the model and becomes (0, 5); in local mode it is added along x, giving 105.
    // Relative modes add to the bone's own 10 units and 10 degrees, so local and relative together
    // give 10 + 100 + 5 = 115. Mixes of 0.5 land halfway, at 55 and 50 degrees.
    const std::tuple<const char*, Vec2, double> cases[] = {
        {R"("local": false)", {100, 5}, 90},
        {R"("rotateMix": 0.5, "translateMix": 0.5)", {55, 2.5}, 50},
        {R"("relative": true)", {110, 5}, 100},
        {R"("local": true, "rotation": 30)", {105, 0}, 120},
        {R"("local": true, "relative": true)", {115, 0}, 100},
    };
    for (const auto& [settings, position, rotation] : cases) {
        load(fmt::format(
            R"({{"bones": [{{"name": "root"}}, {{"name": "copy", "parent": "root", "x": 10, "rotation": 10}},
            {{"name": "child", "parent": "copy", "x": 1}}, {{"name": "model", "parent": "root", "x": 100, "rotation": 90}}],
            "transform": [{{"name": "t", "bones": ["copy"], "target": "model", "x": 5, {}}}]}})",
            settings));
        // The child one unit along "copy" shows position and rotation in a single point.
        EXPECT_THAT(at("child"), IsNear(position + Vec2{1, 0}.rotatedDegrees(rotation))) << settings;
    }
}

/// A square of side 90, anticlockwise from the origin, with two bones on it.
std::string squarePath(std::string_view path, std::string_view constraint) {
    // The constraint text is filled in before the path text because it comes first in the JSON.
    // Each corner is listed with the handle before and after it, placed at thirds of the edges, so
    // travel along an edge is even.
    return fmt::format(R"({{"bones": [{{"name": "root"}}, {{"name": "a", "parent": "root", "length": 10}},
        {{"name": "b", "parent": "root", "length": 10}}], "slots": [{{"name": "way", "bone": "root", "attachment": "way"}}],
        "path": [{{"name": "p", "bones": ["a", "b"], "target": "way", {}}}],
        "skins": [{{"name": "default", "attachments": {{"way": {{"way": {{"type": "path", "vertexCount": 12, {},
        "vertices": [0,30, 0,0, 30,0, 60,0, 90,0, 90,30, 90,60, 90,90, 60,90, 30,90, 0,90, 0,60],
        "lengths": [90, 180, 270, 360]}}}}}}}}]}})",
                       constraint, path);
}

TEST_P(Pose, AClosedPathWrapsBothWays) {
    for (const char* path : {R"("closed": true)", R"("closed": true, "constantSpeed": false)"}) {
        load(squarePath(path, R"("spacingMode": "percent", "spacing": 0.25, "rotation": 90)"));
        // The three positions differ by whole rounds and must give the same pose. An eighth of 360
        // is 45, the middle of the bottom edge; a quarter further is the middle of the right edge.
        // The extra 90 degrees make both bones point into the square.
        for (const double position : {0.125, 2.125, -0.875}) {
            skeleton->pathConstraints[0].values.position = position;
            EXPECT_THAT(at("a", {1, 0}), IsNear(Vec2{45, 1})) << path << position;
            EXPECT_THAT(at("b", {1, 0}), IsNear(Vec2{89, 45})) << path << position;
        }
    }
}

TEST_P(Pose, AnOpenPathGoesStraightOnAndChainsPointAtTheNextBone) {
    // Open, the path ends at (0, 90) after 270 units. The second bone goes at -20 + 290 + 10, its
    // predecessor's length included, which is 280: 10 units straight on past the end.
    load(squarePath(R"("closed": false)", R"("positionMode": "fixed", "position": -20, "spacing": 290)"));
    EXPECT_THAT(at("a"), IsNear(Vec2{-20, 0}));
    EXPECT_THAT(at("b"), IsNear(Vec2{-10, 90}));

    // The bones sit at 60 and 130 along the path, which is (60, 0) and (90, 40). They are 50
    // apart, so the first bone, 10 long, is scaled by 5 and its tip meets the second.
    load(squarePath(R"("closed": false)", R"("positionMode": "fixed", "position": 60, "spacingMode": "fixed",
        "spacing": 70, "rotateMode": "chainScale")"));
    EXPECT_THAT(at("a", {10, 0}), IsNear(Vec2{90, 40}));
    // Without a path on the slot the constraint does nothing and the bones return to their own
    // places.
    skeleton->setAttachment("way", std::nullopt);
    EXPECT_THAT(at("a"), IsNear(Vec2{}));
}

TEST(Skeleton, AConstraintWithATakenOrOutOfRangeOrderNeverRuns) {
    // With three constraints, orders run from 0 to 2, so 3 is out of range. "ok" and "same" both
    // default to 0, and the first to claim it wins.
    Skeleton skeleton(readSkeleton(R"({"bones": [{"name": "root"}, {"name": "a", "parent": "root"},
        {"name": "goal", "parent": "root", "y": 9}],
        "ik": [{"name": "late", "order": 3, "bones": ["a"], "target": "goal"}, {"name": "ok", "bones": ["a"], "target": "goal"}],
        "transform": [{"name": "same", "bones": ["a"], "target": "goal"}]})"));
    // The goal is computed ahead of "a", against the order in the file, because the constraint
    // needs its target first.
    const std::vector<PoseStep*> expected{&skeleton.bones[0], &skeleton.bones[2], &skeleton.bones[1],
                                          skeleton.findIkConstraint("ok")};
    EXPECT_EQ(skeleton.updateOrder().steps, expected);
}

TEST(Skeleton, SkinsSwapAttachmentsAndWakeTheirBones) {
    Skeleton skeleton(readSkeleton(R"({"bones": [{"name": "root"}, {"name": "cape", "parent": "root", "skin": true}],
        "slots": [{"name": "hat", "bone": "root", "attachment": "hat"}],
        "skins": [{"name": "red", "bones": ["cape"], "attachments": {"hat": {"hat": {"name": "fez", "width": 4, "height": 2}}}},
                  {"name": "blue", "attachments": {"hat": {"hat": {"name": "cap", "x": 5, "width": 4, "height": 2}}}},
                  {"name": "bare", "attachments": {}}]})"));
    const Slot& hat = skeleton.slots[0];
    // No skin is set yet and there is no default one, so the name in the slot finds nothing.
    EXPECT_FALSE(hat.attachment());
    skeleton.setSkin("red");
    EXPECT_EQ(hat.attachment()->name, "fez");
    EXPECT_TRUE(skeleton.findBone("cape")->active);
    // "blue" replaces the picture because it has an entry under the same key; "bare" has none, so
    // the cap stays on. The cape belongs to neither and goes to sleep.
    skeleton.setSkin("blue");
    skeleton.setSkin("bare");
    EXPECT_EQ(hat.attachment()->name, "cap");
    EXPECT_FALSE(skeleton.findBone("cape")->active);
    skeleton.updateWorldTransform();
    EXPECT_THAT(skeleton.getBounds(), IsNear(Rect{3, -1, 7, 1}));
    EXPECT_THROW(skeleton.setSkin("green"), Error);
    // The cap is still shown, but the current skin has no such entry to look up by name.
    EXPECT_THROW(skeleton.setAttachment("hat", "hat"), Error);
}

}  // namespace
}  // namespace dz
