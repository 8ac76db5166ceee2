/*
 * Chooses the page that suits the opened course, keeps track of the pieces under fingers and
 * handles the ways off the screen. The save record is filled from the scene's parameters first and
 * is then shared: the page hands it to the savers, and the way back and the creation scene read
 * page number and folder from it. Held pieces are kept as handles, so a piece removed elsewhere
 * leaves an empty entry and not a stale pointer. Going back and going on both start the loading
 * curtain and do their work in its callback, where the scene may already have gone.
 */
#include "editor/draw_scene.h"

#include <algorithm>

#include "bricks/storage/save.h"
#include "config/app_config.h"
#include "editor/course/course_build.h"
#include "editor/pages/free_build.h"
#include "engine/render/renderer.h"
#include "foundation/display/display_ext.h"
#include "foundation/touch/touch_manager.h"
#include "graphics/shader.h"
#include "shell/scene/scene_helper.h"
#include "shell/scene/scene_manager.h"
#include "shell/sound/cut_sound_manager.h"
#include "ui/popups/loading.h"

namespace dz {
namespace {

constexpr Millis REVEAL_DELAY = 50ms;

// Without a page number the record starts on page 1. Document name and saved item are copied when
// the info has them.
std::shared_ptr<SaveInfo> saveInfoFor(const DrawSceneInfo& info) {
    auto save = std::make_shared<SaveInfo>();
    if (info.dataInfo) save->documentName = info.dataInfo->name;
    if (info.savedItemInfo) save->savedItemInfo = *info.savedItemInfo;
    save->savedDataMgr = info.savedDataMgr;
    save->pageNo = info.pageNo.value_or(1);
    return save;
}

}  // namespace

void DrawScene::onCreate() {
    setGameBackScene(WhichScene::Previous);
    useSoundManager<CutSoundManager>().fadeCommonBg();
    // The page passes this record on through saveContext(), so it has to exist before either page
    // is added.
    saveInfo_ = saveInfoFor(drawInfo());

    if (drawInfo().courseName == "free") {
        appConfig().pushAction("Enter scene build");
        buildPage_ = view().add<FreeBuild>(*this);
    } else {
        appConfig().pushAction("Enter scene course build");
        buildPage_ = view().add<CourseBuild>(*this);
    }
    // A piece's outline while it is carried, and the shadow that aligns it, come with the first pull.
    renderer().foresee(shader::filters::COLORED_OUTLINE);
    renderer().foresee(shader::filters::ALIGN_TOOL);
    timerMgr.setTimeout(REVEAL_DELAY, [] { loading().destroy(); });
}

void DrawScene::onHide(ScenePhase phase) {
    // Other phases must pass through, or the sounds and the page would be torn down again.
    if (phase != ScenePhase::Will) return;
    sndMgr->destroy();
    touchManager().cleanUp();
    if (buildPage_) buildPage_->clearSelf();
}

// The cast relies on onCreate having installed a CutSoundManager, so call this no earlier.
CutSoundManager& DrawScene::sounds() const {
    return static_cast<CutSoundManager&>(*sndMgr);
}

// Emptied handles may linger until the next increase or decrease, so they are skipped: three
// entries of which one is empty count as 2.
int DrawScene::touchCount() const {
    return static_cast<int>(std::ranges::count_if(heldPieces_, [](const auto& piece) { return bool(piece); }));
}

void DrawScene::increaseTouchCount(Piece& piece) {
    // Taking the piece out first keeps it to one entry, so a repeated increase doesn't count twice
    // and a single decrease frees it.
    decreaseTouchCount(piece);
    heldPieces_.emplace_back(piece);
}

void DrawScene::decreaseTouchCount(const Piece& piece) {
    // Sweeps out the handles of removed pieces along with the given one. A piece that isn't listed
    // is no error.
    std::erase_if(heldPieces_, [&](const Handle<Piece>& held) { return !held || held.get() == &piece; });
}

bool DrawScene::isWheelHeld() const {
    return std::ranges::any_of(heldPieces_, [](const auto& piece) { return piece && piece->isWheel(); });
}

bool DrawScene::checkCanGoToNextStep() const {
    return touchCount() == 0 && buildPage_->checkCanGoToNextStep();
}

void DrawScene::back() {
    loading().start([scene = Handle{this}] {
        if (scene) scene->leaveForPreviousScene();
    });
}

void DrawScene::leaveForPreviousScene() {
    sndMgr->restoreCommonBg();
    const auto cameFrom = [](std::string_view word) {
        return sceneManager().previousName().find(word) != std::string::npos;
    };
    const int pageNo = saveInfo_->pageNo;
    // "editor_gallery" also contains "gallery", so the longer word must be tested first. A name
    // with none of the three words leads home.
    if (cameFrom("editor_gallery")) return gotoScene(scene_info::editorGallery(pageNo));
    if (cameFrom("gallery")) return gotoScene(scene_info::gallery(pageNo), scene_transition::back());
    gotoScene(cameFrom("select") ? scene_info::select(pageNo) : scene_info::home(), scene_transition::back());
}

void DrawScene::go() {
    if (buildPage_->buildGroup().numChildren() == 0) return;
    loading().start([scene = Handle{this}] {
        if (!scene) return;
        // The curtain keeps new fingers off, but one that was down may still hold a sticker.
        cancelAllTouchEvent(scene->view());
        BuildPage& page = scene->buildPage();
        // A failed save takes the curtain down and leaves the child on the page with the vehicle.
        saveToFile(
            page.saveContext(), page.buildGroup(), [scene](const std::string&) { scene->gotoCreation(); },
            [] { loading().destroy(); });
    });
}

void DrawScene::gotoCreation() const {
    // The folder of a saved item wins; the document name serves when there is none.
    const auto& item = saveInfo_->savedItemInfo;
    gotoScene(scene_info::createTrain(saveInfo_->pageNo, item ? item->dir : saveInfo_->documentName, {}));
}

void DrawScene::onRemoteContinue(const std::function<void(const BodyShapes*)>& onDone) {
    const auto answer = [onDone](const BodyShapes* shapes) {
        if (onDone) onDone(shapes);
    };
    if (buildPage_->buildGroup().numChildren() == 0) return answer(nullptr);
    // The shapes are passed by address from the saver's reference, so the receiver should copy
    // what it needs after the call. An empty vehicle and a failed save both answer null.
    saveToFile2(
        buildPage_->saveContext(), buildPage_->buildGroup(), [answer](const BodyShapes& shapes) { answer(&shapes); },
        [answer] { answer(nullptr); });
}

}  // namespace dz
