/*
 * Hosts one game at a time and decides what follows it. A game is made and started behind the
 * loading screen, then revealed, and its popups lead back here to finish, replay, edit or go home.
 * Each way out passes through `leaveGame`, which brings the loading screen up before the game is
 * torn down. A replay stays in this scene with its buttons and only builds a new game.
 */
#include "game/game_scene.h"

#include "game/device_test.h"

#include "bricks/storage/gallery_list.h"
#include "bricks/tables/course.h"
#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "foundation/display/display_ext.h"
#include "game/device_test.h"
#include "game/driving/car_game.h"
#include "game/driving/level_coins.h"
#include "game/game_manager.h"
#include "game/popups/game_finish.h"
#include "graphics/shader.h"
#include "level/host/game_sound_manager.h"
#include "shell/scene/draw_scene_info.h"
#include "shell/scene/scene_helper.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

constexpr Millis REVEAL_DELAY = 500ms;
constexpr Millis REBUILD_DELAY = 50ms;
constexpr Millis AUTO_HOME_DELAY = 1000ms;
constexpr double BUTTON_OVER_SCALE = 0.95;
/// Of a corner button's centre below the top edge, and of the hidden pause button above it, in button heights.
constexpr double CORNER_DROP = 0.45;
constexpr double LEFT = -1, RIGHT = 1;

}  // namespace

// The overview button must exist before the game is made, because the game hides it while it is
// being created. When no game can be made, `makeGame` has already arranged the way back, so there
// is nothing to start.
void GameScene::onCreate() {
    appConfig().pushAction("Enter scene game");
    device_test::setLevelData(sceneData().levelInfo, sceneData().rolePathName);
    require(Course::getGameName(sceneData().courseName), "no game for {}", sceneData().courseName);

    gameGroup_ = view().add<Group>();
    addViewButton();
    if (!makeGame()) return;
    addPauseButton();
    game_->start();
    timerMgr.setTimeout(REVEAL_DELAY, [this] { reveal([this] { autoHome(); }); });
}

// Covers a scene change that did not go through `leaveGame`; after one that did, `clear` finds no
// game and does nothing.
void GameScene::onHide(ScenePhase phase) {
    if (phase == ScenePhase::Will) clear();
}

ButtonGroup& GameScene::addCornerButton(Group& parent, std::string_view picture, double side, Callback onRelease) {
    auto& button = ui::newButton(parent, {.image = image(picture),
                                          .overScale = BUTTON_OVER_SCALE,
                                          .onPress = [this] { sndMgr->tap(); },
                                          .onRelease = std::move(onRelease)});
    const double inset = button.defaultFace().width() / 2 + appConfig().blankSpace;
    // `side` is -1 or 1 and mirrors the offset from the centre. With `RW` 1000, a face 100 wide
    // and a blank space of 20, the inset is 70 and the centre lies 430 to that side. The fit that
    // follows moves the button if it stands out.
    button.setPosition({layout().CX + side * (layout().RW / 2 - inset), layout().T + CORNER_DROP * button.height()});
    button.translate(layout().parentMoveToFit(button));
    return button;
}

void GameScene::addViewButton() {
    viewSwitchBttn = addCornerButton(view(), "/scene/game/suoxiao.png", RIGHT, [this] { openOverview(); });
}

void GameScene::addPauseButton() {
    auto& buttons = view().add<Group>();
    homeButton_ = addCornerButton(buttons, "/scene/common/ui4-stop.png", LEFT, [this] { openPausePopup(); });
    // The new group was added after the overview button and would otherwise cover it.
    viewSwitchBttn->toFront();
    // Above the top edge with all of its touch area, which a phone has larger than the button.
    const Vec2 hidden{0, layout().T - buttons.contentBounds().yMax};
    triggerMgr_ = ui::addLeftTopHiddenTrigger(*this, view(), buttons, {}, hidden, "/scene/game/ui1-shou1.png");
}

// Ignored without a running game. The pulse started by `CarGame::onGuideOnComplete` has no end of
// its own, so it is cancelled here and the button put back to its normal size.
void GameScene::openOverview() {
    if (!game_ || game_->gameFinished) return;
    // Coming back from the overview gives the controls back, so it does not open while a mini-game holds them.
    if (const auto* driving = dynamic_cast<const CarGame*>(game_.get()); driving && !driving->carControllable()) return;
    game_->toPanoramicView();
    game_->sigEmit(CarGame::SIGNAL_TO_PANVIEW, {});
    viewSwitchBttn->setVisible(false);
    viewSwitchBttn->setScale(1);
    transMgr.cancel(*viewSwitchBttn);
}

