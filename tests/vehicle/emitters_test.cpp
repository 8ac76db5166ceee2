/*
 * Parks test vehicles, lets simulated time pass and reads particle counts, emitter angles and
 * pixel brightness to check the effects that go with a vehicle. The chimney and jet are looked up
 * on the train itself, while the mud and the stacks are added to the stage with `root`. Most
 * checks compare a state before the pedal is pressed with one after it, so the waits between the
 * two are part of each test.
 */
#include "bricks/attachments/train_attachment_manager.h"
#include "engine/render/renderer.h"
#include "support/vehicle/vehicle_test.h"
#include "vehicle/attachments/kestro_particle_object.h"
#include "vehicle/attachments/spare/stacks.h"
#include "vehicle/attachments/splashing_mud.h"

namespace dz {
namespace {

using EmittersTest = VehicleTest;

// Returns the emitter of the first attachment that casts to the class, so a subclass such as a Jet
// has to be found here too; without one, fail() ends the search.
Emitter& chimneyOf(const Train& train) {
    for (const auto& attachment : train.getAllAttachments()) {
        if (auto* chimney = attachment->as<KestroParticleObject>()) return chimney->emitter();
    }
    fail("no chimney");
}

TEST_F(EmittersTest, AChimneySmokesUnderPowerAndLeansAwayFromTheTravel) {
    for (const double facing : {1, -1}) {
        Train& train = park(bakedVehicle("heavy_truck", facing));
        const Emitter& smoke = chimneyOf(train);
        // Mapping both a unit vector and the origin and subtracting them cancels the emitter's
        // position but keeps the mirroring and rotation of its parents.
        const auto headingOnScreen = [&] {
            const Vec2 ahead = Vec2{1, 0}.rotatedDegrees(smoke.params.angle);
            return (smoke.localToContent(ahead) - smoke.localToContent()).angleDegrees();
        };
        EXPECT_EQ(smoke.particleCount(), 0);
        pressPedal(train, 1);
        wait(2s);
        EXPECT_GT(smoke.particleCount(), 5);
        // With y growing downwards -90 is straight up; 65 more is a lean to the left, -155, for
        // either facing.
        EXPECT_NEAR(headingOnScreen(), -90 - 65, 2);

        train.setSpeedScale(0);
        wait(2s);
        EXPECT_NEAR(headingOnScreen(), -90, 2);
        train.setPower(false);
        wait(2s);
        EXPECT_EQ(smoke.particleCount(), 0);
        train.removeSelf();
    }
}

TEST_F(EmittersTest, AJetBurnsOnlyWhileItPushes) {
    park("runabout");
    // Must precede Train::create, so that the truck's emitter is built as a Jet.
    attachmentTable().registerClass(
        TrainAttachmentManager::EMITTER_CLASS,
        [](Group& parent, LevelContext*, const AttachmentDefinition& definition) -> TrainAttachment& {
            return parent.add<Jet>(*definition.particle);
        });
    for (const int facing : {1, -1}) {
        Train& train = *Train::create(stage(), root, bakedVehicle("heavy_truck", facing));
        train.start();
        for (const int direction : {1, -1}) {
            pressPedal(train, direction);
            // Calls drive() by hand before each step.
            for (int frame = 0; frame < 60; ++frame, step()) train.drive();
            EXPECT_EQ(chimneyOf(train).isEmitting(), direction == facing) << facing << " " << direction;
        }
        train.clearPhysics();
    }
}

TEST_F(EmittersTest, MudComesInBurstsIntoTheVehiclesParticleLayer) {
    Train& train = park("runabout");
    auto& mud = stage().add<SplashingMud>(root);
    mud.placeView({1300, 1000});
    for (const int bursts : {1, 2}) {
        mud.splash(0);
        wait(250ms);
        // The second burst adds to the first: about 20 particles, then about 40.
        EXPECT_NEAR(mud.emitter(0).particleCount(), 20 * bursts, 3);
        EXPECT_NEAR(mud.emitter(0).rotation(), 17.5, 7.5);
        EXPECT_NEAR(mud.emitter(1).rotation(), -17.5, 7.5);
    }
    // Both emitters hang in the train's layer, not under the mud, so clearSelf() has to take them
    // out of there.
    EXPECT_EQ(train.particleParent().numChildren(), 2);
    mud.clearSelf();
    wait(100ms);
    EXPECT_EQ(train.particleParent().numChildren(), 0);
}

TEST_F(EmittersTest, StacksPuffHarderAndLeanBackWhileTheVehicleDrives) {
    Train& train = park("runabout");
    const ParticleObjectOptions options;
    const std::array<ParticleObject*, 3> stacks{
        &stage().add<Stack1>(root, options), &stage().add<Stack2>(root, options), &stage().add<Stack3>(root, options)};
    for (ParticleObject* stack : stacks) {
        stack->placeView({1400, 1800});
        stack->startPlay();
    }
    wait(500ms);
    for (ParticleObject* stack : stacks) EXPECT_NEAR(stack->emitter().particleCount(), 4, 1);
    pressPedal(train, 1);
    wait(600ms);
    for (ParticleObject* stack : stacks) {
        EXPECT_GT(stack->emitter().particleCount(), 9);
        EXPECT_EQ(stack->emitter().rotation(), -45);
    }
}

TEST_F(EmittersTest, AHintMakesTheVehicleGlowAndLeavesItAsItWas) {
    Train& train = park("runabout");
    const auto brightness = [&] {
        // Multiplying before dividing matters here: 2 / 3 alone is 0 in integers.
        const Bitmap picture = *renderer().capture(train.getBodyView(), {.pixelsPerUnit = 0.25});
        return picture.at(picture.width() / 2, picture.height() * 2 / 3).g;
    };
    const int plain = brightness();
    train.hintBloom();
    wait(300ms);
    EXPECT_GT(brightness(), plain + 10);
    wait(500ms);
    EXPECT_NEAR(brightness(), plain, 2);
}

}  // namespace
}  // namespace dz
