// What holds for every machine of the table, on its own test vehicle and facing either way, and for the course models
// that carry one.
#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/views/piece_factory.h"
#include "engine/display/rect_shape.h"
#include "engine/physics/physics.h"
#include "foundation/json/json_reader.h"
#include "foundation/storage/assets_manager.h"
#include "support/vehicle/vehicle_test.h"
#include "vehicle/machines/machine.h"
#include "vehicle/machines/machine_classes.h"

namespace dz {
namespace {

// Cut off each key to get the name of its test vehicle, and put back to look up the sticker.
const std::string KEY_PREFIX = "pasters-machine-white-";
/// The collision category of a gate's unseen roadblock: it stops vehicles, and their machines pass through it.
constexpr std::uint16_t ROADWAY = 16;

// Relies on each key starting with the prefix, as substr() cuts by length without comparing.
std::vector<std::string> machineKinds() {
    std::vector<std::string> kinds;
    for (const auto& [key, definition] : machinesList()) kinds.push_back(key.substr(KEY_PREFIX.size()));
    return kinds;
}

/// Where the vehicle's bodies are, as seen from its head.
std::vector<Vec2> pose(const Train& train) {
    const DisplayObject& head = train.getBody();
    std::vector<Vec2> points;
    for (const auto& member : train.members()) {
        points.push_back((member->position() - head.position()).rotatedDegrees(-head.rotation()));
    }
    return points;
}

// Largest distance between points of equal index, so `second` must list the same members in the
// same order. `mirror` scales the second pose: with {-1, 1}, (-10, 5) matches (10, 5) at distance
// 0.
double farthestApart(const std::vector<Vec2>& first, const std::vector<Vec2>& second, Vec2 mirror = {1, 1}) {
    double distance = 0;
    for (size_t i = 0; i < first.size(); ++i) distance = std::max(distance, first[i].distanceTo(second[i] * mirror));
    return distance;
}

class RiggedVehicleTest : public VehicleTest {
protected:
    static void remove(Train& train) {
        // Takes the bodies and joints out of the world before the train itself goes, so the next
        // vehicle in a loop is parked in a free place.
        train.clearPhysics();
        train.removeSelf();
    }

    /// As its slider does; `side` is that of the knob, and mirrored where the slider lies across the screen.
    static void push(Train& train, size_t control, double side) {
        const MachineButtonInfo button = train.getMachineCtrlButtonsInfo().buttons[control];
        // Depends on the order of the enum: SecondSlider has to be the last of the slider types.
        const bool isSlider = button.buttonType <= MachineButtonType::SecondSlider;
        // An unflipped train is never reversed. On a flipped one with inputDirFlipX set, an
        // unrotated slider is reversed and a rotated one is not; without the flag it is the other
        // way round.
        const bool isReversed = train.isFlipX() && button.inputDirFlipX != (isSlider && button.rotation != 0);
        MachineInput input;
        // inputIndex counts from 1, so 3 fills input[2], and without it control 0 fills input[0].
        // The other slots stay empty and leave their motors alone, while a side of 0 is still sent
        // as a stop.
        input[button.inputIndex.value_or(control + 1) - 1] = side * button.inputDir * (isReversed ? -1 : 1);
        train.onMachineInput(input);
    }

    /// Of all it has, the machine too.
    static double front(const Train& train) {
        // Starting from minus infinity lets a vehicle that lies wholly at negative x still give
        // its true front.
        double x = -std::numeric_limits<double>::infinity();
        for (const auto& member : train.members()) x = std::max(x, member->contentBounds().xMax);
        return x;
    }

