/*
 * Assembles trains from lists of names, with no dragging, on hidden slots of its own. `random`,
 * `loadPrefab` and `debug` each make such a list and pass it to `createTrainData`, which empties
 * the slots, fills them from the engine backwards, couples the carriages and reads the result with
 * `toData`. Placing is left to the base class, through `addCarraige`. Carriages move at once here,
 * so the record can be read in the same call. `onCreate` must have built the slots before a train
 * is made.
 */
#include "screens/create_train/train_auto_combination.h"

#include <cmath>

#include "bricks/storage/data_loader.h"
#include "bricks/storage/saved_vehicle.h"
#include "bricks/tables/course_info.h"
#include "bricks/tables/course_info2.h"
#include "config/layout.h"
#include "engine/core/error.h"
#include "engine/display/rect_shape.h"
#include "engine/engine.h"
#include "engine/render/texture_cache.h"
#include "ui/layout/layout_loader.h"
#include "ui/layout/layout_node.h"

namespace dz {
namespace {

constexpr const char* LAYOUT = "assets/psd/scene_create_train-A/layout2.json";
constexpr const char* HEAD_FOLDER = "assets/course";
constexpr const char* PARTS_FOLDER = "assets/course2";
constexpr std::array<const char*, 2> CHAIN_PICTURES{"chain1.png", "chain2.png"};
constexpr double SLOT_OFFSET_X = 50;
constexpr double GAP = 30;
constexpr int RANDOM_PARTS = 3;

// An empty list stops with an error that names what was missing. The result refers into the list,
// which must outlive it.
template <class List>
const auto& pickFrom(const List& list, std::string_view what) {
    require(!std::empty(list), "there are no {} to couple a train from", what);
    return engine().random().pick(list);
}

// A picture that does not load counts as having no size.
Vec2 pictureSize(const std::string& path, Directory directory) {
    const TextureRef texture = textures().load(path, directory);
    return texture ? texture->size() : Vec2{};
}

}  // namespace

TrainAutoCombination::TrainAutoCombination() : TrainManager({}) {
    // With both gaps equal, the spacing is the same whichever of the two a layout uses.
    distanceBetweenBounds_ = distanceBetweenBounds2_ = GAP;
}

void TrainAutoCombination::onCreate() {
    LayoutNode& screen = PSDLoader::createLayoutNode(*this, LAYOUT);
    auto* square = dynamic_cast<LayoutNode*>(screen.getChild("square"));
    require(square, "{} has no group \"square\"", LAYOUT);
    square->centering();
    square->setScale(layout().RW / layout().W);
    // The children are taken from last to first because slot 1 is the right end of the row, where
    // the engine goes, and the layout places each later slot to the left of the one before.
    for (int index = square->numChildren() - 1; index >= 0; --index) {
        DisplayObject& child = square->child(index);
        child.setVisible(false);
        const Rect box = child.contentBounds();
        Slot& slot = boundsList_.emplace_back(Slot{.id = static_cast<int>(boundsList_.size()) + 1, .view = child});
        slot.rect = {box.xMin + SLOT_OFFSET_X, box.yMin, box.xMax + SLOT_OFFSET_X, box.yMax};
        slot.initWH = slot.rect.size();
    }
    // From the left edge of slot 1 to the right edge of slot 2: slots at 600 to 800 and 380 to 580
    // are 20 apart.
    if (boundsList_.size() >= 2) defaultDistanceBetweenBounds_ = boundsList_[0].rect.xMin - boundsList_[1].rect.xMax;
    // Above the layout.
    chainsGroup_->toFront();
    carriagesGroup_->toFront();
}

// A slide would still be running when `toData` reads the positions, and the record would hold the
// places where it began.
void TrainAutoCombination::moveCarriage(TrainCarriage& carriage, Vec2 position, double scale) {
    carriage.setPosition(position);
    carriage.setScale(scale);
}

DisplayObject& TrainAutoCombination::onCreateChain(const std::string& path) {
    // Only its name and place go into the document.
    auto& chain = chainsGroup_->add<RectShape>(pictureSize(path, Directory::Resource));
    chain.setVisible(false);
    return chain;
}

void TrainAutoCombination::clearAllCarriages() {
    for (Slot& slot : boundsList_) {
        // `deleteCarriage` also empties the slot, which leaves it free for the next train.
        if (TrainCarriage* carriage = slot.target.get()) deleteCarriage(*carriage);
    }
}

// `slot` counts from 1. A carriage that is already there is replaced, as `addCarraige` does with a
// new arrival.
void TrainAutoCombination::createCarriage(const std::string& name, int slot, bool fromDocuments, bool isHead) {
    require(slot >= 1 && slot <= std::ssize(boundsList_), "a train has no room for carriage {} ({})", slot, name);
    auto& carriage = carriagesGroup_->add<TrainCarriage>();
    SavedVehicle document;
    if (fromDocuments) {
        const std::string folder = vehicleFolder(name);
        if (const TextureRef thumb = textures().load(folder + "thumb.png", Directory::Documents)) {
            carriage.add<RectShape>(thumb);
        }
        document = readSavedVehicle(folder + "data.json");
    } else {
        const std::string folder = fmt::format("{}/{}/", isHead ? HEAD_FOLDER : PARTS_FOLDER, name);
        carriage.add<RectShape>(pictureSize(folder + "thumb.png", Directory::Resource)).setVisible(false);
        document = readSavedVehicle(folder + "data.json", Directory::Resource);
    }
    getBoundsInfo(document, carriage);
    // Comes after the picture is added and the bounds are read, since one of them gives the size,
    // and before `addCarraige`, whose layout needs that size.
    carriage.createBounds(carriage.boundsInfo, CARRIAGE_DEFAULT_SCALE);
    carriage.setScale(CARRIAGE_DEFAULT_SCALE);
    // `addCarraige` looks for the nearest slot, so standing on the slot's centre is what selects
    // it. The centre is read afresh for each carriage because every addition can shift the row.
    carriage.setPosition(carriagesGroup_->contentToLocal(boundsList_[slot - 1].center()));
    carriage.isFromDocument = fromDocuments;
    carriage.name = name;
    carriage.initScale = CARRIAGE_DEFAULT_SCALE;
    addCarraige(carriage);
}

TrainRecord TrainAutoCombination::createTrainData(const std::vector<std::string>& list) {
    require(list.size() >= 2, "a train needs a chain and an engine");
    clearAllCarriages();
    for (size_t index = list.size() - 1; index >= 1; --index) {
        // The list runs from the back and the slots from the front. In a list of a chain, two
        // carriages and an engine, the engine at index 3 goes to slot 1 and the carriage at index
        // 1 to slot 3.
        const int slot = static_cast<int>(list.size() - index);
        createCarriage(list[index], slot, false, slot == 1);
    }
    // Chains are placed by where the carriages stand, so the last one must have been added.
    createChains(list.front());
    TrainRecord record = toData();
    for (size_t index = 0; index < record.carriages.size(); ++index) {
        // The record lists carriages in slot order, so entry 0 is the engine and has a different
        // folder from the rest.
        record.carriages[index].dataDir = index == 0 ? HEAD_FOLDER : PARTS_FOLDER;
    }
    return record;
}

TrainRecord TrainAutoCombination::random(std::optional<Mode> mode) {
    const std::vector<std::string>& parts = courseInfo2().names;
    const std::vector<std::string>& heads = courseInfo().names;
    // The number becomes a `Mode` directly, so the limits must match the values of the enum.
    if (!mode) mode = static_cast<Mode>(engine().random().integer(1, 2));
    std::vector<std::string> list{pickFrom(CHAIN_PICTURES, "chain pictures")};
    const std::string same = pickFrom(parts, "built-in carriages");
    // With the chain in front and the engine behind, the list has five entries and takes up four
    // slots.
    for (int part = 0; part < RANDOM_PARTS; ++part) {
        list.push_back(mode == Mode::AllRandom ? pickFrom(parts, "built-in carriages") : same);
    }
    list.push_back(pickFrom(heads, "engines"));
    return createTrainData(list);
}

TrainRecord TrainAutoCombination::loadPrefab(std::optional<double> id) {
    const std::vector<std::vector<std::string>>& prefabs = prefabInfo().prefabs;
    // The number must be whole and in range: 1 gives the first train, while 0, 2.5 or one past the
    // end gives a random one.
    const bool isListed = id && *id == std::floor(*id) && *id >= 1 && *id <= static_cast<double>(prefabs.size());
    return createTrainData(isListed ? prefabs[static_cast<size_t>(*id) - 1] : pickFrom(prefabs, "ready-made trains"));
}

std::vector<TrainAutoCombination::DebugTrain> TrainAutoCombination::debug() {
    const std::vector<std::string>& parts = courseInfo2().names;
    const std::vector<std::string>& heads = courseInfo().names;
    require(!parts.empty() && !heads.empty(), "there are no built-in carriages or engines to look over");
    std::vector<DebugTrain> trains;
    // The longer list sets the count and the shorter repeats its last name: five carriages and
    // three engines make five trains, the last three with the third engine.
    for (size_t i = 0; i < std::max(parts.size(), heads.size()); ++i) {
        std::vector<std::string> list{"chain1.png", parts[std::min(i, parts.size() - 1)],
                                      heads[std::min(i, heads.size() - 1)]};
        TrainRecord record = createTrainData(list);
        trains.push_back({std::move(list), std::move(record)});
    }
    return trains;
}

}  // namespace dz
