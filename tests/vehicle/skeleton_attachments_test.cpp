/*
 * Checks the attachments drawn with skeletons by feeding them one small substituted skeleton
 * instead of packaged ones. The fixture's constructor replaces the skeleton's JSON and the texture
 * reader, so both are in place before a test builds a player, role or gun. The tests then start,
 * drive or aim these and read the current track, the pipe's place or the speed of nearby bodies. A
 * track entry's identity tells a restart from an animation that simply runs on.
 */
#include "bricks/catalogue/config.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "engine/render/texture_cache.h"
#include "foundation/storage/assets_manager.h"
#include "skeleton/view/spine_animation.h"
#include "support/vehicle/vehicle_test.h"
#include "vehicle/attachments/spare/role_attachment.h"
#include "vehicle/attachments/spare/spine_engineering_controller.h"
#include "vehicle/attachments/spare/spine_group_player.h"
#include "vehicle/attachments/spine_player.h"
#include "vehicle/building/wheel_skeletons.h"

namespace dz {
namespace {

constexpr const char* PIPE_PART = "equips-guanzi-guanzi2";

/// Serves one small skeleton under the name "guanzi": a pipe off its origin, on a bone that can be aimed.
class SkeletonAttachmentsTest : public VehicleTest {
protected:
    SkeletonAttachmentsTest() {
        // Half a second long and used for all three animations. It is passed as an argument, so
        // its braces stay single, while those of the format string itself are doubled.
        const std::string wobble = R"({"bones": {"muzzle": {"rotate": [{"angle": 0}, {"time": 0.5, "angle": 9}]}}})";
        assets().substitute("assets/spine/shape/guanzi/export/skeleton.json", fmt::format(R"({{
            "skeleton": {{}},
            "bones": [{{"name": "root"}}, {{"name": "axis", "parent": "root"}},
                      {{"name": "muzzle", "parent": "axis", "x": 100}}],
            "slots": [{{"name": "pipe;shape=1", "bone": "axis", "attachment": "{0}"}}],
            "skins": [{{"name": "default",
                        "attachments": {{"pipe;shape=1": {{"{0}": {{"x": 50, "width": 100, "height": 20}}}}}}}}],
            "animations": {{"animation": {1}, "dianhuo": {1}, "fire": {1}}}}})",
                                                                                          PIPE_PART, wobble));
        // Paths that contain the part's name are answered with a packaged particle picture, so the
        // part needs no texture of its own; other paths are read as usual.
        textures().setResourceReader([](const std::string& path) {
            return assets().read(path.find(PIPE_PART) == path.npos ? path : "assets/particles/smoke5.png");
        });
    }
};

TEST_F(SkeletonAttachmentsTest, APlayerStartsOnceAndFadesOut) {
    auto& player = stage().add<SpinePlayer>(AttachmentDefinition{.spine = "guanzi"});
    player.stopPlay();
    EXPECT_FALSE(player.skeleton().isPlaying());
    player.startPlay();
    const TrackEntryRef first = player.skeleton().getCurrent(0);
    player.startPlay();
    // A restart would have made a new entry, so equality shows that the second call did nothing.
    EXPECT_EQ(player.skeleton().getCurrent(0), first);
    player.stopPlay();
    wait(500ms);
    EXPECT_NE(player.skeleton().getCurrentName(0), "animation");
}

TEST_F(SkeletonAttachmentsTest, PipesArePlacedByTheirPartAndFlameWhileTheVehicleDrives) {
    Train& train = park("runabout");
    auto& player = stage().add<SpineGroupPlayer>(root, "guanzi", PIPE_PART);
    player.placeView({300, 200});
    player.scaleView({2, 2});
    auto& role = stage().add<RoleAttachment>(root, "guanzi", StickerPlacement{.position = {300, 200}});
    const auto expectPlaying = [&](const std::string& name) {
        for (const SpineAnimation* pipe : {&player.skeleton(), &role.skeleton()}) {
            EXPECT_EQ(pipe->getCurrentName(0), name);
            // The pipe's middle lies 50 from the skeleton's origin, and one player is scaled by 2.
            // Both must still put the part itself, not the origin, at the given place.
            EXPECT_LT(pipe->getChildByName(PIPE_PART)->localToContent().distanceTo({300, 200}), 0.01);
        }
    };
    expectPlaying("animation");
    pressPedal(train, 1);
    // 200 ms falls within the half second of the first animation; after another second the next
    // one must have taken over.
    wait(200ms);
    expectPlaying("dianhuo");
    wait(1s);
    expectPlaying("fire");
    train.setPower(false);
    wait(1s);
    expectPlaying("animation");
}

