/*
 * Operates machines mounted on parked test vehicles and checks their joints, contacts and grip.
 * MachineTest parks the vehicle and hands out its machine; the tests then send input through
 * onInput, onMove or onControl, step the physics and read motor speeds, joint positions or the
 * state of nearby objects. Ghost boxes provide contacts without pushing anything, and some
 * collisions are emitted by hand to fix their force or position. HookTest adds a crane, its hook
 * and a lamp that shows whether the trigger is available.
 */
#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/views/outline_group.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "level/context/object_fields.h"
#include "level/destruction/damage.h"
#include "level/destruction/destructible.h"
#include "level/godot/godot_sprite.h"
#include "level/host/controller_view.h"
#include "support/vehicle/vehicle_test.h"
#include "vehicle/machines/machine.h"
#include "vehicle/machines/machine_classes.h"
#include "vehicle/machines/parts/rig_parts.h"

namespace dz {
namespace {

// Keeps only the last availability the machine reported, so a test can read it as a plain flag.
class TriggerLamp : public ControllerView {
public:
    void updateCtrl(const std::string&, const MachineButtonsInfo&, bool) override {}
    void updateTriggerButtonState(const Owner&, bool available) override { isLit = available; }
    void cancelAll() override {}

    bool isLit = false;
};

class MachineTest : public VehicleTest {
protected:
    // Each call replaces `train`, which later lines of a test rely on. The cast to a reference
    // throws std::bad_cast if the vehicle carries some other kind of machine.
    Machine& mount(const std::string& kind) {
        train = park(kind);
        return dynamic_cast<Machine&>(*train->machine());
    }

    /// A box that floats where it is put, and that nothing pushes.
    DisplayObject& addGhost(Vec2 position, Vec2 size = {200, 100}) {
        auto& box = train->parent()->add<RectShape>(size);
        box.setPosition(position);
        // A sensor still reports its contacts, which the hammer and hook tests depend on, but
        // gives no collision response.
        physics().addBody(box, BodyType::Dynamic, Fixture{.isSensor = true}).setGravityScale(0);
        return box;
    }

