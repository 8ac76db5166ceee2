// Building the test drive's stage and level, and tearing them down.
#include "bricks/storage/data_loader.h"
#include "bricks/tables/machines_list.h"
#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "editor/draw_scene.h"
#include "editor/pages/build_page.h"
#include "editor/test_drive/carriage_manager.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "game/controls/controller.h"
#include "graphics/texture_store.h"
#include "level/action/helper.h"
#include "level/action/level_action.h"
#include "level/backgrounds/background.h"
#include "level/camera/camera_manager.h"
#include "level/context/root_context.h"
#include "level/host/game_sound_manager.h"
#include "level/loader_manager.h"
#include "shell/sound/sound_loader.h"
#include "ui/buttons/button_group.h"
#include "vehicle/train.h"

namespace dz {
namespace {

constexpr double SKIP_INSET = 140;
constexpr double SKIP_SCALE = 0.5;
constexpr double SKIP_ALPHA = 0.5;
constexpr double SKIP_PRESSED_SCALE = 0.95;

/// A template of the developers' course editor is named by its whole path.
std::string folderOf(const std::string& documentName) {
    // A path such as "course_data/a" is itself the folder and only gains its slash; other names
    // are looked up among the saved vehicles.
    return documentName.starts_with("course_data") ? documentName + "/" : vehicleFolder(documentName);
}

}  // namespace

// Builds the stage once for all drives. The order in which the groups enter view_ is their
// stacking order, with the grid lines between the background and the level. Background and level
// start transparent, and launch() fades them in. As the context's game, this object is what the
// level asks for the controls.
CarriageManager::CarriageManager(BuildPage& page)
    : page_(page), view_(page.add<Group>()), ctx_(std::make_unique<RootContext>()) {
    soundLoader().dynamicLoadSounds("car");
    ctx_->sndMgr = std::make_shared<GameSoundManager>();
    ctx_->sndMgr->init();
    ctx_->game = this;

    LevelUi& ui = *ctx_->ui;
    ui.view = page.sceneView();
    ui.bkgGroup = view_->add<Group>();
    view_->insert(page.gridsGroup());
    for (Handle<Group>* group : {&ui.playGroup, &ui.miniGameGroup, &ui.uiGroup}) *group = view_->add<Group>();
    ui.bkgGroup->setAlpha(0);
    ui.playGroup->setAlpha(0);
}

// Defined here because the header only declares the types behind the unique_ptr members, and
// deleting them needs their full definitions.
CarriageManager::~CarriageManager() = default;

// Has to come before the first drive, which pauses physics in launch() and uses the skip button.
void CarriageManager::initLevel() {
    physics().start();
    ctx_->hasPhysics = true;
    createSkipButton();
}

void CarriageManager::createSkipButton() {
    skipButton_ = ui::newButton(page_.sceneView(), {.image = image("/scene/common/ui4-continue.png"),
                                                    .position = {layout().R - SKIP_INSET, layout().CY},
                                                    .defaultScale = SKIP_SCALE,
                                                    .overScale = SKIP_PRESSED_SCALE,
                                                    .onPress = [this] { page_.scene().sndMgr->tap(); },
                                                    .onRelease =
                                                        [this] {
                                                            // The same signal as a real arrival, so a skipped
                                                            // drive ends through arrive() like any other.
                                                            sigEmit(ARRIVAL, {});
                                                            skipButton_->setVisible(false);
                                                        }});
    skipButton_->setAlpha(SKIP_ALPHA);
    skipButton_->setVisible(false);
}

// Builds stage, level, car, camera and controls in that order, as each needs the ones before it.
// It may stop at the car and return false, leaving the background and the level loader for
// clearLevel() to remove.
bool CarriageManager::loadLevel(const std::string& documentName) {
    RootContext& root = *ctx_;
    Group& playGroup = *root.ui->playGroup;
    // The camera of an earlier drive has moved it.
    playGroup.setPosition({});
    playGroup.setScale(1);
    background_ = std::make_unique<Background>(*root.ui->bkgGroup, "bg3.json");
    levelLoader_ = std::make_unique<LoaderManager>(playGroup);
    root.levelLoader = *levelLoader_;
    root.savedDir = folderOf(documentName);

    // The vehicle's machine chooses the level and whether the car is mirrored. Without a machine
    // it is the default level, unmirrored.
    const MachineDefinition* machine = Train::getMachineConfig(readSavedVehicle(root.savedDir + "data.json"));
    const std::string level = machine ? machine->levelType : DEFAULT_LEVEL_TYPE;
    appConfig().pushAction("S:build load level " + level);
    helper::runAction(root, fmt::format("load,name={},script=default,loading=false,clear=false,parse=false", level),
                      ActionTarget("updateLevel"));
    require(levelLoader_->carPosMark, "level {} has no start mark", level);

    // Mirroring negates only the horizontal scale: 0.5 becomes (-0.5, 0.5).
    const double scale = Train::calcTrainScale();
    const bool isMirrored = machine && machine->flipXInGame;
    Group& layer = levelLoader_->layer(LevelLayer::Player);
    car_ = Train::create(layer, root, {.dataDir = root.savedDir, .scale = {isMirrored ? -scale : scale, scale}});
    if (!car_) return false;
    car_->getBody().setName("main_car");
    layer.insert(0, car_->particleParent());
    car_->toBack();
    root.car = root.mainCar = car_;

    camera_ = std::make_unique<CameraManager>(playGroup, root);
    root.camera = *camera_;
    car_->start();
    // Lifts the car by half its visible height, so that it stands on the mark and not in it: a
    // mark at y 900 and a height of 200 give y 800.
    const double height = car_->getContentBoundsWithoutTransparent().height();
    car_->placeAt(levelLoader_->carPosMark->position() - Vec2{0, height / 2});
    camera_->initWithCar(*car_);
    // The level is parsed only now, when the context already holds the car and the camera.
    root.parseFirstLevel();
    helper::runRoadTextureScript(root, level);

    // The controls start hidden, and handOverControls() shows them once the drive has begun.
    ctrlUI_ = view_->add<Controller>(root, ControllerOptions::forVehicle(*car_));
    ctrlUI_->hide();
    return true;
}

// Also runs when saving failed or loadLevel() stopped halfway, so each part is checked before it
// is removed. The frame subscription goes first, as it calls drive() on the car, and the car's
// physics goes before the car.
void CarriageManager::clearLevel() {
    frames_.cancel();
    ctx_->clearLevels();
    if (car_) {
        car_->clearPhysics();
        car_->removeSelf();
    }
    if (levelLoader_) {
        levelLoader_->removeSelf2();
        engine().retire(std::move(levelLoader_));
    }
    if (camera_) {
        camera_->removeSelf2();
        engine().retire(std::move(camera_));
    }
    if (background_) {
        background_->removeSelf();
        engine().retire(std::move(background_));
    }
    if (ctrlUI_) ctrlUI_->clearSelf();
    ctx_->ui->bkgGroup->removeChildren();
    ctx_->ui->uiGroup->removeChildren();
}

// Timers and transitions stop first, so that no step of a drive runs on removed groups. The skip
// button sits in the page's scene view, outside view_, and needs its own removal. The context goes
// late because clearLevel() and the sound still use it, and no drive can start afterwards.
void CarriageManager::clearSelf() {
    timerMgr_.cancelAll();
    transMgr_.cancelAll();
    clearLevel();
    ctx_->sndMgr->carMoveStop();
    skipButton_->removeSelf();
    view_->removeSelf();
    textureStore().clearTextures();
    engine().retire(std::move(ctx_));
    expire();
}

}  // namespace dz
