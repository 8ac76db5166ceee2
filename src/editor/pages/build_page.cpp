/*
 * Builds the stage that the build pages share and answers the building rules from it, passing
 * sounds, timers and transitions on from the drawing scene. A subclass has to call createStage()
 * and createTempGroup() and set `stepController_` itself, because the methods here use those
 * handles unchecked. After a system resume the textures are restored through a virtual method, so
 * a subclass can add its own.
 */
#include "editor/pages/build_page.h"

#include "bricks/building/rules.h"
#include "bricks/catalogue/config.h"
#include "bricks/storage/save.h"
#include "config/app_config.h"
#include "config/asset_paths.h"
#include "config/platform.h"
#include "editor/draw_scene.h"
#include "editor/placing.h"
#include "editor/steps/step_controller.h"
#include "editor/test_drive/carriage_manager.h"
#include "foundation/display/fitting.h"
#include "graphics/image.h"
#include "shell/app_hooks.h"
#include "shell/sound/cut_sound_manager.h"

namespace dz {
namespace {

constexpr double GRID_ALPHA = 0.4;
/// Some systems take the textures away only a moment after the resume.
constexpr Millis SECOND_RESTORE_DELAY = 500ms;

}  // namespace

BuildPage::BuildPage(DrawScene& scene) : scene_(scene) {
    // Each resume leads to two passes, one at once and one after the delay, so whatever
    // restoreTextures() does must bear repeating.
    appHooks().onResumeCustom.connect(*this, [this] {
        onSystemResume();
        scene_.timerMgr.setTimeout(*this, SECOND_RESTORE_DELAY, [this] { onSystemResume(); });
    });
}

// Defined here because the header merely declares BuildRules and CarriageManager, and destroying
// their unique_ptrs needs the full types.
BuildPage::~BuildPage() = default;

void BuildPage::addScenery(std::string_view picture) {
    auto& scenery = images().newImageRect(*this, image(picture));
    zoomObject(scenery, layout().size(), ZoomMode::ZoomEven);
    scenery.setPosition(layout().center());
}

void BuildPage::createStage(PieceGroup& vehicle, const Look& look) {
    addScenery(look.scenery);
    // Set before the test drive and the rules are made: both are given this page and can reach the
    // vehicle through buildGroup().
    buildGroup_ = vehicle;
    vehicle.setName("vehicle");
    vehicle.gridScale = appConfig().game.gridScale;
    createGrids(look.gridColor);
    carriageMgr_ = std::make_unique<CarriageManager>(*this);
    carriageMgr_->initLevel();
    // The order of adding is the order of layers. A vehicle that is already a child of the page
    // would lie under the scenery, so it is inserted here, after the grid.
    insert(vehicle);
    rules_ = std::make_unique<BuildRules>(*this);
}

void BuildPage::createGrids(Color color) {
    gridsGroup_ = add<Group>();
    gridsGroup_->setName("grid");
    gridsGroup_->setAlpha(GRID_ALPHA);
    // A brick unit is the catalogue's cell size times subGridNumber. Its lines start at the
    // screen's top left corner, and the second call adds the finer lines between them.
    const BaseGrid brickUnits(layout().SCREEN_BOUNDS.topLeft(), catalogue().cellSize() * Catalogue::subGridNumber);
    brickUnits.debugDraw(*gridsGroup_, layout().size(), color);
    brickUnits.debugDrawSubGrid(*gridsGroup_, layout().size(), color);
}

void BuildPage::createTempGroup() {
    tempGroup_ = add<Group>();
    tempGroup_->setName("in-hand");
}

SaveContext BuildPage::saveContext() {
    return {.timerMgr = scene_.timerMgr, .info = scene_.saveInfo(), .operationRecorder = operationRecorder()};
}

Group& BuildPage::sceneView() {
    return scene_.view();
}

TransitionManager& BuildPage::transitions() {
    return scene_.transMgr;
}

void BuildPage::playBuildSound(BuildSound sound) {
    switch (sound) {
        case BuildSound::Place: scene_.sounds().blockPlace(); break;
        case BuildSound::Vanish1: scene_.sounds().blockVanish1(); break;
        case BuildSound::Vanish2: scene_.sounds().blockVanish2(); break;
    }
}

void BuildPage::setCanGoToNextStep(bool canGo) {
    stepController_->setCanGoToNextStep(canGo);
}

bool BuildPage::isBlockStep() const {
    return stepController_->isTargetStep(Step::Block);
}

void BuildPage::showGridsGroupOnTestComplete() {
    gridsGroup_->setVisible(true);
}

void BuildPage::onSystemResume() {
    // Systems that keep their textures through a suspend skip the work.
    if (pf().isNeedToRestoreOnResume()) restoreTextures();
}

void BuildPage::restoreTextures() {
    for (Piece* piece : piecesOf(*buildGroup_)) piece->onSystemResume();
    carriageMgr_->restoreLevelTextures();
}

void BuildPage::stopTouch(bool stop) {
    // The old sheet goes first, so repeated calls never stack two, and taking down a missing one
    // does nothing.
    if (blocker_) blocker_->removeSelf();
    if (stop) blocker_ = addBlocker(*this);
}

void BuildPage::clearSelf() {
    stepController_->clearSelf();
    buildGroup_->removeChildren();
    tempGroup_->removeChildren();
    carriageMgr_->clearSelf();
    // Removing the page comes last because the steps before it still reach through its members.
    removeSelf();
}

}  // namespace dz
