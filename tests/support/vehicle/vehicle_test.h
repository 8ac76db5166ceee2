#pragma once

#include "level/context/root_context.h"
#include "level/loader_manager.h"
#include "support/engine/engine_test.h"
#include "vehicle/train.h"

namespace dz {

/// One of the baked vehicles of a folder, at the scale of a level. A facing of -1 mirrors it.
TrainSource bakedVehicle(const std::string& name, double facing = 1, const std::string& folder = "assets/vehicles");

/// Builds and starts a vehicle at the start mark of the level that `loaders` holds, as the driving game does, and makes
/// it the context's. From then on it is driven every frame.
Train& putOnStartMark(RootContext& root, LoaderManager& loaders, const TrainSource& source);

/// Real vehicles on a level's ground, without its actions. For those too, see `LevelTest::startLevel`.
class VehicleTest : public EngineTest {
protected:
    /// The surface of the proving ground, which is level from far left of the start at x = 0 to `SLOPE_FOOT`.
    static constexpr double GROUND_Y = 1600;
    static constexpr double SLOPE_FOOT = 4000;

    explicit VehicleTest(const std::string& levelName = "test/proving_ground");
    ~VehicleTest() override;

    /// Lets it drop onto the road and settle.
    Train& park(const TrainSource& source);
    Train& park(const std::string& name) { return park(bakedVehicle(name)); }
    static void pressPedal(Train& train, int direction);

    RootContext root;
    LoaderManager loaders;
};

}  // namespace dz
