// Building a level, revealing it and tearing it down.
#include "bricks/storage/data_loader.h"
#include "config/app_config.h"
#include "engine/physics/physics.h"
#include "foundation/log.h"
#include "game/controls/controller.h"
#include "game/driving/car_game.h"
#include "game/driving/finger_pan.h"
#include "game/driving/level_coins.h"
#include "graphics/texture_store.h"
#include "level/action/helper.h"
#include "level/backgrounds/themes.h"
#include "level/camera/camera_manager.h"
#include "level/camera/sky_backdrop.h"
#include "level/host/game_sound_manager.h"
#include "level/loader_manager.h"
#include "ui/popups/popup_group.h"
#include "vehicle/train.h"

namespace dz {
namespace {

/// The start mark's own group when the level has named that "player", else the layer for vehicles.
Group& layerForVehicle(const LoaderManager& level) {
    Group& marksGroup = *level.carPosMark->parent();
    return levelObject(marksGroup).lhUniqueName == "player" ? marksGroup : level.layer(LevelLayer::Player);
}

}  // namespace

CarGame::CarGame(GameHost& scene, Group& parent, GameInfo info, std::string courseName)
    : BaseGame(scene, parent, std::move(info), std::move(courseName)) {}

CarGame::~CarGame() = default;

// The order matters: `init` makes the groups the level loads into, the level supplies the start
// mark for the vehicle, and the camera and the controls need the finished vehicle. After a false
// return `camera_`, `mainCar_` and `controlView_` are empty, which `onExit` allows for.
bool CarGame::onCreate() {
    init();
    loadLevel();
    if (!buildVehicle()) return false;

    RootContext& root = context();
    camera_ = std::make_unique<CameraManager>(*root.ui->playGroup, root);
    root.camera = *camera_;
    startVehicle();
    camera_->initWithCar(*mainCar_);
    // `init` started the world; it now stands still until `startParse`, so the vehicle does not
    // drop while the curtain is down.
    physics().pause();

    controlView_ = view_.add<Controller>(root, ControllerOptions::forVehicle(*mainCar_));
    controlView_->hide();
    setViewSwitchBttnVisibility(false);
    return true;
}

// Fills the root context with what loading the level and the vehicle reads later: sounds, physics,
// the saved folder, the coin tally and the display groups.
void CarGame::init() {
    RootContext& root = context();
    root.sndMgr = std::make_shared<GameSoundManager>();
    root.sndMgr->init();
    root.game = this;
    physics().start();
    root.hasPhysics = true;
    root.savedDir = scene_.sceneData().savedDir();
    root.coins = loadCoinTally(scene_.sceneData().levelInfo);

    LevelUi& ui = *root.ui;
    ui.view = view_;
    for (Handle<Group>* group : {&ui.bkgGroup, &ui.playGroup, &ui.frontGroup, &ui.miniGameGroup, &ui.uiGroup}) {
        *group = view_.add<Group>();
    }
}

// The background is registered in the context before the load action runs, and the loader before
// it too, because the level is loaded into that loader. The context gets references; the game
// keeps ownership.
void CarGame::loadLevel() {
    RootContext& root = context();
    const LevelInfo& level = scene_.sceneData().levelInfo;
    bgLoader_ = newLevelBackground(*root.ui->bkgGroup, level.bkg, {root.timerMgr, root.transMgr}, level.blur);
    root.bgLoader = *bgLoader_;
    bgCloudLoader_ = std::make_unique<SkyBackdrop>(root, *root.ui->bkgGroup);
    root.bgCloudLoader = *bgCloudLoader_;
    levelLoader_ = std::make_unique<LoaderManager>(*root.ui->playGroup);
    root.levelLoader = *levelLoader_;

    appConfig().pushAction("S:game load level " + level.levelId);
    // With `parse=false` the level is loaded but not brought to life; `startParse` does that
    // through `parseFirstLevel`.
    helper::runAction(root,
                      fmt::format("load,name={},script=default,loading=false,clear=false,parse=false", level.levelId),
                      ActionTarget("firstLevel"));
    // The vehicle's layer, direction and position are read from the mark without further checks,
    // so a level lacking one stops here.
    require(levelLoader_->carPosMark, "level {} has no start mark", level.levelId);
}

bool CarGame::buildVehicle() {
    RootContext& root = context();
    const MachineDefinition* machine = Train::getMachineConfig(readSavedVehicle(root.savedDir + "data.json"));
    // The two flips cancel each other. A machine with `flipXInGame` on a mark with x scale -1
    // gives true != true, so it is not mirrored; on a mark with x scale 1 it is. A vehicle without
    // a machine definition counts as not flipped, and the mark alone decides.
    const bool isMirrored = (machine && machine->flipXInGame) != (levelLoader_->carPosMark->xScale() < 0);
    const double scale = Train::calcTrainScale();

    Group& layer = layerForVehicle(*levelLoader_);
    mainCar_ = Train::create(layer, root, {.dataDir = root.savedDir, .scale = {isMirrored ? -scale : scale, scale}});
    if (!mainCar_) {
        logger().error("cannot drive the vehicle in " + root.savedDir);
        return false;
    }
    // Both handles start as the same vehicle. `enterFrame` drives `mainCar_`, while the fall test
    // and `controlTouch` go by `context().car`.
    root.car = root.mainCar = mainCar_;
    mainCar_->getBody().setName("main_car");
    mainCar_->preview().setTrainSoundInfo();
    layer.insert(0, mainCar_->particleParent());
    // Done after the particles are inserted, so that the vehicle ends up behind them.
    mainCar_->toBack();
    return true;
}

void CarGame::startVehicle() {
    mainCar_->start();
    // Half the drawn height above the mark: with the mark at y 600, a body height of 200 and a y
    // scale of 0.5, the vehicle is placed at y 550.
    mainCar_->placeAt(levelLoader_->carPosMark->position() - Vec2{0, mainCar_->bodyH() * mainCar_->yScale() / 2});
}

// Runs while the curtain is still down. The level is parsed before it is measured, so the ranges
// take in what parsing changed, and the camera needs the ranges for its opening view.
void CarGame::startParse() {
    RootContext& root = context();
    root.parseFirstLevel();
    physics().resume();
    // Filling the ranges also switches on the fall test, lets `onResume` start the world and makes
    // the overview and finger panning possible.
    ranges_ = createViewRange(*root.ui->playGroup, *levelLoader_);
    camera_->toGuidePanoramicView(*ranges_.panoramicViewRange);
    if (const std::string& place = scene_.sceneData().levelInfo.bkg; !place.empty()) {
        helper::runAction(root, "audio_bg2,name=car_bg_" + place, *levelLoader_->carPosMark);
    }
    helper::runRoadTextureScript(root, scene_.sceneData().levelInfo.levelId);
    // A suspend has come first: all that was just started waits behind the popup too.
    if (isPaused()) pause();
}

// Also runs after a failed `onCreate`, hence the checks on the vehicle and the camera; the
// background and the level loader exist by then in either case. The frame subscription ends first,
// so no step meets a half-dismantled level.
void CarGame::onExit() {
    frames_.cancel();
    viewButtonPulse_.cancel();
    fingerPan_.reset();
    // The popup stands on the stage, so clearing `view_` below would not remove it.
    if (popup_) popup_->removeSelf();

    RootContext& root = context();
    root.clearLevels();
    if (mainCar_) {
        mainCar_->clearPhysics();
        mainCar_->removeSelf();
    }
    bgLoader_->removeSelf();
    levelLoader_->removeSelf();
    if (camera_) camera_->removeSelf();
    root.game.reset();
    view_.removeChildren();
    // Last, once the objects that show the textures have been removed.
    textureStore().clearTextures();
}

}  // namespace dz
