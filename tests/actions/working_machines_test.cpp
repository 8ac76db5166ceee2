// The classes that carry, tip and pour, in their own test drives.
#include "engine/particles/liquid_system.h"
#include "level/context/object_fields.h"
#include "support/actions/level_test.h"
#include "support/vehicle/vehicle_test.h"
#include "vehicle/machines/machine.h"
#include "vehicle/machines/parts/concrete.h"

namespace dz {
namespace {

/// Wet concrete this near a region that sets goes with it.
constexpr double SWEPT_MARGIN = 128;

// Puts one kind of vehicle at a time into a test level and works its machine as the pad would.
// enter() has to come first, since the other helpers use the train or the level that it sets up.
class WorkingMachineTest : public LevelTest {
protected:
    // Leaves the level of the turn before, so that a test can call this in a loop. References
    // taken from an earlier turn must not be used afterwards. The second of waiting lets the
    // vehicle settle.
    Machine& enter(const std::string& levelName, const std::string& kind, double facing = 1) {
        leave();
        train = startLevel("test/" + levelName, bakedVehicle(kind, facing));
        wait(1s);
        return dynamic_cast<Machine&>(*train->machine());
    }

    /// As the controller reports a control of the pad.
    void work(size_t control, double value, Millis time) {
        // Controls are counted from 1, the arrays from 0.
        const MachineButtonInfo button = train->getMachineCtrlButtonsInfo().buttons[control - 1];
        MachineInput input;
        // Turns the value into what the pad sends, so that a test need not care about the button's
        // sense. For example, a value of 1 with an inputDir of -1, on a flipped vehicle whose
        // button flips too, gives 1 * -1 * -1 = 1.
        input[control - 1] = value * button.inputDir * (train->isFlipX() && button.inputDirFlipX ? -1 : 1);
        // The input stays in force after the wait, until another call of work() replaces it.
        // Letting go therefore takes a call with the value 0.
        train->onMachineInput(input);
        wait(time);
    }

    const LiquidSystem& liquidIn(LevelLayer layer) const {
        // Relies on the liquid being the first child of its layer; the cast throws if something
        // else is there.
        return dynamic_cast<const LiquidSystem&>(loaders->layer(layer).child(0));
    }

    void parkAtHole() {
        // Half a thousand to the left of the slab and 400 above it, from where the vehicle drops
        // and comes to rest.
        train->placeAt({object("slab").x() - 500, object("slab").y() - 400});
        wait(2s);
    }

