/*
 * Writes small levels as JSON and runs them with real loaders, actions, physics and camera for the
 * action tests. A level passes through fixed stages: its text is put in place of an asset, it is
 * loaded without being parsed, a vehicle is added, and then the camera is made and the level
 * parsed. Parsing comes last because the camera needs the vehicle and the level's actions may need
 * both. What ran is collected as notes in an engine service, which a test reads and empties.
 */
#include "support/actions/level_test.h"

#include "actions/action_tables.h"
#include "engine/physics/physics.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/text/string_ext.h"
#include "graphics/texture_store.h"
#include "level/action/action_registry.h"
#include "level/host/game_sound_manager.h"
#include "shell/sound/sound_loader.h"
#include "support/vehicle/vehicle_test.h"

namespace dz {
namespace {

struct Notes {
    std::vector<std::string> texts;
};

class Note final : public LevelAction {
    using LevelAction::LevelAction;
    std::string text_ = requiredText("text");

    void run(LevelContext&) override {
        engine().service<Notes>().texts.push_back(text_ == "name" ? target().name : text_);
    }
};

// The result starts with a comma because it is appended directly after `custom_info`; scenery gets
// an empty string and thus no body. A sensor is a static body with `is_sensor` set. The box takes
// half sizes, so a thing of 100 by 100 gives 50 and 50.
std::string bodyRecord(const Thing& thing) {
    if (thing.kind == Thing::Kind::Scenery) return {};
    return fmt::format(R"(, "physic_properties": {{"object_type": "{}", "linear_velocity": [0, 0], "fixtures": [{{
        "density": 1, "friction": 0.3, "bounce": 0, "is_sensor": {}, "category": 1, "mask": 65535, "group_index": 0,
        "box": {{"x": 0, "y": 0, "halfWidth": {}, "halfHeight": {}, "angle": 0}}}}]}})",
                       thing.kind == Thing::Kind::Dynamic ? "dynamic" : "static", thing.kind == Thing::Kind::Sensor,
                       thing.size.x / 2, thing.size.y / 2);
}

// Texts are inserted without escaping, so names and action lists must hold no quotes or
// backslashes, or the level is no valid JSON.
std::string record(const Thing& thing) {
    std::vector<std::string> lists;
    for (const auto& [key, list] : thing.on) lists.push_back(fmt::format(R"("{}": "{}")", key, list));
    return fmt::format(R"({{"name": "{}", "type": "sprite", "res_path": "res://kestro/_tags/mark.png", "x": {}, "y": {},
        "width": {}, "height": {}, "xScale": 1, "yScale": 1, "rotation": 0, "color": "ffffffff", "tag": {},
        "custom_info": {{{}}}{}}})",
                       thing.name, thing.at.x, thing.at.y, thing.size.x, thing.size.y, thing.tag,
                       string_ext::join(lists, ","), bodyRecord(thing));
}

}  // namespace

LevelTest::LevelTest() {
    addActionTables(actionRegistry());
    actionRegistry().addAction<Note>("note");
    soundLoader().dynamicLoadSounds("car");
    physics().start();
    root.game = host;
    root.hasPhysics = true;
    root.sndMgr = std::make_shared<GameSoundManager>();
    root.coins.emplace();
}

void LevelTest::writeLevel(const std::string& name, const std::vector<Thing>& things, const std::string& moreRecords) {
    std::vector<std::string> records;
    for (const Thing& thing : things) records.push_back(record(thing));
    // An empty string must not be added, since joining would leave a trailing comma in the list of
    // children.
    if (!moreRecords.empty()) records.push_back(moreRecords);
    assets().substitute("assets/levels/export/" + name + ".json",
                        fmt::format(R"({{"layout": [{{"name": "{}", "type": "group", "children": [{}]}}]}})", name,
                                    string_ext::join(records, ",")));
}

void LevelTest::startLevel(const std::string& name) {
    loadLevel(name);
    // The player layer exists only once the level is loaded, and `bringToLife` dereferences
    // `root.car`, so the vehicle is made between the two.
    car_ = loaders->layer(LevelLayer::Player).add<FakeVehicle>(CAR_START);
    root.car = root.mainCar = car_;
    bringToLife();
}

Train& LevelTest::startLevel(const std::string& name, const TrainSource& vehicle) {
    loadLevel(name);
    // As the driving game says it.
    require(loaders->carPosMark, "assets/levels/export/{}.json: the level has no start mark", name);
    // Unlike the other overload, this leaves `car_` unset, so `car()` and `moveCar` cannot be used
    // with it.
    Train& train = putOnStartMark(root, *loaders, vehicle);
    bringToLife();
    return train;
}

void LevelTest::loadLevel(const std::string& name) {
    LevelUi& ui = *root.ui;
    ui.view = stage().add<Group>();
    // The groups are added in this order, so the background is drawn first and the interface last.
    for (Handle<Group>* group : {&ui.bkgGroup, &ui.playGroup, &ui.frontGroup, &ui.miniGameGroup, &ui.uiGroup}) {
        *group = ui.view->add<Group>();
    }
    loaders = std::make_unique<LoaderManager>(*ui.playGroup);
    root.levelLoader = *loaders;
    // `parse=false` holds back the parsing until `bringToLife`, when the vehicle and camera are
    // there.
    helper::runAction(root, "load,loading=false,clear=false,parse=false,name=" + name, ActionTarget("firstLevel"));
}

void LevelTest::bringToLife() {
    camera = std::make_unique<CameraManager>(*root.ui->playGroup, root);
    camera->initWithCar(*root.car);
    root.camera = *camera;
    root.parseFirstLevel();
}

void LevelTest::start(const std::vector<Thing>& things, const std::string& moreRecords) {
    writeLevel("inline", things, moreRecords);
    startLevel("inline");
}

// Also called by the destructor, so it has to work when no level was started or after an earlier
// call; hence the null checks. The context lets go of its levels before the loaders and the view
// they were built on are removed.
void LevelTest::leave() {
    root.onExit();
    root.clearLevels();
    if (loaders) loaders->removeSelf();
    loaders.reset();
    camera.reset();
    if (root.ui->view) root.ui->view->removeSelf();
    textureStore().clearTextures();
}

// Asks the loaders in turn, and the first match wins if several levels have an object of that
// name. A level must be loaded.
DisplayObject* LevelTest::find(const std::string& name) const {
    for (const auto& loader : loaders->loaders()) {
        if (DisplayObject* found = loader->spriteWithUniqueName(name)) return found;
    }
    return nullptr;
}

DisplayObject& LevelTest::object(const std::string& name) const {
    require(find(name), "the level has no object {}", name);
    return *find(name);
}

void LevelTest::run(const std::string& name, const std::string& list, const Properties& extra) const {
    helper::runActions(*helper::contextOf(object(name)), list, object(name), extra);
}

void LevelTest::moveCar(Vec2 position) {
    car_->placeAt(position);
    wait(100ms);
}

std::string LevelTest::notes() {
    // The exchange leaves an empty list behind, so the next call reports only what ran since this
    // one.
    return string_ext::join(std::exchange(engine().service<Notes>().texts, {}), " ");
}

}  // namespace dz
