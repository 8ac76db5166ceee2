/*
 * Runs the stage where a finished vehicle gets its engine sound. onCreate() lays out the screen,
 * adds the CarManager and the pickers, passes each picked sound to the CarManager and starts the
 * steps. From there go() offers the levels, saves the sound and starts the game, while back()
 * returns behind the loading screen. Both ways take the vehicle down before the next scene is
 * asked for.
 */
#include "screens/create_train/create_train_scene.h"

#include "config/app_config.h"
#include "config/layout.h"
#include "game/framework/game_info.h"
#include "game/goto_game.h"
#include "graphics/image.h"
#include "screens/create_train/car_manager.h"
#include "screens/create_train/step_controller.h"
#include "shell/logo.h"
#include "shell/scene/scene_helper.h"
#include "shell/sound/cut_sound_manager.h"
#include "ui/layout/psd_ui_manager.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

/// Low enough for the engine to be heard.
constexpr double MUSIC_VOLUME = 0.1;
constexpr Millis GAME_DELAY = 100ms;
constexpr Millis AUTO_GO_DELAY = 1000ms;

/// Continues a strip that does not reach across the screen with one copy to its right.
void widen(DisplayObject& strip) {
    if (strip.contentWidth() >= layout().RW) return;
    Group& parent = *strip.parent();
    auto& copy = images().newImageRect(parent, layoutInfoOf(strip).filePath);
    copy.setSize(strip.size());
    copy.setScaleXY(strip.scaleXY());
    copy.setPosition(strip.position() + Vec2{strip.contentWidth(), 0});
    // Moved to the strip's own place in the order; left as the last child, the copy would cover
    // the layers in front of the strip.
    parent.insert(parent.indexOf(strip), copy);
}

}  // namespace

void CreateTrainScene::onCreate() {
    useSoundManager<CutSoundManager>().fadeCommonBg(MUSIC_VOLUME);

    const PsdUiManager screen(view(), "scene_create_train_sound");
    widen(screen.getChild("group", "bg2"));
    widen(screen.getChild("group", "bg3"));
    trainMgr_ = view().add<CarManager>(info().params<CreateTrainParams>().carriageName, screen.getChild("group", "car"),
                                       *screen.getChild("group", "road").asGroup());
    // The picker can outlive the vehicle, which clear() removes, so the handle is tested at each
    // choice.
    pickersMgr_.emplace(*screen.getChild("group", "select_sound").asGroup(), [this](const EngineSoundChoice& choice) {
        if (trainMgr_) trainMgr_->setSoundInfo(choice);
    });
    stepController_ = view().add<TrainStepController>(*this);
    stepController_->next();
    // A vehicle saved earlier with a sound opens with that one selected; without a saved sound the
    // picker is left as it is.
    if (const auto& sound = trainMgr_->data().sound) pickersMgr_->selectSoundByData(*sound);

    if (logo::isShown()) logo::destroy(*this);
    loading().destroy();
    autoGo();
}

void CreateTrainScene::onHide(ScenePhase phase) {
    if (phase != ScenePhase::Will) return;
    clear();
    sndMgr->destroy();
    pickersMgr_->clearSelf();
    view().setVisible(false);
}

bool CreateTrainScene::checkCanGoToNextStep() const {
    return trainMgr_ && trainMgr_->checkCanGoToNextStep();
}

void CreateTrainScene::go() {
    if (!trainMgr_) return;
    gotoGame(*this, view(), trainMgr_->dataFile(), [this](int pageNo, const LevelInfo& level, LevelSelect& popup) {
        // save() calls the first callback before it returns, so that one may capture the level by
        // reference. The second runs after the child has dismissed the alert, when the popup may
        // be gone, hence the handle.
        trainMgr_->save([&](const std::string& name) { startGame(pageNo, level, name); },
                        [popup = Handle{&popup}] {
                            loading().destroy();
                            if (popup) popup->clearSelf();
                        });
    });
}

// `name` is taken by value because the caller's string is a member of the CarManager that clear()
// removes. The level is copied into the timer's callback for the same reason: it runs after this
// method has returned.
void CreateTrainScene::startGame(int pageNo, const LevelInfo& level, std::string name) {
    clear();
    const GameSceneData game{.levelInfo = level, .rolePathName = std::move(name)};
    timerMgr.setTimeout(GAME_DELAY, [pageNo, game] { gotoScene(scene_info::game2(pageNo, game)); });
}

void CreateTrainScene::back() {
    // The callback may run after the scene has gone, so it holds a handle and then does nothing.
    loading().start([scene = Handle{this}] {
        if (!scene) return;
        scene->clear();
        scene->sndMgr->restoreCommonBg();
        const std::optional<int> pageNo = scene->info().pageNo;
        // A known origin wins; otherwise the way leads to the select scene, with the backward
        // transition.
        if (const auto origin = getGameBackScene()) return gotoScene(scene_info::of(*origin, pageNo));
        gotoScene(scene_info::select(pageNo), scene_transition::back());
    });
}

// Under the automatic test this takes the child's part: after a second it saves and starts the
// first level of the "default" group as page 1. That group must not be empty.
void CreateTrainScene::autoGo() {
    if (!appConfig().autoTest) return;
    timerMgr.setTimeout(*trainMgr_, AUTO_GO_DELAY, [this] {
        trainMgr_->save([this](const std::string& name) {
            loading().start();
            startGame(1, levelGroupFor("default").levels.front(), name);
        });
    });
}

// May run twice, once from startGame() or back() and again from onHide(); the emptied handle makes
// the second call do nothing.
void CreateTrainScene::clear() {
    if (trainMgr_) trainMgr_->clearSelf();
}

}  // namespace dz
