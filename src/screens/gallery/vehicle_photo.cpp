/*
 * Photographs a saved vehicle on screen and then clears itself away. The constructor builds the
 * sheet and starts the vehicle growing, and from there callbacks carry the sequence: snap() plays
 * the camera sound, store() saves, putAway() shrinks the vehicle and removes the node. picture_ is
 * the part that is saved, and vehicle_ inside it is the part that moves. Nominally the sound comes
 * at 400 ms, the save at 500, the shrinking at 1600 and the removal at 1900.
 */
#include "screens/gallery/vehicle_photo.h"

#include "bricks/storage/data_loader.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "config/platform.h"
#include "engine/render/renderer.h"
#include "foundation/display/full_screen.h"
#include "foundation/log.h"
#include "foundation/storage/file_util.h"
#include "foundation/touch/blockers.h"
#include "shell/photo_library.h"
#include "shell/sound/gallery_sound_manager.h"

namespace dz {
namespace {

constexpr Color PAPER = Color::grey(1);
constexpr double TINY = 0.01;
constexpr Millis BEAT = 100ms;
constexpr Millis ZOOM_TIME = 300ms;
constexpr Millis ADMIRING_TIME = 1000ms;

bool isCutOut() {
    return pf().isSimulator() && appConfig().testMode;
}

}  // namespace

VehiclePhoto::VehiclePhoto(std::shared_ptr<GallerySoundManager> sounds, const std::string& dataPath, int number)
    : sounds_(std::move(sounds)), number_(number) {
    setName("vehicle_photo");
    addFullScreenColorBackground(*this, PAPER).onTouch(TOUCH_BLOCKER);
    picture_ = add<Group>();
    // The sheet added above is a child of this node and so is not saved. The picture needs paper
    // of its own, which the cut-out goes without.
    if (!isCutOut()) addFullScreenColorBackground(*picture_, PAPER);

    vehicle_ = picture_->add<Group>();
    PieceGroup& pieces = loadVehicle(*vehicle_, readSavedVehicle(dataPath), LoadType::Capture);
    // Centres the pieces on the group's origin, so that the scaling works about the vehicle's
    // middle.
    pieces.translate(-pieces.contentBounds().center());
    vehicle_->setPosition(layout().center());
    transMgr_.add(*vehicle_, {.time = ZOOM_TIME,
                              .delay = BEAT,
                              .xScale = TINY,
                              .yScale = TINY,
                              .alpha = 0,
                              .mode = TweenMode::From,
                              .onComplete = [this] { snap(); }});
}

void VehiclePhoto::snap() {
    sounds_->camera();
    timerMgr_.setTimeout(BEAT, [this] {
        store();
        timerMgr_.setTimeout(BEAT, [this] { putAway(); });
    });
}

void VehiclePhoto::store() const {
    if (!isCutOut()) {
        saveToPhotoLibrary(*picture_, "vehicle");
        return;
    }
    const std::string name = fmt::format("capture{}.png", number_);
    // A failed save is logged, and the sequence still runs on to putAway().
    if (!renderer().save(*picture_, file_util::pathForFile(name))) logger().error("cannot save " + name);
}

void VehiclePhoto::putAway() {
    transMgr_.add(*vehicle_,
                  {.time = ZOOM_TIME, .delay = ADMIRING_TIME, .xScale = TINY, .yScale = TINY, .onComplete = [this] {
                       removeSelf();
                   }});
}

}  // namespace dz
