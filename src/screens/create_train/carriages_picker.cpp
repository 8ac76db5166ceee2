/*
 * Fills pages with carriage pictures and turns a drag from a cell into a new carriage on the drag
 * layer. onCellRender() makes the cells, which carry the name, scale and bounds that onNewItem()
 * copies into the carriage. Each carriage made for dragging owns a Rules object, and the drag
 * handlers pass their touches on to it; Rules then settles with the TrainManager whether the
 * carriage stays. addDefaultCarriage() takes a shorter way, placing a carriage on a slot without a
 * touch.
 */
#include "screens/create_train/carriages_picker.h"

#include "bricks/storage/data_loader.h"
#include "bricks/storage/saved_vehicle.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/display/text.h"
#include "engine/render/texture_cache.h"
#include "graphics/image.h"
#include "screens/create_train/rules.h"
#include "screens/create_train/train_manager.h"
#include "shell/sound/cut_sound_manager.h"
#include "ui/pagers/pagers.h"

namespace dz {
namespace {

constexpr const char* PARTS_FOLDER = "assets/course2/";
constexpr const char* SHADOW = "assets/psd/scene_create_train-A/images/shadow.png";
constexpr double CELL_HEIGHT = 480;
constexpr PagePaddings CELL_MARGINS{.left = 30, .right = 30, .top = 0, .bottom = 180};
constexpr double GRID_HEIGHT = 0.6;
/// Of the screen's width, the widest that a picture may be at the default scale.
constexpr double CELL_PICTURE_SHARE = 0.35;
/// Of a picture that is too wide for its cell, once shrunk.
constexpr double CELL_SPARE = 150;
constexpr double SHADOW_LIFT = 20;
constexpr double PAGE_NUMBER_LIFT = 100;
constexpr double NAME_SIZE = 72;

double cellWidth() {
    return layout().W / 4;
}

// A cell is a quarter of the layout's width, so a screen 1.5 times that width holds 6 cells and
// gets 6 columns, and one 1.25 times as wide gets 5. Anything narrower falls back to 4.
int columnsFor(double screenWidth) {
    const double cells = screenWidth / cellWidth();
    return cells >= 5.8 ? 6 : cells > 4.8 ? 5 : 4;
}

/// Carriages are pictured by their thumbnails, at the thumbnails' own size.
TextureRef thumbOf(const std::string& folder, Directory directory) {
    return textures().load(folder + "thumb.png", directory);
}

}  // namespace

CarriagesPicker::CarriagesPicker(std::shared_ptr<CutSoundManager> sounds, Group& dragLayer, TrainManager& assembly,
                                 std::vector<std::string> names, bool fromDocuments)
    : sounds_(std::move(sounds)),
      dragLayer_(dragLayer),
      assembly_(assembly),
      names_(std::move(names)),
      fromDocuments_(fromDocuments) {}

void CarriagesPicker::onCreate() {
    const int columns = columnsFor(layout().RW);
    PagePaddings paddings = CELL_MARGINS;
    paddings.cellW = cellWidth();
    paddings.cellH = CELL_HEIGHT;
    // Names that fit into one row get a single row; one name more than there are columns switches
    // the grid to two.
    render(static_cast<int>(names_.size()), {.grid = {.size = {layout().RW, GRID_HEIGHT * layout().RH},
                                                      .rows = std::ssize(names_) <= columns ? 1 : 2,
                                                      .columns = columns,
                                                      .paddings = paddings},
                                             .hasPageCounter = !names_.empty()});
    if (pager()) pager()->translate({0, -PAGE_NUMBER_LIFT});
}

// Callers append "thumb.png" or "data.json" directly, so the result must end in a slash. For a
// built-in part "a" inside folder "b" it is "assets/course2/b/a/".
std::string CarriagesPicker::folderOf(const std::string& name, const std::string& folder) const {
    const std::string inside = folder.empty() ? name : folder + "/" + name;
    return fromDocuments_ ? vehicleFolder(inside) : PARTS_FOLDER + inside + "/";
}

Directory CarriagesPicker::directory() const {
    return fromDocuments_ ? Directory::Documents : Directory::Resource;
}

// An empty name or a picture that does not load leaves the cell without a carriage. Both are
// tested before anything is added to the page.
DisplayObject* CarriagesPicker::onCellRender(const PagerSlideViewCell& cell) {
    const std::string& name = names_.at(cell.index());
    if (name.empty()) return nullptr;
    const std::string folder = folderOf(name);
    const TextureRef thumb = thumbOf(folder, directory());
    if (!thumb) return nullptr;

    auto& group = view().pageGroup().add<TrainCarriage>();
    group.setName("carriage_cell");
    auto& shadow = images().newImageRect(group, SHADOW);
    auto& picture = group.add<RectShape>(thumb);
    picture.setScale(assembly_->getCarriageScaleValue(picture));
    const double widest = TrainManager::CARRIAGE_DEFAULT_SCALE * CELL_PICTURE_SHARE * layout().W;
    if (picture.contentWidth() > widest) {
        // The picture shrinks to CELL_SPARE below the limit, not to the limit: with a limit of
        // 700, a picture 1400 wide at scale 1 gets scale 550 / 1400, about 0.39, and ends 550
        // wide.
        picture.setScale(picture.xScale() * (widest - CELL_SPARE) / picture.contentWidth());
    }
    // Measured after the last change of scale, because the shadow takes its width and place from
    // the picture as shown. The shadow was added first so that it lies behind.
    const Rect shown = picture.contentBounds();
    shadow.setWidth(shown.width());
    shadow.setPosition(group.contentToLocal({shown.center().x, shown.yMax - SHADOW_LIFT}));

    group.defaultScale = TrainManager::CARRIAGE_DEFAULT_SCALE;
    // The bounds are kept on the cell, so that onNewItem() need not read the document again when a
    // drag starts.
    getBoundsInfo(readSavedVehicle(folder + "data.json", directory()), group);
    group.name = name;
    group.imgPath = folder + "thumb.png";
    if (appConfig().testMode) {
        auto& label = group.add<Text>(TextOptions{.text = name, .font = appConfig().font, .fontSize = NAME_SIZE});
        label.setFillColor(Color{1, 0, 0});
        label.setPosition({0, shadow.y() + label.height() / 2});
    }
    // Taken once all children are in, so that the lowest of them rests on the cell's lower edge.
    // With a cell centre at 500, a height of 480 and a yMax of 120, the group goes to 500 + 240 -
    // 120 = 620, and its bottom to 740.
    const Rect box = group.localBounds().value_or(Rect{});
    group.setPosition({cell.position.x, cell.position.y + cell.size.y / 2 - box.yMax});
    addDragUp(group);
    return &group;
}

// Dereferences assembly_, so callers must have tested it. The carriage owns its Rules, which keep
// a reference back to it and so do not outlive it. A thumbnail that fails to load leaves the
// carriage without a picture.
TrainCarriage& CarriagesPicker::newCarriage(Group& parent, const std::string& folder) {
    auto& carriage = parent.add<TrainCarriage>();
    carriage.setName("carriage");
    if (const TextureRef thumb = thumbOf(folder, directory())) carriage.add<RectShape>(thumb);
    carriage.isFromDocument = fromDocuments_;
    carriage.rules = std::make_unique<Rules>(sounds_, *assembly_, carriage);
    return carriage;
}

// The source is a cell from onCellRender(), which has no Rules of its own; the cell stays on its
// page and a separate carriage is made for the drag. Null means that there is nothing to drag, or
// that the drag layer or the train is gone.
DisplayObject* CarriagesPicker::onNewItem(DisplayObject& source) {
    auto* cell = source.as<TrainCarriage>();
    if (!cell || !dragLayer_ || !assembly_) return nullptr;
    TrainCarriage& carriage = newCarriage(*dragLayer_, folderOf(cell->name));
    carriage.name = cell->name;
    carriage.createBounds(cell->boundsInfo, cell->defaultScale);
    carriage.setScale(cell->defaultScale);
    carriage.initScale = cell->defaultScale;
    return &carriage;
}

TrainCarriage* CarriagesPicker::addDefaultCarriage(const DefaultCarriage& wanted) {
    // Slots count from 1: with three slots, 3 is the last one accepted and becomes index 2 below.
    if (!dragLayer_ || !assembly_ || wanted.slot < 1 || wanted.slot > std::ssize(assembly_->slots())) return nullptr;
    const std::string folder = folderOf(wanted.name, wanted.folder);
    TrainCarriage& carriage = newCarriage(*dragLayer_, folder);
    carriage.isFromDocument = wanted.fromDocuments;
    carriage.name = wanted.name;
    if (!wanted.folder.empty()) carriage.dataDir = wanted.folder;
    carriage.isFromData = wanted.isFromData;
    // Sized as a carriage pulled out of a cell is.
    const double scale = assembly_->getCarriageDefaultScaleValue();
    getBoundsInfo(readSavedVehicle(folder + "data.json", directory()), carriage);
    carriage.createBounds(carriage.boundsInfo, scale);
    carriage.setScale(scale);
    carriage.initScale = scale;
    // addCarraige() is not told the slot number, so the carriage must already lie on the slot's
    // centre when it is handed over.
    carriage.setPosition(dragLayer_->contentToLocal(assembly_->slots()[wanted.slot - 1].center()));
    makeDraggable(carriage);
    assembly_->addCarraige(carriage);
    return &carriage;
}

// Counted before the cast, as in onDragEnded(), so that beginnings and ends stay paired whatever
// the object is.
void CarriagesPicker::onDragBegan(DisplayObject& object, const CardTouch& event) {
    ++touchCount_;
    if (auto* carriage = object.as<TrainCarriage>(); carriage && carriage->rules) carriage->rules->onBegan(event);
}

void CarriagesPicker::onDragMoved(DisplayObject& object, const CardTouch& event) {
    auto* carriage = object.as<TrainCarriage>();
    if (!carriage) return;
    // The exchange answers the old value, so the pick sound plays on the first move of a drag and
    // not on later ones. A touch that never moves stays silent.
    if (!std::exchange(carriage->once, true)) sounds_->blockPick();
    if (carriage->rules) carriage->rules->onMoved(event);
}

void CarriagesPicker::onDragEnded(DisplayObject& object, const CardTouch& event) {
    touchCount_ = std::max(0, touchCount_ - 1);
    auto* carriage = object.as<TrainCarriage>();
    if (!carriage) return;
    // Reset for the next drag, and before the rules run: onEnded() may remove the carriage, so it
    // must not be used after that.
    carriage->once = false;
    if (carriage->rules) carriage->rules->onEnded(event);
}

}  // namespace dz