TEST_F(SkeletonAttachmentsTest, OnlyAPropellerStartsAfreshAndAFigureIsNamedByItsSticker) {
    // The three paths show how a kind is resolved: "light_red" is looked up in "light/red", and
    // "character" takes the last word of the sticker's name, "guanzi", under "attachments".
    for (const std::string name : {"airscrew1", "light/red", "attachments/guanzi"}) {
        assets().substitute("assets/spine/shape/" + name + "/export/skeleton.json",
                            *assets().read("assets/spine/shape/guanzi/export/skeleton.json"));
    }
    for (const std::string kind : {"airscrew1", "light_red", "character"}) {
        auto& role = stage().add<RoleAttachment>(root, kind, StickerPlacement{"pasters-character-nil-guanzi"});
        role.startPlay();
        const TrackEntryRef first = role.skeleton().getCurrent(0);
        role.startPlay();
        // Only the propeller gets a new track entry from the second start; the others keep the one
        // they have.
        EXPECT_EQ(role.skeleton().getCurrent(0) != first, kind == "airscrew1") << kind;
        role.stopPlay();
        EXPECT_FALSE(role.skeleton().isPlaying()) << kind;
    }
}

TEST_F(SkeletonAttachmentsTest, AGunTakesTheColourAimsAndBlastsLooseThingsAway) {
    const ColorEntry red = catalogue().getColoredBlockInfo("blocks-block-red-2")->color;
    auto& gun = stage().add<SpineEngineeringController>(GunOptions{.spine = "guanzi", .colorInfo = red});
    EXPECT_TRUE(gun.skeleton().getChildByName(PIPE_PART)->as<Shape>()->effect());
    gun.controlAim(0);
    wait(50ms);
    // Measured from axis to muzzle, so the result does not depend on where the gun stands; -45
    // points up and to the right.
    EXPECT_NEAR((gun.getMuzzleWorldPosition() - gun.getAxisWorldPosition()).angleDegrees(), -45, 0.01);
    gun.setBulletConfig(1600, 1600);
    EXPECT_NEAR(gun.gunConfig().bulletGravityScale, 10 / 9.8, 1e-6);

    const auto crateAt = [](double x) -> Body& {
        auto& crate = stage().add<RectShape>(Vec2{60, 60});
        crate.setX(x);
        return physics().addBody(crate, BodyType::Dynamic);
    };
    // All on one line, each 60 wide. The crate at 100 covers the one at 250 from the blast, while
    // nothing stands before the one at -500, which is spared by distance alone. The bomb must not
    // push itself.
    Body &bomb = crateAt(0), &near = crateAt(100), &shielded = crateAt(250), &far = crateAt(-500);
    SpineEngineeringController::explodeRaycast(bomb.object());
    EXPECT_GT(near.linearVelocity().x, 100);
    for (const Body* spared : {&bomb, &shielded, &far}) EXPECT_EQ(spared->linearVelocity(), Vec2{});
}

TEST_F(SkeletonAttachmentsTest, AWheelsNameCannotLeadToAnotherFolder) {
    // Places a skeleton exactly where the name would lead, so that a null result cannot come from
    // a file that is merely absent.
    assets().substitute("assets/images/components/../guanzi/export/skeleton.json", "{}");
    auto& picture = stage().add<RectShape>(Vec2{100, 100});
    picture.setName("equips-tire-tread-../guanzi");
    EXPECT_FALSE(createWheelSkeleton(stage(), picture));
}

}  // namespace
}  // namespace dz