    Handle<Train> train;
};

TEST_F(MachineTest, PartSettingsAreKeysWithValues) {
    auto& part = stage().add<Group>();
    part.attach<LevelObject>(LevelObject{.lhUserCustomInfo = {{"onLoad", ";main=1;;bare;a=b=c;empty=;line=1;line=2"}}});
    // In "a=b=c" the value ends at the second equals sign, so a is "b" and the rest is dropped. A
    // bare key, an empty value and an absent key such as b all read as "", and of two entries with
    // the same key the last wins.
    const std::map<std::string, std::string> expected{{"main", "1"}, {"bare", ""},  {"a", "b"},
                                                      {"b", ""},     {"empty", ""}, {"line", "2"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(customData(part, key), value) << key;
}

TEST_F(MachineTest, FirstMotorIsHeldUnlessItIsMoved) {
    Machine& machine = mount("excavator");
    const Handle<Joint> boom = machine.joint("motor1");
    EXPECT_NEAR(boom->maxMotorTorque(), MachineMotors::MAX_TORQUE, 1);

    // One slot per motor: 0.5 gives motor1 a speed of 12.5 and -1 gives motor3 -50, while the
    // empty slot leaves motor2 at 0. A moving motor1 also trades its holding torque for a much
    // lower one.
    machine.onInput({0.5, {}, -1, {}});
    EXPECT_EQ(boom->motorSpeed(), 12.5);
    EXPECT_LT(boom->maxMotorTorque(), 5000);
    EXPECT_EQ(machine.joint("motor2")->motorSpeed(), 0);
    EXPECT_EQ(machine.joint("motor3")->motorSpeed(), -50);

    // Zero and empty differ: 0 stops motor1 and restores its holding torque, while the empty third
    // slot lets motor3 run on at -50.
    machine.onInput({0, {}, {}, {}});
    EXPECT_NEAR(boom->maxMotorTorque(), MachineMotors::MAX_TORQUE, 1);
    EXPECT_EQ(machine.joint("motor3")->motorSpeed(), -50);
}

TEST_F(MachineTest, IndicatorsRideOnTheirJoints) {
    Machine& machine = mount("excavator");
    // Moves the arm first, so that a tag left at its starting place would no longer match its
    // joint.
    machine.onMove(-1, {});
    wait(500ms);
    std::vector<Vec2> tags;
    for (const DisplayObject& child : train->children()) {
        if (child.has<ControlIndicator>()) tags.push_back(child.position());
    }
    // Has to stop the test on failure, since tags[2] is read next.
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_THAT(tags[2], IsNear(machine.joint("motor3")->anchorA()));
}

TEST_F(MachineTest, UpRaisesAnArmThatWasTurnedRound) {
    Machine& machine = mount("excavator_turned");
    const DisplayObject& bucket = *machine.objectWithCustomData("main");
    const double height = bucket.y();
    // The direction comes from the first button's own inputDir, negated for up, because the turned
    // arm needs its input matched to its side. Up means a smaller y.
    machine.onMove(-machine.getCtrlButtonsInfo().buttons[0].inputDir, {});
    wait(1s);
    EXPECT_LT(bucket.x(), train->getBody().x());
    EXPECT_LT(bucket.y(), height - 100);
}

TEST_F(MachineTest, ContactThatWasCountedAlwaysEnds) {
    using enum OpenContacts::Change;
    mount("excavator");
    DisplayObject &part = addGhost({}), &box = addGhost({});
    const CollisionEvent began{part, box}, ended{part, box, CollisionPhase::Ended};
    OpenContacts contacts;
    // Two begins for the same pair open two contacts, but only the first counts as an arrival.
    EXPECT_EQ(contacts.noteMovable(began), Arrived);
    EXPECT_EQ(contacts.noteMovable(began), None);

    // Hidden and static, the box is no longer movable, so a new begin is ignored. The ends of
    // contacts counted earlier must still be taken: 2 to 1 gives None, 1 to 0 gives Left.
    // Filtering ends by the box's present state would leave the count open for good.
    box.setVisible(false);
    box.body()->setType(BodyType::Static);
    EXPECT_EQ(contacts.noteMovable(ended), None);
    EXPECT_EQ(contacts.noteMovable(ended), Left);
    EXPECT_EQ(contacts.noteMovable(began), None);
}

TEST_F(MachineTest, TelescopeMovesOneStageAtATime) {
    Machine& crane = mount("crane");
    const Joint &first = *crane.joint("motor2"), &second = *crane.joint("motor4");
    const double full = first.limits().upper;
    // Holds the input for the given time, then sends 0 and steps twice so the stage has stopped
    // before it is measured.
    const auto move = [&](double direction, Millis time) {
        crane.onMove({}, direction);
        wait(time);
        crane.onMove({}, 0);
        step(2);
    };
    move(1, 600ms);
    EXPECT_GT(first.jointTranslation(), 80);
    EXPECT_NEAR(second.jointTranslation(), 0, 2);
    // The second stage starts only once the first is fully out, and is expected to reach the same
    // upper limit, which is why `full` is read from the first joint alone.
    move(1, 2s);
    EXPECT_EQ(second.jointTranslation(), full);
    // Coming in, the order is reversed: the second stage retracts while the first stays at its
    // limit.
    move(-1, 600ms);
    EXPECT_NEAR(first.jointTranslation(), full, 2);
    EXPECT_LT(second.jointTranslation(), full - 80);
}

TEST_F(MachineTest, HammerShakesWhileHeldAndHandlesEachObjectOnce) {
    Machine& hammer = mount("hammer");
    const Joint& piston = *hammer.joint("motor3");
    int blows = 0;
    // The small ghost overlaps the hammer from the start, so the 200 ms without a blow show that
    // contact alone does no damage while the switch is off.
    setDamageHandler(addGhost(hammer.objectWithCustomData("hammer")->position(), {20, 20}), [&] { ++blows; });
    wait(200ms);
    EXPECT_EQ(blows, 0);

    hammer.onControl(1, {});
    int turns = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const double speed = piston.motorSpeed();
        step();
        // Adds 1 for each frame in which the motor speed changed, which counts the strokes'
        // reversals.
        turns += piston.motorSpeed() != speed;
    }
    EXPECT_GE(turns, 8);
    EXPECT_EQ(blows, 1);

    step(2);
    const double speed = piston.motorSpeed();
    hammer.onControl(0, {});
    // Release stops the piston at once, without a step, and the next press resumes with the same
    // speed and sign.
    EXPECT_EQ(piston.motorSpeed(), 0);
    hammer.onControl(1, {});
    EXPECT_EQ(piston.motorSpeed(), speed);
}

TEST_F(MachineTest, HammerBlowFadesEachPieceOnceThoughManyRaysMeetIt) {
    Machine& hammer = mount("hammer");
    DisplayObject& chisel = *hammer.objectWithCustomData("hammer");
    auto& crate =
        loaders.layer(LevelLayer::Player)
            .add<GodotSprite>(godot::SpriteRecord{
                .resPath = "assets/levels/godot/props/crate.png", .size = {172, 172}, .position = {-2000, 0}});
    makeDestructible(crate, root, {});
    const DestructibleGroup& pieces = *createDestruction(crate);
    ASSERT_EQ(pieces.numChildren(), 4);
    // Transitions already running are subtracted later, so only those started by the blow are
    // counted.
    const int fading = root.transMgr.goingOn();

    // Left of the crate, level with its middle: each ray to the right meets two pieces, and some rays meet three.
    const Vec2 blow{-2100, 0};
    hammer.onControl(1, {});
    // The contact names only one piece; the position decides where the rays start and so which
    // others they reach.
    collisionsOf(chisel).collision.emit({.target = chisel, .other = pieces.child(0), .position = blow});
    step(2);
    int loose = 0;
    for (const DisplayObject& piece : pieces.children()) {
        if (isDestructiblePiece(piece)) continue;
        ++loose;
        EXPECT_GT(piece.body()->linearVelocity().x, 0) << "pushed away from the blow";
    }
    EXPECT_EQ(loose, 4);
    // One new transition per loosened piece, 4 in all; starting one per ray hit would give more.
    EXPECT_EQ(root.transMgr.goingOn() - fading, loose);
}

TEST_F(MachineTest, BreakerBreaksOnlyAtAHardHit) {
    DisplayObject& ball = *mount("breaker").objectWithCustomData("hammer");
    auto& crate =
        loaders.layer(LevelLayer::Player)
            .add<GodotSprite>(godot::SpriteRecord{
                .resPath = "assets/levels/godot/props/crate.png", .size = {172, 172}, .position = {-2000, 0}});
    makeDestructible(crate, root, {});
    // The limit is exclusive, and 25 must come first: both hits strike the same crate, which 26
    // breaks.
    for (const double force : {25, 26}) {
        collisionsOf(ball).postCollision.emit({.target = ball, .other = crate, .force = force});
        step(2);
        EXPECT_EQ(destructibleGroup(crate) != nullptr, force > 25);
    }
}

TEST_F(MachineTest, DrillFixesItsBodyAndArmAndTurnsItsBit) {
    Machine& drill = mount("drill");
    const Body& body = *drill.objectWithUniqueName("body")->body();
    // Joins the frame numbers of the visible pictures. Two shown at once would add a digit and
    // none would drop one, so the sampled string also checks that they take turns.
    const auto shownFrame = [&] {
        std::string shown;
        for (const DisplayObject& picture : drill.objectWithUniqueName("bit")->asGroup()->children()) {
            if (picture.isVisible()) shown += customData(picture, "frame");
        }
        return shown;
    };
    drill.onControl(0.3, {});
    // While the bit turns, the arm ignores this move and the body is static, so motor1 stays at 0.
    drill.onMove(1, 1);
    EXPECT_EQ(body.type(), BodyType::Static);
    EXPECT_EQ(drill.joint("motor1")->motorSpeed(), 0);
    std::string frames;
    for (int i = 0; i < 6; ++i) {
        step(4);
        frames += shownFrame();
    }
    EXPECT_EQ(frames, "123231");

    // The drill was started through the first slot; a 0 in the second ends it all the same, and
    // the arm obeys again.
    drill.onControl({}, 0);
    drill.onMove(1, {});
    EXPECT_TRUE(body.isDynamic());
    EXPECT_EQ(drill.joint("motor1")->motorSpeed(), DEFAULT_MOTOR_SPEED);
}

TEST_F(MachineTest, StickerIsPinnedToThePartUnderItAndRidesOnIt) {
    addMachineClasses(attachmentTable());
    const auto makeMachine = [&]() -> Machine& {
        return dynamic_cast<Machine&>(attachmentTable().createByName(stage(), &root, "pasters-machine-red-hammer", ""));
    };
    Machine& drawn = makeMachine();
    auto& sticker = stage().add<OutlineGroup>("pasters-logo-nil-star", PieceViewOptions{});
    // The same sticker is tried over both parts. Only the housing takes it, and the refusal over
    // the striker must not add a second entry to the pinned list.
    for (const std::string part : {"housing", "striker"}) {
        sticker.setPosition(drawn.objectWithUniqueName(part)->localToContent());
        EXPECT_EQ(drawn.checkPinned(sticker), part == "housing");
    }
    ASSERT_EQ(drawn.getPinnedObjects().size(), 1u);

    Machine& driven = makeMachine();
    // The pinned list of one machine is applied to another, which takes the sticker over as a
    // child of its own housing so that it moves along.
    driven.addLevelPinnedObjects(drawn.getPinnedObjects(), {});
    EXPECT_EQ(sticker.parent(), driven.objectWithUniqueName("housing"));
    EXPECT_TRUE(sticker.isVisible());
}

class HookTest : public MachineTest {
protected:
    void SetUp() override {
        // The lamp already exists here: member initialisers run when the fixture is constructed,
        // before SetUp().
        root.ui->controllerView = lamp;
        crane = mount("crane");
        hook = crane->objectWithCustomData("hook");
    }

    // Puts the box 110 below the hook and marks it as cargo before stepping, so that the contact
    // already finds the right type. `offCentre` shifts it sideways.
    DisplayObject& addCargo(double offCentre = 0) {
        DisplayObject& cargo = addGhost(hook->position() + Vec2{offCentre, 110});
        setInteractType(cargo, InteractType::Cargo);
        step(2);
        return cargo;
    }
    void setSwitch(bool isOn) {
        crane->onControl({}, isOn);
        step(2);
    }

    TriggerLamp& lamp = stage().add<TriggerLamp>();
    Handle<Machine> crane;
    Handle<DisplayObject> hook;
};

TEST_F(HookTest, TakesOnlyCargoThatLiesUnderIt) {
    addGhost(hook->position() + Vec2{0, 110});
    // The plain box lies right under the hook but is no cargo. The cargo, 200 wide and 90 off
    // centre, still spans the hook's middle yet is refused; moved by -60 it is 30 off and
    // accepted.
    DisplayObject& cargo = addCargo(90);
    setSwitch(true);
    EXPECT_FALSE(lamp.isLit);
    EXPECT_FALSE(isUnderControl(cargo));

    cargo.translate({-60, 0});
    step(2);
    EXPECT_TRUE(lamp.isLit);
    setSwitch(true);
    EXPECT_TRUE(isUnderControl(cargo));
}

TEST_F(HookTest, KeepsItsCargoWhenAnotherTouchesIt) {
    DisplayObject& first = addCargo();
    setSwitch(true);
    // Lies exactly where the first one does. If it replaced the held cargo, switching off would
    // release the wrong object and leave the first under control.
    DisplayObject& second = addCargo();
    setSwitch(false);
    EXPECT_FALSE(isUnderControl(first));
    EXPECT_FALSE(isUnderControl(second));
}

TEST_F(HookTest, ForgetsReleasedCargoThatNoLongerTouchesIt) {
    DisplayObject& cargo = addCargo();
    setSwitch(true);
    // With an empty mask the contact ends while the cargo is held. The lamp stays lit because the
    // hook still has something to release.
    cargo.body()->setFilter({.maskBits = 0});
    step(2);
    EXPECT_TRUE(lamp.isLit);

    setSwitch(false);
    EXPECT_FALSE(lamp.isLit);
    setSwitch(true);
    EXPECT_FALSE(isUnderControl(cargo));
}

TEST_F(HookTest, LetsGoOfCargoThatExplodes) {
    DisplayObject& cargo = addCargo();
    const int joints = physics().jointCount();
    setSwitch(true);
    ASSERT_EQ(physics().jointCount(), joints + 1);

    // Imitates the explosion: the state event first, then a static body. The joint must go
    // although the switch is still on.
    underControlStateEvent(cargo).emit();
    cargo.body()->setType(BodyType::Static);
    step(2);
    EXPECT_EQ(physics().jointCount(), joints);
    EXPECT_FALSE(isUnderControl(cargo));
    EXPECT_FALSE(lamp.isLit);
}

}  // namespace
}  // namespace dz