void GameScene::openPausePopup() {
    // A finger may have been resting on the button since before the game failed or ended.
    if (!game_ || game_->isPaused() || game_->gameFinished) return;
    game_->pause();
    // The handle becomes empty if the game goes while the popup is open, and continuing then does
    // nothing.
    const Callback resume = [game = Handle{game_.get()}] {
        if (game) game->resume();
    };
    game_pause::create(*this, view(),
                       {.onContinue = resume, .onBack = [this] { home(); }, .onReplay = [this] { restart(); }})
        .popupFrom(homeButton_->localToContent());
}

bool GameScene::makeGame() {
    const GameSceneData& data = sceneData();
    game_ = createGame(*this, *gameGroup_, GameInfo(data.courseName, data.gameName), data.courseName);
    // Once the level has begun, tips and count-downs ring what the child should look at, and a machine or a train glows
    // where it is touched.
    renderer().foresee(shader::filters::RADIAL_WIPE_RING);
    renderer().foresee(shader::filters::BLOOM);
    // The return waits a moment, since this can run inside `onCreate`, which has to finish before
    // the scene changes.
    if (!game_) timerMgr.setTimeout(REBUILD_DELAY, [this] { goBack(); });
    return game_ != nullptr;
}

// The level comes to life while the loading screen still covers it; tracking starts once the
// screen has gone. The game may have been left in between, so the handle is checked first.
void GameScene::reveal(Callback onRevealed) {
    if (!game_) return;
    game_->startParse();
    loading().destroy([this, game = Handle{game_.get()}, onRevealed = std::move(onRevealed)] {
        if (!game) return;
        game->startTracking();
        triggerMgr_.hide();
        if (onRevealed) onRevealed();
    });
}

void GameScene::finish() {
    const RootContext& root = game_->context();
    // Stored before the popup appears, so the count is kept whichever button is chosen.
    saveCoinTally(*root.coins);
    game_finish::create(root, view(),
                        {.onBack = [this] { home(); }, .onReplay = [this] { restart(); }, .onEdit = [this] { edit(); }})
        .popup();
}

// The pause or fail popup has left the world paused, so it is resumed before the old game goes.
// Once the loading screen is up the old game is cleared, 50 ms later the new one is built, and 500
// ms after that it is started and revealed. Here starting and revealing come together, and
// `autoHome` is not run.
void GameScene::restart() {
    physics().resume();
    leaveGame([this] {
        timerMgr.setTimeout(REBUILD_DELAY, [this] {
            if (!makeGame()) return;
            game_->context().sndMgr->light({}, false);
            timerMgr.setTimeout(*game_, REVEAL_DELAY, [this] {
                game_->start();
                reveal();
            });
        });
    });
}

void GameScene::home() {
    physics().resume();
    leaveGame([this] { goBack(); });
}

// Goes to the scene registered as the game's way back, if there is one, else to the gallery; both
// open at the page this scene was entered with.
void GameScene::goBack() {
    if (const auto backScene = getGameBackScene()) return gotoScene(scene_info::of(*backScene, info().pageNo));
    gotoScene(scene_info::gallery(info().pageNo), scene_transition::back());
}

// Opens the vehicle just driven for drawing. A `rolePathName` of "a" gives the path
// "data/a/data.json", the same file the game built the vehicle from.
void GameScene::edit() {
    leaveGame([this] {
        const std::string dataPath = sceneData().savedDir() + "data.json";
        gotoScene(scene_info::draw({.pageNo = info().pageNo,
                                    .dataPath = dataPath,
                                    .dataInfo = DrawSceneInfo::DataInfo{sceneData().rolePathName, dataPath}}));
    });
}

// Does something only in an automatic test: shortly after the reveal it leaves the level and opens
// the last vehicle of the gallery list, or goes back when the list is empty.
void GameScene::autoHome() {
    if (!appConfig().autoTest) return;
    timerMgr.setTimeout(AUTO_HOME_DELAY, [this] {
        leaveGame([this] {
            const GalleryList list = GalleryList::load();
            if (list.entries.empty()) return goBack();
            gotoScene(scene_info::createTrain(1, list.entries.back().name, {}));
        });
    });
}

// `next` usually holds a plain pointer to this scene, so it must not run once the scene is gone;
// the handle is checked for that. It runs after the game has been cleared, so it may build a new
// one.
void GameScene::leaveGame(Callback next) {
    loading().start([scene = Handle{this}, next = std::move(next)] {
        if (!scene) return;
        scene->onContinueDestroy();
        next();
    });
}

// Touches are cancelled while the game still exists, so that its controls can still react.
void GameScene::onContinueDestroy() {
    cancelAllTouchEvent(view());
    clear();
}

// May be called repeatedly: moving the game out leaves `game_` empty, which the other methods test
// for. `exit` has to come before the game is given to the engine.
void GameScene::clear() {
    if (!game_) return;
    game_->exit();
    engine().retire(std::move(game_));
}

}  // namespace dz
