/*
 * Stands a saved vehicle on a physical track and writes the engine sound chosen for it back into
 * its document. The constructor reads the document, starts physics, loads the track and then adds
 * the vehicle, scaled to the layout's placeholder and with its pieces drawn over the body picture.
 * A chosen sound stays in memory until save() writes it. clearSelf() takes down the vehicle, the
 * track and at last the node itself.
 */
#include "screens/create_train/car_manager.h"

#include "bricks/storage/data_loader.h"
#include "bricks/storage/save.h"
#include "bricks/storage/vehicle_pictures.h"
#include "config/layout.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "game/framework/game_info.h"
#include "graphics/texture_store.h"
#include "level/godot/godot_loader.h"
#include "level/host/game_sound_manager.h"
#include "shell/notices/notices.h"
#include "ui/layout/layout_node.h"
#include "vehicle/train.h"

namespace dz {
namespace {

/// Kept free around the vehicle, both sides together.
constexpr double MARGINS = 100;

// The tighter side decides, and small vehicles are enlarged too: a 500 by 100 picture in a room of
// 1000 by 400 gives min(2, 4) = 2. Missing bounds or a side of zero give 1, which also avoids a
// division by zero.
double scaleToFit(const SavedVehicle& vehicle, Vec2 room) {
    const Vec2 size = vehicle.bounds.value_or(Rect{}).size() * VehiclePictures::THUMB_PIXELS_PER_UNIT;
    return size.x > 0 && size.y > 0 ? std::min(room.x / size.x, room.y / size.y) : 1;
}

}  // namespace

// Each path is made from the member before it, so dirName_, dataDir_, dataFile_ and data_ must
// stay declared in this order in the class.
CarManager::CarManager(std::string carriageName, const DisplayObject& placeholder, Group& road)
    : dirName_(std::move(carriageName)),
      dataDir_(GameSceneData{.rolePathName = dirName_}.savedDir()),
      dataFile_(dataDir_ + "data.json"),
      data_(readSavedVehicle(dataFile_)) {
    physics().start();
    ctx_.hasPhysics = true;
    ctx_.sndMgr = std::make_shared<GameSoundManager>();
    ctx_.sndMgr->muteEngine();

    road.setPosition({});
    loader_ = std::make_unique<GodotLoader>(road, "assets/levels/export/scene_create_train_track.json");
    loader_->addPhysics();
    addVehicle(placeholder, road);
}

CarManager::~CarManager() = default;

void CarManager::addVehicle(const DisplayObject& placeholder, Group& road) {
    const double height = layoutInfoOf(placeholder).element->size.y;
    const double scale = scaleToFit(data_, Vec2{layout().RW, height} - Vec2{MARGINS, MARGINS});
    car_ = Train::create(road, ctx_, {.dataDir = dataDir_, .scale = {scale, scale}, .options = {.noIndicator = true}});
    // The track stays without a vehicle then, and car_ stays null, which is why clearSelf() tests
    // it.
    if (!car_) return;
    car_->getBody().setName("shown_car");
    car_->initPhysics();
    car_->addMachines();

    // Half the difference in height brings the lower edges together: in a placeholder 400 high, a
    // vehicle 300 high is moved down by 50.
    const double carHeight = car_->getContentBoundsWithoutTransparent().height();
    car_->placeAt(road.contentToLocal(placeholder.localToContent() + Vec2{0, (height - carHeight) / 2}));
    car_->changeHeadPhysicType(BodyType::Static);
    car_->handleAllAnimations(true);
    replaceBody();
    engine().onFrame(*car_, [car = car_] { car->updateFrontBodys(); });
}

/// The body picture is too coarse to be shown this large, so the pieces themselves are laid over it.
void CarManager::replaceBody() {
    const Carriage& head = car_->getBody();
    Group& parent = *head.bodyView->parent();
    auto& drawing = parent.add<Group>();
    PieceGroup& pieces = loadSimpleCarBody(drawing, data_);
    // Centring the pieces on the drawing's origin lets the drawing take over the body view's
    // position as it is.
    pieces.translate(-drawing.localBounds().value_or(Rect{}).center());
    drawing.setScale(head.realScale);
    drawing.setPosition(head.bodyView->position());
    // Directly above the body picture, so that whatever lies in front of the body stays in front
    // of the pieces.
    parent.insert(parent.indexOf(*head.bodyView) + 1, drawing);
}

void CarManager::save(const std::function<void(const std::string&)>& onSaved, Callback onFailed) {
    if (!saveVehicleSound(dataFile_, sound_)) return native_alert::showAlert(*this, saveHint(), std::move(onFailed));
    if (onSaved) onSaved(dirName_);
}

void CarManager::clearSelf() {
    if (car_) {
        car_->clearPhysics();
        car_->removeSelf();
    }
    loader_->removeSelf();
    textureStore().clearTextures();
    removeSelf();
}

}  // namespace dz
