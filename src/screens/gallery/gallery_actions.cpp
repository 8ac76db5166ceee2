// What the gallery does with a vehicle.
#include "bricks/storage/conversions.h"
#include "bricks/storage/saved_vehicle.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "foundation/json/json.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "game/framework/game_info.h"
#include "game/goto_game.h"
#include "screens/gallery/gallery_entry_select.h"
#include "screens/gallery/gallery_scene.h"
#include "screens/gallery/operation_preview.h"
#include "screens/gallery/vehicle_photo.h"
#include "shell/notices/notices.h"
#include "shell/scene/draw_scene_info.h"
#include "shell/scene/scene_helper.h"
#include "shell/sound/gallery_sound_manager.h"
#include "ui/components/button.h"
#include "ui/pagers/pager_slide_view.h"
#include "ui/popups/loading.h"
#include "ui/touch_area.h"
#include "vehicle/train_record.h"

namespace dz {
namespace {

constexpr Millis CLOSE_RANKS_TIME = 200ms;

// The replay of the capture mode, which is made for filming.
constexpr Millis BRISK_STEP = 150ms;
constexpr Millis FIRST_TAKE_DELAY = 1000ms;
constexpr Millis NEXT_TAKE_DELAY = 800ms;
constexpr double ZONE_HEIGHT = 300;
constexpr double ZONES_SPARE_WIDTH = 700;
constexpr double ZONE_PITCH = 1.1;  ///< In zone widths.

/// Which vehicle such a replay is showing; an attachment of the preview.
struct Take {
    int number;
    bool isDone = false;
};

void playBriskly(OperationPreview& preview, Millis delay) {
    preview.player().timerMgr.setTimeout(delay, [&preview] {
        preview.play({.interval = 0ms,
                      .addTime = BRISK_STEP,
                      .moveTime = BRISK_STEP,
                      .deleteTime = BRISK_STEP,
                      .onComplete = [&preview] { preview.find<Take>()->isDone = true; }});
    });
}

/// An invisible button along the top edge, which works once after each take.
void addZone(OperationPreview& preview, int place, std::function<void(Take&)> action) {
    const Vec2 size{(layout().RW - ZONES_SPARE_WIDTH) / 3, ZONE_HEIGHT};
    auto& zone = ui::addTouchArea(preview, size, {layout().CX + place * ZONE_PITCH * size.x, layout().T + size.y / 2});
    component::add<Button>(zone, {.onRelease = [&preview, action](const TouchEvent&) {
                               Take& take = *preview.find<Take>();
                               if (std::exchange(take.isDone, false)) action(take);
                           }});
}

}  // namespace

void GalleryScene::open(int number, DisplayObject& card) {
    rememberPage();
    sndMgr->tap();
    if (!isReadable(number)) return;
    if (item(number).isTemp || appConfig().noGame) return bounceAndLeave(card, editorFor(number));
    gallery_entry_select::create(
        *this, view(),
        {.onEdit = [this, number] { leaveFor(editorFor(number)); }, .onGame = [this, number] { drive(number); }})
        .popupFrom(card.localToContent());
}

SceneInfo GalleryScene::editorFor(int number) const {
    const std::string dataPath = fileOf(number, "data.json");
    return scene_info::draw({.pageNo = scrollView_->getCurrentPageNo(),
                             .dataPath = dataPath,
                             .dataInfo = DrawSceneInfo::DataInfo{item(number).name, dataPath}});
}

void GalleryScene::drive(int number) {
    const auto onChosen = [this, vehicle = item(number)](int pageNo, const LevelInfo& level, LevelSelect& popup) {
        const Callback enter = [=] {
            gotoScene(scene_info::game2(pageNo, GameSceneData{.levelInfo = level, .rolePathName = vehicle.name}));
        };
        // A train's document has no grid version, and would be taken for the oldest kind of vehicle.
        if (vehicle.isTrain) return enter();
        oldToCurrent(timerMgr, vehicle.name, enter, [popup = Handle{&popup}] {
            loading().destroy();
            if (popup) popup->clearSelf();
        });
    };
    gotoGame(*this, view(), fileOf(number, "data.json"), onChosen);
}

std::vector<OperationLog> GalleryScene::buildsOf(int number, std::string_view file) const {
    std::vector<OperationLog> builds;
    const auto take = [&builds, file](const std::string& folder) {
        std::optional<OperationLog> log = OperationPreview::readLog(folder + std::string(file));
        if (log) builds.push_back(std::move(*log));
    };
    const std::string folder = vehicleFolder(item(number).name);
    if (!item(number).isTrain) {
        take(folder);
        return builds;
    }
    // A train's own document lists no pieces: its carriages', copied into its folder, do. Their records stay with the
    // vehicles they were copied from, so each carriage's build is made up from its pieces.
    const std::string document = folder + "data.json";
    const std::optional<TrainRecord> train = parseTrainRecord(data().loadJsonSafe(document).value_or(Json()), document);
    if (!train) return builds;
    for (const TrainRecord::CarriageEntry& carriage : train->carriages) take(carriageFolder(carriage, folder));
    return builds;
}

bool GalleryScene::replay(int number) {
    if (appConfig().captureMode) return replayForRecording(number);
    std::vector<OperationLog> builds = buildsOf(number, "record.json");
    if (builds.empty()) return false;
    refPreview_ = view().add<OperationPreview>(*this, std::move(builds));
    refPreview_->popupWithCallBack([this] { refPreview_->play(); });
    return true;
}

bool GalleryScene::replayForRecording(int number) {
    std::vector<OperationLog> builds = buildsOf(number, "data.json");
    if (builds.empty()) return false;
    auto& preview = view().add<OperationPreview>(*this, std::move(builds));
    refPreview_ = preview;
    preview.attach<Take>(number);
    preview.popupWithCallBack([&preview] { playBriskly(preview, FIRST_TAKE_DELAY); });

    addZone(preview, 0, [this, &preview](Take& take) {
        // The next vehicle that has something to show: a take of nothing would never end.
        int next = take.number;
        std::vector<OperationLog> builds;
        while (builds.empty() && next < count()) builds = buildsOf(++next, "data.json");
        if (builds.empty()) return;
        take.number = next;
        preview.replace(std::move(builds));
        playBriskly(preview, NEXT_TAKE_DELAY);
    });
    addZone(preview, 1, [this](Take& take) { drive(take.number); });
    return true;
}

void GalleryScene::takePicture(int number) {
    if (isReadable(number)) view().add<VehiclePhoto>(sounds_, fileOf(number, "data.json"), number);
}

void GalleryScene::deleteVehicle(int number) {
    if (isDeleting_) return;
    const std::string name = item(number).name;
    GalleryList shorter = list_;
    shorter.entries.erase(shorter.entries.end() - number);
    // The list comes first: a folder that is still listed must never be queued.
    if (!shorter.save()) return native_alert::showAlert(*this, saveHint());
    if (!queueVehicleDeletion(name)) logger().error("cannot queue the folder of " + name + " for removal");

    sounds_->deleteWork();
    isDeleting_ = true;
    scrollView_->setScrollAble(false);
    closeRanks(number);
    list_ = std::move(shorter);
    timerMgr.setTimeout(CLOSE_RANKS_TIME, [this] { finishDeletion(); });
}

/// Takes a cell away, and slides each that follows, up to the end of the next page, into the place before it.
void GalleryScene::closeRanks(int gap) {
    PagerSlideView& grid = *scrollView_;
    const int last = std::min((grid.getCellPageNo(gap) + 1) * grid.getCellsPerPage(), count());
    for (int number = gap + 1; number <= last; ++number) {
        const Vec2 place = grid.getCellById(number - 1)->position;
        if (const auto& card = grid.getCellById(number)->displayObject) {
            transMgr.add(*card, {.time = CLOSE_RANKS_TIME, .x = place.x, .y = place.y});
        }
    }
    grid.getCellById(gap)->clearDisplayObject();
}

void GalleryScene::finishDeletion() {
    if (count() == 0) {
        sceneVariables().galleryPageNo = 1;
        return gotoScene(scene_info::home(), scene_transition::back());
    }
    isDeleting_ = false;
    scrollView_->adjustCellNum(count());
    scrollView_->setScrollAble(true);
    scrollView_->swithToPage(scrollView_->getCurrentPageNo());
}

}  // namespace dz