    Handle<Train> train;
};

TEST_F(WorkingMachineTest, SkipHoldsItsLoadUntilHalfTipped) {
    for (const char* kind : {"dumptruck", "dumptruck2"}) {
        for (const double facing : {1, -1}) {
            SCOPED_TRACE(fmt::format("{} facing {}", kind, facing));
            const Body& skip = *enter("dumptruck", kind, facing).getContainerObject()->body();
            // 600 ms of tipping stays short of the point where the skip lets go, and 3 s more go
            // beyond it. A sensor body holds nothing up, so the load falls out as soon as the skip
            // becomes one; tipping back makes it solid again.
            work(1, -1, 600ms);
            EXPECT_FALSE(skip.isSensor());
            work(1, -1, 3s);
            EXPECT_TRUE(skip.isSensor());
            work(1, 1, 3s);
            EXPECT_FALSE(skip.isSensor());
        }
    }
}

TEST_F(WorkingMachineTest, ClampShutsWhenLetGoWhicheverWayItFaces) {
    for (const double facing : {1, -1}) {
        const Machine& clamp = enter("arm", "clamp", facing);
        const auto gape = [&] {
            // Adding the absolute angles of both jaws makes the measure the same for either
            // facing.
            return std::abs(clamp.joint("motor3")->jointAngle()) + std::abs(clamp.joint("motor4")->jointAngle());
        };
        work(3, 1, 1500ms);
        EXPECT_GT(gape(), 110) << "facing " << facing;
        // The value 0 is a released control, so the clamp has to close from more than 110 to less
        // than 6 by itself.
        work(3, 0, 1500ms);
        EXPECT_LT(gape(), 6) << "facing " << facing;
    }
}

TEST_F(WorkingMachineTest, RescueBasketStaysLevel) {
    for (const double facing : {1, -1}) {
        const DisplayObject& basket = *enter("lift", "rescue", facing).objectWithCustomData("platform");
        const double height = basket.y();
        work(1, -1, 1500ms);
        work(2, -facing, 1500ms);
        // As y grows downwards, a basket that has risen by 350 has a y that much smaller.
        EXPECT_LT(basket.y(), height - 350) << "facing " << facing;
        EXPECT_NEAR(basket.rotation(), 0, 3) << "facing " << facing;
    }
}

TEST_F(WorkingMachineTest, LiftReportsARegionOnceAfterAnUnbrokenStayAndLeavesItUnfaded) {
    const DisplayObject& platform = *enter("lift", "lift").objectWithCustomData("platform");
    DisplayObject& region = object("lamp_region");
    run("lamp_region", "event_register,event=on_region,id=self,listener={note,text=arrived}");
    const auto stay = [&](Vec2 offset, Millis time) {
        // The region is brought to the platform instead of the lift being driven, which makes the
        // length of a stay exact.
        region.setPosition(platform.position() + offset);
        wait(time);
    };
    // After 1.2 s the region has begun to fade. Moving it 400 aside gives it back its full alpha
    // and breaks off the stay.
    stay({}, 1200ms);
    EXPECT_LT(region.alpha(), 1);
    stay({400, 0}, 100ms);
    EXPECT_EQ(region.alpha(), 1);
    // The count starts anew here, so another 1.2 s brings no note. With the 4 s below the stay
    // lasts 5.2 s unbroken, and exactly one note follows.
    stay({}, 1200ms);
    EXPECT_EQ(notes(), "");
    wait(4s);
    EXPECT_EQ(notes(), "arrived");
    EXPECT_EQ(region.alpha(), 1);
}

TEST_F(WorkingMachineTest, ConcreteThatMissesItsTargetIsLost) {
    enter("concrete", "concrete");
    work(3, -1, 1s);
    EXPECT_FALSE(liquidIn(LevelLayer::Concrete0).particles().empty());
    // Nothing was parked at the hole, so the concrete falls beside it. Two seconds after the
    // pouring ends, it is gone from the first layer and none has reached the second, where
    // concrete gathers in the hole.
    work(3, 0, 2s);
    EXPECT_TRUE(liquidIn(LevelLayer::Concrete0).particles().empty());
    EXPECT_TRUE(liquidIn(LevelLayer::Concrete1).particles().empty());
}

TEST_F(WorkingMachineTest, FullHoleSetsOnceAndItsPavingOutlastsTheMixer) {
    enter("concrete", "concrete");
    run("hole", "event_register,event=on_concrete_complete,id=self,listener={note,text=set}");
    DisplayObject& slab = object("slab");
    parkAtHole();
    // Counted before any concrete flows, to tell afterwards what the setting has left behind.
    const int besideSlab = slab.parent()->numChildren(), onStage = stage().numChildren();
    // Nothing lets go of this control, so the mixer pours on through the long wait below. The slab
    // is a sensor until the hole sets, and becomes solid then.
    work(3, 1, 1500ms);
    EXPECT_FALSE(liquidIn(LevelLayer::Concrete1).particles().empty());
    EXPECT_TRUE(slab.body()->isSensor());

    wait(12s);
    EXPECT_EQ(notes(), "set");
    EXPECT_FALSE(slab.body()->isSensor());
    EXPECT_EQ(interactType(object("hole")), InteractType::None);
    // The pile slumps as it grows, and what has crept further than that when the hole sets stays where it lies.
    const Rect swept = concrete::boxInParent(slab).grown(SWEPT_MARGIN);
    EXPECT_EQ(std::ranges::count_if(liquidIn(LevelLayer::Concrete1).particles(),
                                    [&](const LiquidParticle& particle) { return swept.contains(particle.position); }),
              0);
    // The picture of the set concrete was taken off the screen, and the paving is all that it left.
    EXPECT_EQ(slab.parent()->numChildren(), besideSlab + 1);
    EXPECT_EQ(stage().numChildren(), onStage);

    // Clearing the vehicle's physics empties both liquid layers. The paving is the slab's own
    // neighbour, one place before it and so drawn behind it, and has to remain.
    train->clearPhysics();
    EXPECT_EQ(loaders->layer(LevelLayer::Concrete0).numChildren(), 0);
    EXPECT_EQ(loaders->layer(LevelLayer::Concrete1).numChildren(), 0);
    EXPECT_EQ(slab.parent()->child(slab.parent()->indexOf(slab) - 1).name(), "paving");
}

TEST_F(WorkingMachineTest, MixerShowsOneDrumPictureAfterAnother) {
    Group& body = *enter("concrete", "concrete").objectWithUniqueName("body")->asGroup();
    // The drum pictures are the group that comes last among the body's children.
    Group& frames = *body.child(body.numChildren() - 1).asGroup();
    std::string shown;
    for (int turn = 0; turn < 5; ++turn, step(12)) {
        for (int i = 0; i < frames.numChildren(); ++i) shown += frames.child(i).isVisible() ? std::to_string(i) : "";
    }
    // One picture must be visible at each of the five looks: two at once would make the string
    // longer, and none would make it shorter. The starting picture is left open, so four sequences
    // are right.
    EXPECT_THAT(shown, testing::AnyOf("01230", "12301", "23012", "30123"));
}

}  // namespace
}  // namespace dz