    /// A gate's roadblock stops the vehicle's body and wheels, and its machine passes through: were a tool that sticks
    /// out before the wheels to meet it first, the pushing wheels would rear the vehicle up against the gate.
    void expectStoppedUprightByARoadblock(Train& train) {
        Group& layer = *train.getBody().parent();
        auto& roadblock = layer.add<RectShape>(Vec2{40, 600});
        // Half its height above the ground, the block stands on it; half its width of 40 leaves a
        // gap of 80 to the foremost part.
        roadblock.setPosition(layer.contentToLocal({front(train) + 100, GROUND_Y - 300}));
        // Without friction the driving wheels get no grip on the block to climb it.
        physics().addBody(roadblock, BodyType::Static, Fixture{.friction = 0, .filter = {.categoryBits = ROADWAY}});
        // Compared by address: anything else that touches the block is recorded by name as a part
        // of the machine.
        std::set<const DisplayObject*> own{&train.getBody(), &train.getTail(), &train.getChassis()};
        for (const auto& wheel : train.getWheels()) own.insert(wheel.get());
        bool isMet = false;
        std::set<std::string> partsMet;
        collisionsOf(roadblock).collision.connect(roadblock, [&](const CollisionEvent& event) {
            if (!own.contains(&event.other)) partsMet.insert(event.other.name());
            isMet |= own.contains(&event.other);
        });
        pressPedal(train, 1);
        wait(4s);
        EXPECT_TRUE(isMet) << "the vehicle never reached the roadblock";
        EXPECT_THAT(partsMet, testing::IsEmpty()) << "the machine's parts met it";
        // Guards against a vehicle that met the block but then went through or over it.
        EXPECT_LT(train.getBody().contentBounds().center().x, roadblock.contentBounds().xMin);
        EXPECT_NEAR(train.getBody().rotation(), 0, 12);
        pressPedal(train, 0);
        // The listener refers to locals of this method, so the block must be gone before it
        // returns; the course test also reuses the stage for the next model.
        roadblock.removeSelf();
    }
};

class RigTest : public RiggedVehicleTest, public testing::WithParamInterface<std::string> {};

TEST_P(RigTest, StandsStillAndLevel) {
    for (const double facing : {1, -1}) {
        Train& train = park(bakedVehicle(GetParam(), facing));
        wait(3s);
        const std::vector<Vec2> settled = pose(train);
        double strayed = 0;
        // Watches 600 steps after settling and keeps the worst deviation, so a rig that sways and
        // comes back is caught too.
        for (int i = 0; i < 200; ++i) {
            step(3);
            strayed = std::max(strayed, farthestApart(settled, pose(train)));
        }
        EXPECT_LT(strayed, 1.5) << "facing " << facing;
        EXPECT_NEAR(train.getBody().rotation(), 0, 1) << "facing " << facing;
        remove(train);
    }
}

TEST_P(RigTest, NoControlTipsTheVehicleOver) {
    for (const double facing : {1, -1}) {
        Train& train = park(bakedVehicle(GetParam(), facing));
        // The vehicle is not reset between controls: each one starts from where the earlier ones
        // left the machine, first all to one side, then all to the other.
        for (const double side : {1, -1}) {
            for (size_t control = 0; control < train.getMachineCtrlButtonsInfo().buttons.size(); ++control) {
                push(train, control, side);
                wait(4s);
                push(train, control, 0);
                EXPECT_NEAR(train.getBody().rotation(), 0, 12) << facing << " " << control << " " << side;
            }
        }
        remove(train);
    }
}

TEST_P(RigTest, DrivenAgainstAGatesRoadblockItStaysOnItsWheels) {
    expectStoppedUprightByARoadblock(park(GetParam()));
}

TEST_F(RiggedVehicleTest, EveryCourseModelWithAMachineIsStoppedUprightByAGatesRoadblock) {
    // A set, so that a model listed in several groups is driven once.
    std::set<std::string> models, driven;
    for (const JsonReader& group : readPackagedJson("assets/course/course_info.json").items()) {
        for (const JsonReader& model : group.items()) models.insert(model["name"].text());
    }
    for (const std::string& model : models) {
        Train& train = park(bakedVehicle(model, 1, "assets/course"));
        if (train.machine()) {
            SCOPED_TRACE(model);
            expectStoppedUprightByARoadblock(train);
            driven.insert(model);
        }
        remove(train);
    }
    // Without this the test would pass even if no model carried a machine.
    EXPECT_FALSE(driven.empty());
}

TEST_P(RigTest, MirroredItMovesAsItsMirrorImage) {
    std::vector<std::vector<Vec2>> poses;
    for (const double facing : {1, -1}) {
        Train& train = park(bakedVehicle(GetParam(), facing));
        // push() allows for the flipped train, so the same knob movement should give mirrored
        // poses.
        push(train, 0, -1);
        wait(1s);
        push(train, 0, 0);
        wait(2s);
        poses.push_back(pose(train));
        remove(train);
    }
    EXPECT_LT(farthestApart(poses[0], poses[1], {-1, 1}), 5);
}

TEST_P(RigTest, StickerIsAsLargeAsTheRig) {
    addMachineClasses(attachmentTable());
    const MachinePicture sticker = createMachine(stage(), KEY_PREFIX + GetParam());
    EXPECT_THAT(sticker.view->view().size(), IsNear(sticker.source.wh, 2));
}

TEST_P(RigTest, LeavesNothingBehind) {
    // Counted before parking, as the vehicle adds its own bodies and joints.
    const int bodies = physics().bodyCount(), joints = physics().jointCount();
    Train& train = park(GetParam());
    const Handle<TrainMachine> machine = train.machine();
    train.clearPhysics();
    step();
    EXPECT_FALSE(machine);
    EXPECT_EQ(physics().bodyCount(), bodies);
    EXPECT_EQ(physics().jointCount(), joints);
}

using MachineTableTest = VehicleTest;

TEST_F(MachineTableTest, EveryRowIsACardOfTheEditorsMachineTabAndEveryClassHasOne) {
    std::set<std::string> cards;
    for (const JsonReader& card : readPackagedJson("assets/layout/5_large.json")["layout"][0]["children"].items())
        cards.insert(card["key"].text());
    std::set<std::string> classes;
    for (const auto& [key, definition] : machinesList()) {
        EXPECT_TRUE(cards.contains(key)) << key;
        classes.insert(definition.name);
    }
    // There are three more rows than classes, so some classes serve several rows. A new row needs
    // a card in the layout and a change to these counts.
    EXPECT_EQ(machinesList().size(), 22u);
    EXPECT_EQ(classes.size(), 19u);
}

// googletest calls machineKinds() while registering tests, before a fixture exists. Each kind
// becomes part of a test name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Machines, RigTest, testing::ValuesIn(machineKinds()),
                         [](const auto& kind) { return kind.param; });

}  // namespace
}  // namespace dz
