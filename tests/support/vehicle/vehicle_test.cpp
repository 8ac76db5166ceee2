/*
 * Puts real vehicles on a loaded level so that tests can drive them. The fixture starts physics
 * and loads the level with its bodies; park() then builds a vehicle at the start mark and gives it
 * time to settle. From there drive() runs every frame, and pressPedal() changes the power and
 * direction.
 */
#include "support/vehicle/vehicle_test.h"

#include "bricks/attachments/train_attachment_manager.h"
#include "engine/physics/physics.h"
#include "level/godot/godot_loader.h"
#include "level/host/game_sound_manager.h"
#include "shell/sound/sound_loader.h"
#include "vehicle/attachments/attachment_classes.h"
#include "vehicle/machines/machine_classes.h"

namespace dz {

TrainSource bakedVehicle(const std::string& name, double facing, const std::string& folder) {
    // Only x takes the facing: at a train scale of 0.5, a facing of -1 gives {-0.5, 0.5}.
    return {.dataDir = folder + "/" + name,
            .baseDir = Directory::Resource,
            .scale = Vec2{facing, 1} * Train::calcTrainScale()};
}

Train& putOnStartMark(RootContext& root, LoaderManager& loaders, const TrainSource& source) {
    addAttachmentClasses(attachmentTable());
    addMachineClasses(attachmentTable());
    Train* train = Train::create(loaders.layer(LevelLayer::Player), root, source);
    require(train, "there is no vehicle in {}", source.dataDir);
    root.car = root.mainCar = train;
    train->preview().setTrainSoundInfo();
    train->start();
    // Raised by half the body height, as y grows downwards: a mark at 1600 and a height of 200
    // give 1500.
    train->placeAt(loaders.carPosMark->position() - Vec2{0, train->bodyH() / 2});
    engine().onFrame(*train, [train] { train->drive(); });
    return *train;
}

VehicleTest::VehicleTest(const std::string& levelName) {
    soundLoader().dynamicLoadSounds("car");
    // Physics runs before the level's loader adds bodies to it below.
    physics().start();
    root.hasPhysics = true;
    root.sndMgr = std::make_shared<GameSoundManager>();
    loaders.addLoader(std::make_unique<GodotLoader>(stage(), "assets/levels/export/" + levelName + ".json"))
        .addPhysics({});
}

VehicleTest::~VehicleTest() {
    loaders.removeSelf();
}

Train& VehicleTest::park(const TrainSource& source) {
    Train& train = putOnStartMark(root, loaders, source);
    wait(2s);
    return train;
}

void VehicleTest::pressPedal(Train& train, int direction) {
    train.setPower(true);
    train.setDriveDir(direction);
}

}  // namespace dz
