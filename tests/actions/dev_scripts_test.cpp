/*
 * Exercises the developer actions: first the pure mapping from a joystick angle to motor commands,
 * then touches that drive real motors, a triangle cut into a heap, and the argument check of the
 * test action. The fixture loads one level for each of its tests, so motor speeds and ray casts
 * read that level's live physics. Since y grows downwards, "above" means a smaller y throughout.
 */
#include "actions/dev/rig_joystick.h"
#include "actions/dev/test_scripts.h"
#include "config/layout.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "level/godot/godot_bezier_track.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_loader.h"
#include "level/level_object.h"
#include "support/actions/level_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

// Sectors are 45 degrees wide and centred on multiples of 45, and the upper edge belongs to the
// sector: 22.5 is still right, 22.6 is already the next one. Left wraps round, so it takes both
// 180 and -157.5.
TEST(RigJoystickSteer, EachDirectionFallsInOneOfEightSectorsWithItsUpperEdge) {
    struct Case {
        double degrees;
        std::string_view text;
        double motor1, motor2, knob;
    };
    for (const Case& row :
         {Case{90, "Bototm", 20, 0, 90}, Case{0, "Right", 0, -20, 0}, Case{22.5, "Right", 0, -20, 0},
          Case{22.6, "Bototm Right", 20, -20, 45}, Case{-157.5, "Left", 0, 20, 180}, Case{180, "Left", 0, 20, 180},
          Case{-157.4, "Upper Left", -20, 20, 225}, Case{-90, "Upper", -20, 0, 270},
          Case{-22.5, "Upper Right", -20, -20, 315}, Case{135, "Bototm Left", 20, 20, 135}}) {
        SCOPED_TRACE(row.degrees);
        const RigJoystick::Steer steer = RigJoystick::steerFor(row.degrees);
        EXPECT_EQ(steer.text, row.text);
        EXPECT_EQ(steer.motor1, row.motor1);
        EXPECT_EQ(steer.motor2, row.motor2);
        // The knob angle is the sector's centre written from 0 up to 360, so -90 comes back as
        // 270.
        EXPECT_EQ(steer.knobDirection, row.knob);
    }
}

class DevScriptsTest : public LevelTest {
protected:
    DevScriptsTest() { startLevel("test/dev_scripts"); }

    double speedOf(std::string_view joint) const {
        const auto* loader = dynamic_cast<const GodotLoader*>(levelObject(object("rig_crate_1")).loaderID.get());
        return loader->jointWithUniqueName(joint)->getKestroJoint()->motorSpeed();
    }
    /// The y where something falling at x meets the heap.
    static double surfaceAt(double x) {
        // A ray that hits nothing leaves 5000, the far end of the ray, as the answer.
        double top = 5000;
        for (const RayHit& hit : physics().rayCast({x, -5000}, {x, 5000})) top = std::min(top, hit.position.y);
        return top;
    }
};

TEST_F(DevScriptsTest, TheJoystickAndTheSliderDriveTheirMotorsUntilLetGo) {
    DisplayObject& joystick = *findNamed("test_joystick");
    DisplayObject& knob = *findNamed("test_joystick_knob");
    const Vec2 center = joystick.contentBounds().center();
    EXPECT_FALSE(knob.isVisible());
    press(center + Vec2{0, 150});
    EXPECT_EQ(speedOf("motor1"), 20);
    EXPECT_EQ(speedOf("motor2"), 0);
    EXPECT_TRUE(knob.isVisible());
    // The expected offset scales with the drawn height and not with the touch: at a height of 450
    // it is 193, although the finger is 150 below the centre.
    EXPECT_NEAR(knob.contentBounds().center().y - center.y, (225 - 32) * joystick.contentBounds().height() / 450, 1);
    // Straight on into the upper left, without letting go.
    moveTo(center + Vec2{-100, -100});
    // An offset of (-100, -100) is -135 degrees, so both motors change within the same touch.
    EXPECT_EQ(speedOf("motor1"), -20);
    EXPECT_EQ(speedOf("motor2"), 20);
    lift();
    EXPECT_EQ(speedOf("motor1"), 0);
    EXPECT_EQ(speedOf("motor2"), 0);
    EXPECT_FALSE(knob.isVisible());

    const Vec2 slider = findNamed("test_slider")->contentBounds().center();
    press(slider + Vec2{0, -100});
    EXPECT_EQ(speedOf("motor3"), 20);
    moveTo(slider + Vec2{0, 100});
    EXPECT_EQ(speedOf("motor3"), -20);
    lift();
    EXPECT_EQ(speedOf("motor3"), 0);
}

TEST_F(DevScriptsTest, ACutTakesTheTriangleOnceFromTheHeapsBody) {
    auto& heap = *object("cut_heap").as<GodotBezierTrack>();
    DisplayObject& cutter = object("heap_cutter");
    const Vec2 at = cutter.localToContent();
    const double x = heap.parent()->contentToLocal(at).x;
    // The second column, 300 to the side, is a control that the cut must leave alone.
    const double before = surfaceAt(x), aside = surfaceAt(x - 300);
    TestTerrainCut::terrianPolyBool(heap, cutter);
    step();
    // Beside its tip, 150 below the cutter, the notch's side; a ray straight through a corner may slip past it.
    const double after = surfaceAt(x + 20);
    const Vec2 tip = heap.parent()->contentToLocal(cutter.localToContent({0, 150}));
    const Vec2 corner = heap.parent()->contentToLocal(cutter.localToContent({100, -100}));
    EXPECT_GT(after, before + 50);
    EXPECT_LT(after, tip.y);
    // Straight-line interpolation along the notch's side: with an unscaled, unrotated cutter it
    // rises 250 over 100, so 20 beside the tip the surface lies 50 above it.
    EXPECT_NEAR(after, tip.y + (corner.y - tip.y) * 20 / (corner.x - tip.x), 1);
    EXPECT_NEAR(surfaceAt(x - 300), aside, 0.01);

    // The same triangle again has nothing left to take, so the surface must stay put and the heap
    // must keep its body.
    TestTerrainCut::terrianPolyBool(heap, cutter);
    step();
    EXPECT_NEAR(surfaceAt(x + 20), after, 0.01);
    ASSERT_NE(heap.body(), nullptr);
}

TEST_F(DevScriptsTest, TheTestActionTakesASpeedFromOneToTenAndDoesNothing) {
    run("rig_anchor_1", "test,speed=10");
    run("rig_anchor_1", "test");
    EXPECT_THAT([&] { run("rig_anchor_1", "test,speed=11"); }, StopsWith("speed"));
}

}  // namespace
}  // namespace dz
