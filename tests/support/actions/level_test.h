#pragma once

#include "level/action/helper.h"
#include "level/camera/camera_manager.h"
#include "level/context/root_context.h"
#include "level/loader_manager.h"
#include "support/engine/engine_test.h"
#include "support/level/fake_host.h"

namespace dz {

class Train;
struct TrainSource;

/// One object of a level that a test writes: an unseen box that needs no picture.
struct Thing {
    enum class Kind { Scenery, Sensor, Static, Dynamic };

    std::string name;
    /// Its action lists.
    CustomInfo on = {};
    Vec2 at = {};
    Kind kind = Kind::Scenery;
    Vec2 size = {100, 100};
    int tag = 0;
};

/// Hosts levels as the driving game does, with every action type, real physics and camera, a FakeHost and a
/// FakeVehicle. The extra action `note,text=...` adds to `notes`, to show what ran; the text "name" notes the
/// name of its target.
///
///     start({{"coin", {{"onRoleCollied", "coin_counter;remove"}}, {500, 0}, Thing::Kind::Sensor}});
///     moveCar({500, 0});
///     EXPECT_FALSE(find("coin"));
class LevelTest : public EngineTest {
protected:
    /// Far from anything that a test puts near the origin.
    static constexpr Vec2 CAR_START{-3000, 0};

    LevelTest();
    ~LevelTest() override { leave(); }

    /// Makes a level that `load` can find. `moreRecords` is JSON for further children of the root: "{...},{...}".
    static void writeLevel(const std::string& name, const std::vector<Thing>& things,
                           const std::string& moreRecords = {});
    /// Loads a written or shipped level, makes the vehicle and the camera, and parses it.
    void startLevel(const std::string& name);
    /// The same with a real vehicle, such as `bakedVehicle("runabout")`, on the start mark. `car()` is then not there.
    Train& startLevel(const std::string& name, const TrainSource& vehicle);
    /// Both, for a level called "inline".
    void start(const std::vector<Thing>& things, const std::string& moreRecords = {});
    /// Tears everything down. Another level can be started afterwards.
    void leave();

    /// The first level's context.
    LevelContext& level() const { return *root.next(); }
    FakeVehicle& car() const { return *car_; }
    /// In any level that is loaded. The first gives null, the second throws.
    DisplayObject* find(const std::string& name) const;
    DisplayObject& object(const std::string& name) const;
    /// Runs a list on the named object, in the context of its level.
    void run(const std::string& name, const std::string& list, const Properties& extra = {}) const;
    /// Puts the vehicle there and gives the triggers time to fire.
    void moveCar(Vec2 position);
    /// What has been noted since the last call, joined by blanks.
    static std::string notes();

    FakeHost host;
    RootContext root;
    std::unique_ptr<LoaderManager> loaders;
    std::unique_ptr<CameraManager> camera;

private:
    void loadLevel(const std::string& name);
    void bringToLife();

    Handle<FakeVehicle> car_;
};

/// For `EXPECT_THAT([&] { ... }, StopsWith("part of the message"))`.
inline auto StopsWith(const std::string& text) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

}  // namespace dz
