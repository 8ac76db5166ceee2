/*
 * Keeps a train's carriages in a row of slots, numbered from the right, and turns the finished row
 * into a saved vehicle. A dropped carriage goes through `addCarraige` to its nearest slot;
 * `setCarriage` then works out one scale for the train and lays the whole row out again. The sound
 * step closes empty slots and, once the slides are over, puts chains between neighbours. `save`
 * copies the carriages' files, waits for the row to stand still, then writes picture, document and
 * gallery entry. Slot rectangles are in stage coordinates, with y growing downwards.
 */
#include "screens/create_train/train_manager.h"

#include <algorithm>

#include "bricks/storage/gallery_list.h"
#include "bricks/storage/saved_vehicle.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/display/outline_shapes.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "foundation/json/json.h"
#include "foundation/storage/data.h"
#include "foundation/storage/file_util.h"
#include "graphics/image.h"
#include "shell/notices/notices.h"
#include "ui/layout/layout_node.h"
#include "ui/pickers/picker_base.h"
#include "vehicle/train_picture.h"
#include "vehicle/train_record.h"

namespace dz {
namespace {

constexpr int SAVED_NAME_LENGTH = 12;
/// An outline is this much wider and taller than its slot.
constexpr double OUTLINE_MARGIN = 28;
constexpr double OUTLINE_RADIUS = 32;
constexpr double OUTLINE_ALPHA = 0.1;
constexpr Color OUTLINE_FILL{0.1, 0.1, 0.1, 0.8};
/// The slots stand this far into the ground.
constexpr double SLOT_SINK = 20;
constexpr double SLOT_OFFSET_X = 50;
constexpr double LIMIT_MARGIN = 100;
// Also the delay before chains are made and before a train is recorded. Were it shorter than the
// slides, both would measure carriages on the move.
constexpr Millis SLIDE_TIME = 150ms;
/// A train wider than this share of the screen is pictured with this many pixels for each unit, any other with one.
constexpr std::array<const char*, 3> CARRIAGE_FILES{"data.json", "thumb.png", "body.png"};

TrainRecord::Pose localPose(const DisplayObject& object) {
    return {.position = object.position(), .scale = object.scaleXY(), .rotation = object.rotation()};
}

TrainRecord::Pose worldPose(const DisplayObject& object) {
    TrainRecord::Pose pose{
        .position = object.localToContent(), .scale = object.scaleXY(), .rotation = object.rotation()};
    for (const Group* parent = object.parent(); parent; parent = parent->parent()) {
        // Scales multiply and rotations add up through the parents: 0.5 inside a group at 0.8
        // gives 0.4.
        pose.scale = pose.scale * parent->scaleXY();
        pose.rotation += parent->rotation();
    }
    return pose;
}

TrainRecord::Item itemOf(const DisplayObject& object, std::string name) {
    return {.name = std::move(name),
            .local = localPose(object),
            .world = worldPose(object),
            .bounds = object.contentBounds()};
}

void moveKeepingPlace(DisplayObject& object, Group& into) {
    if (object.parent() == &into) return;
    // Read before the insertion, after which the same local position would mean another place on
    // the stage.
    const Vec2 onStage = object.localToContent();
    into.insert(object);
    object.setPosition(into.contentToLocal(onStage));
}

}  // namespace

// The name for saving is drawn once, so saving again writes to the same folder. The chains' group
// is added first, which puts it behind the carriages.
TrainManager::TrainManager(Options options)
    : bounds_(options.dropZone),
      savedName_(newVehicleName({.length = SAVED_NAME_LENGTH})),
      limitWidth_(layout().RW - LIMIT_MARGIN),
      onCanGoToNextStep_(std::move(options.setCanGoToNextStep)) {
    chainsGroup_ = add<Group>();
    carriagesGroup_ = add<Group>();
}

// Adds an outline for each child of the layout and makes a slot of it. The ground must be in place
// already, since its top edge sets the line on which the train stands.
void TrainManager::buildSlots(LayoutNode& slotGroup, const DisplayObject& ground) {
    slotGroup.centering();
    slotGroup.setScale(layout().RW / layout().W);
    Group& parent = *slotGroup.parent();
    auto& outlines = parent.add<Group>();
    parent.insert(parent.indexOf(slotGroup), outlines);
    outlines.setPosition(slotGroup.position());
    // With the position and scale of the layout's group, the children's local places and sizes can
    // be used as they are.
    outlines.setScaleXY(slotGroup.scaleXY());
    outlineGroup_ = outlines;

    const double bottom = ground.contentBounds().yMin + SLOT_SINK;
    // Backwards, so that the front of `boundsList_` is the right end of the row, as
    // `updateBoundsList` expects.
    for (int index = slotGroup.numChildren() - 1; index >= 0; --index) {
        DisplayObject& child = slotGroup.child(index);
        child.setVisible(false);
        auto& outline = outlines.add<RoundedRectShape>(child.size() * child.scaleXY(), OUTLINE_RADIUS);
        outline.setPosition(child.position());
        outline.setAlpha(OUTLINE_ALPHA);
        outline.setFillColor(OUTLINE_FILL);
        const Rect box = outline.contentBounds();
        outline.setName(fmt::format("slot_{}", boundsList_.size() + 1));
        Slot& slot = boundsList_.emplace_back(Slot{.id = static_cast<int>(boundsList_.size()) + 1, .view = outline});
        // The slots share one bottom edge, to which the carriages are aligned whatever their
        // height.
        slot.rect = {box.xMin + SLOT_OFFSET_X, box.yMin, box.xMax + SLOT_OFFSET_X, bottom};
        slot.initWH = slot.rect.size();
    }
    if (boundsList_.size() >= 2) defaultDistanceBetweenBounds_ = boundsList_[0].rect.xMin - boundsList_[1].rect.xMax;
}

void TrainManager::setPicker(PickerBase& picker) {
    picker_ = picker;
}

int TrainManager::filledCount() const {
    return static_cast<int>(std::ranges::count_if(boundsList_, [](const Slot& slot) { return bool(slot.target); }));
}

// Null for a carriage that is in no slot, which is how `addCarraige` tells a new one from one
// being moved.
TrainManager::Slot* TrainManager::slotOf(const TrainCarriage& carriage) {
    const auto slot = std::ranges::find_if(boundsList_, [&](const Slot& each) { return each.target == &carriage; });
    return slot == boundsList_.end() ? nullptr : &*slot;
}

bool TrainManager::hasCarriage(const TrainCarriage& carriage) const {
    return std::ranges::any_of(boundsList_, [&](const Slot& slot) { return slot.target == &carriage; });
}

// There must be at least one slot. Squared distances order the same way as real ones, and a tie
// goes to the slot further right.
TrainManager::Slot& TrainManager::nearestSlot(const TrainCarriage& carriage) {
    const Vec2 origin = carriage.localToContent();
    const auto distance = [origin](const Slot& slot) {
        const Vec2 away = slot.center() - origin;
        return away.x * away.x + away.y * away.y;
    };
    return *std::ranges::min_element(boundsList_, {}, distance);
}

void TrainManager::setCanGoToNextStep(bool can) {
    if (onCanGoToNextStep_) onCanGoToNextStep_(can);
}

// Empty slots count at their first width. Three widths of 300 with gaps of 20 and the margin make
// 900 + 40 + 28 = 968; with a limit of 800, the scale is 800 / 968 of the default. A train that
// fits keeps the default scale.
void TrainManager::updateCurrentScaleValue() {
    double total = (static_cast<double>(boundsList_.size()) - 1) * distanceBetweenBounds_ + OUTLINE_MARGIN;
    for (const Slot& slot : boundsList_) total += slot.target ? slot.target->getInitContentWidth() : slot.initWH.x;
    currentScaleValue_ = total > limitWidth_ ? CARRIAGE_DEFAULT_SCALE * limitWidth_ / total : CARRIAGE_DEFAULT_SCALE;
}

// Lines the carriage up with the slot's right and bottom edges and returns where its left edge
// will be, without waiting for the slide. For a width of 300 kept at scale 0.5 and a present scale
// of 0.4, `k` is 0.8 and the left edge comes 240 from the right one. `initScale` must be the scale
// that `createBounds` was given.
double TrainManager::setCarriagePosition(TrainCarriage& carriage, const Slot& slot) {
    const double k = currentScaleValue_ / carriage.initScale;
    const Vec2 size{carriage.getInitContentWidth() * k, carriage.getInitContentHeight() * k};
    const Vec2 place = Vec2{slot.rect.xMax, slot.rect.yMax} - size / 2;
    moveCarriage(carriage, carriage.parent()->contentToLocal(place), currentScaleValue_);
    return place.x - size.x / 2;
}

void TrainManager::moveCarriage(TrainCarriage& carriage, Vec2 position, double scale) {
    // A new layout can come during a slide; the older target must not compete with the new one.
    transMgr_.cancel(carriage);
    transMgr_.add(carriage, {.time = SLIDE_TIME, .x = position.x, .y = position.y, .xScale = scale, .yScale = scale});
}

void TrainManager::updateBoundsView(const Slot& slot) {
    if (!slot.view || !outlineGroup_) return;
    const Vec2 scale = outlineGroup_->scaleXY();
    slot.view->setPosition(outlineGroup_->contentToLocal(slot.center()));
    // The size is set inside the scaled group, so stage units are divided by its scale: 200 + 28
    // at 0.5 becomes 456.
    slot.view->setSize((slot.rect.size() + Vec2{OUTLINE_MARGIN, OUTLINE_MARGIN}) / scale);
}

// Works in two passes: first the slots are strung out leftwards from the front one, then the whole
// row is moved to the screen's middle. With the front slot ending at 900, two widths of 200 and a
// gap of 20, the row spans 480 to 900. Its middle is 690, so for a centre at 500 it moves by -190.
void TrainManager::updateBoundsList(double gap) {
    if (boundsList_.empty()) return;
    const auto fill = [this](Slot& slot) {
        slot.rect.xMin = slot.target ? setCarriagePosition(*slot.target, slot) : slot.rect.xMax - slot.initWH.x;
    };
    fill(boundsList_.front());
    for (size_t i = 1; i < boundsList_.size(); ++i) {
        Slot& slot = boundsList_[i];
        // The right edge has to be settled before `fill`, which works out the left edge from it.
        const double shift = boundsList_[i - 1].rect.xMin - gap - slot.rect.xMax;
        slot.rect.xMin += shift;
        slot.rect.xMax += shift;
        fill(slot);
    }
    const double middle = (boundsList_.front().rect.xMax + boundsList_.back().rect.xMin) / 2;
    const double shift = layout().CX - middle;
    for (Slot& slot : boundsList_) {
        slot.rect.xMin += shift;
        slot.rect.xMax += shift;
        // The slot has moved since the first pass, so its carriage is given a new target, which
        // replaces the earlier slide.
        if (slot.target) setCarriagePosition(*slot.target, slot);
        updateBoundsView(slot);
    }
}

// A null carriage empties the slot. The scale is worked out first because the layout reads it.
void TrainManager::setCarriage(TrainCarriage* carriage, Slot& slot) {
    slot.target = carriage;
    updateCurrentScaleValue();
    updateBoundsList(distanceBetweenBounds_);
}

// A carriage already in the row returns to its slot, moves to an empty one or changes places with
// the one it was dropped on. A new one takes the nearest slot and replaces whatever was there.
// Without slots it is deleted.
void TrainManager::addCarraige(TrainCarriage& carriage) {
    if (boundsList_.empty()) return deleteCarriage(carriage);
    if (Slot* from = slotOf(carriage)) {
        Slot& to = nearestSlot(carriage);
        if (&to == from) return setCarriage(&carriage, *from);
        TrainCarriage* other = to.target.get();
        if (!other) {
            from->target = nullptr;
            return setCarriage(&carriage, to);
        }
        // Both are emptied first, since `setCarriage` lays out the whole row and would otherwise
        // meet one carriage in two slots. The slot with the lower number is then filled first.
        from->target = to.target = nullptr;
        if (from->id < to.id) {
            setCarriage(other, *from);
            setCarriage(&carriage, to);
        } else {
            setCarriage(&carriage, to);
            setCarriage(other, *from);
        }
        return;
    }
    // Before the layout, which gives positions in the coordinates of the carriage's parent. Its
    // place on the stage is kept, so the nearest slot is still the one it was dropped on.
    moveKeepingPlace(carriage, *carriagesGroup_);
    Slot& to = nearestSlot(carriage);
    if (to.target) deleteCarriage(*to.target);
    setCarriage(&carriage, to);
    if (checkCanGoToNextStep()) setCanGoToNextStep(true);
}

void TrainManager::removeCarriage(TrainCarriage& carriage) {
    if (Slot* slot = slotOf(carriage)) {
        // Emptied through `setCarriage`, so that the rest of the row is scaled and laid out anew.
        // A carriage that was in no slot is just deleted.
        setCarriage(nullptr, *slot);
        if (!checkCanGoToNextStep()) setCanGoToNextStep(false);
    }
    deleteCarriage(carriage);
}

// Leaves the layout and the next step as they are; a caller that needs them brought up to date
// does so itself.
void TrainManager::deleteCarriage(TrainCarriage& carriage) {
    // Its rules may be the caller: they go with the carriage, at the end of the frame.
    if (Slot* slot = slotOf(carriage)) slot->target = nullptr;
    carriage.removeSelf();
}

void TrainManager::setSoundInfo(const EngineSoundChoice& choice) {
    sound_ = choice.engine;
    createChains(choice.chain);
}

// The scale at which as many copies of the picture as there are slots would fit the width limit: a
// total of 1000 against 800 gives 0.8 of the default.
double TrainManager::getCarriageScaleValue(const DisplayObject& picture) const {
    const auto count = static_cast<double>(boundsList_.size());
    const double total =
        picture.contentWidth() * CARRIAGE_DEFAULT_SCALE * count + (count - 1) * defaultDistanceBetweenBounds_;
    return total > limitWidth_ ? CARRIAGE_DEFAULT_SCALE * limitWidth_ / total : CARRIAGE_DEFAULT_SCALE;
}

DisplayObject& TrainManager::onCreateChain(const std::string& path) {
    return images().newImageRect(*chainsGroup_, path);
}

// Replaces the present chains with new ones. The carriages must be at rest, since their bounds on
// the stage decide the places. Without a picture name, the earlier chains and name are kept.
void TrainManager::createChains(const std::string& chainPicture) {
    if (chainPicture.empty()) return;
    chainName_ = chainPicture;
    for (const auto& chain : chains_) {
        if (chain) chain->removeSelf();
    }
    chains_.clear();
    const double offsetY = appConfig().game.chainOffsetY;
    for (size_t i = 0; i + 1 < boundsList_.size(); ++i) {
        const Slot &front = boundsList_[i], &back = boundsList_[i + 1];
        // A chain needs both neighbours: with slots 1, 2 and 4 filled there is one chain, between
        // 1 and 2.
        if (!front.target || !back.target) continue;
        const Rect a = front.target->contentBounds(), aBody = front.target->getRealBounds(TrainCarriage::Box::Body);
        const Rect b = back.target->contentBounds(), bBody = back.target->getRealBounds(TrainCarriage::Box::Body);
        const Vec2 p1{front.rect.xMin + (a.xMax - aBody.xMax), aBody.yMax - offsetY};
        const Vec2 p2{back.rect.xMax + (b.xMin - bBody.xMin), bBody.yMax - offsetY};
        DisplayObject& chain = onCreateChain(std::string(CHAIN_PICTURES) + chainPicture);
        chain.setName(chainPicture);
        // Halfway between the two points and at the higher of them: (300, 500) and (340, 480) give
        // (320, 480).
        chain.setPosition(chainsGroup_->contentToLocal({(p1.x + p2.x) / 2, std::min(p1.y, p2.y)}));
        chains_.emplace_back(chain);
    }
}

// Closes the holes and keeps the order: A, empty, B, empty becomes A, B, empty, empty. The
// carriages themselves do not move until the next `updateBoundsList`.
void TrainManager::shrink() {
    std::vector<Handle<TrainCarriage>> order;
    for (const Slot& slot : boundsList_) {
        if (slot.target) order.push_back(slot.target);
    }
    for (size_t i = 0; i < boundsList_.size(); ++i) boundsList_[i].target = i < order.size() ? order[i] : nullptr;
}

void TrainManager::makeCarriagesDraggable(bool on) {
    for (const Slot& slot : boundsList_) {
        if (!slot.target || !picker_) continue;
        if (on) {
            picker_->makeDraggable(*slot.target);
        } else {
            picker_->stopDragging(*slot.target);
        }
    }
}

// Undoes the sound step's changes to outlines, chains, dragging and spacing; carriages that were
// moved up stay in their new slots.
void TrainManager::prepareToCreateTrain() {
    if (outlineGroup_) outlineGroup_->setVisible(true);
    chainsGroup_->setVisible(false);
    makeCarriagesDraggable(true);
    updateBoundsList(distanceBetweenBounds_);
}

void TrainManager::prepareToSelectSound() {
    if (outlineGroup_) outlineGroup_->setVisible(false);
    chainsGroup_->setVisible(true);
    makeCarriagesDraggable(false);
    // Before the layout, which places carriages by the slots that hold them.
    shrink();
    updateBoundsList(distanceBetweenBounds2_);
    // After the carriages' slides.
    timerMgr_.setTimeout(SLIDE_TIME, [this] { createChains(chainName_); });
}

// Takes positions as they are at this moment, so a carriage that is still sliding is recorded on
// its way. Empty slots are left out, and the carriages follow in slot order.
TrainRecord TrainManager::toData() const {
    const Device& device = engine().device();
    TrainRecord record{
        .bounds = contentBounds(), .sound = sound_, .devicePixels = Vec2(device.pixelWidth, device.pixelHeight)};
    for (const Slot& slot : boundsList_) {
        if (!slot.target) continue;
        const TrainCarriage& carriage = *slot.target;
        record.carriages.push_back({itemOf(carriage, carriage.name), std::nullopt, carriage.isFromDocument,
                                    carriage.isFromData, carriage.dataDir.value_or("")});
    }
    for (const auto& chain : chains_) {
        if (chain) record.chains.push_back(itemOf(*chain, chain->name()));
    }
    return record;
}

// Copies the files at once and finishes after a delay, so the outcome comes through the callbacks:
// the name on success, `onFailed` through the alert otherwise.
void TrainManager::save(std::function<void(const std::string&)> onSaved, Callback onFailed) {
    const std::string folder = vehicleFolder(savedName_);
    std::vector<std::string> checkList;
    bool isMade = file_util::makeDirP(folder);
    for (const TrainRecord::CarriageEntry& carriage : toData().carriages) {
        // Named after the carriage, so two carriages of the same name share one folder and are
        // copied to the same place.
        const std::string target = folder + carriage.name + "/";
        isMade = file_util::makeDirP(target) && isMade;
        std::string source = "assets/course2/" + carriage.name + "/";
        Directory from = Directory::Resource;
        if (carriage.isFromDocument) {
            from = Directory::Documents;
            // A carriage from another saved train lies one level deeper, in that train's folder.
            source = vehicleFolder(carriage.isFromData ? carriage.dir + "/" + carriage.name : carriage.name);
        }
        for (const char* file : CARRIAGE_FILES) {
            file_util::copy(source + file, from, target + file, Directory::Documents);
            // The result of a copy is not looked at here; the list is gone through later, and one
            // missing file makes the save fail.
            checkList.push_back(target + file);
        }
    }
    if (!isMade) checkList.push_back(folder);
    timerMgr_.setTimeout(SLIDE_TIME, [this, checkList = std::move(checkList), onSaved = std::move(onSaved),
                                      onFailed = std::move(onFailed)]() mutable {
        // The row has come to stand by now, however soon after the sound step the save came: it is coupled where its
        // carriages are, and the document and the picture show it as it stands.
        createChains(chainName_);
        TrainRecord document = toData();
        for (TrainRecord::CarriageEntry& carriage : document.carriages) {
            // Changed in the document alone: the carriages on the screen keep their marks, by
            // which a second save finds the files to copy.
            if (!carriage.isFromDocument) continue;
            // The copy is the train's own now.
            carriage.isFromData = false;
            carriage.dir.clear();
        }
        const std::string thumb = vehicleFolder(savedName_) + "thumb.png";
        const bool isCaptured = renderer().save(*this, file_util::pathForFile(thumb),
                                                {.pixelsPerUnit = trainPicturePixelsPerUnit(contentWidth())});
        checkList.push_back(thumb);
        const bool isWhole = isCaptured && std::ranges::all_of(checkList, [](const std::string& file) {
                                 return file_util::exists(file);
                             });
        // The order matters: the document is written once the files are there, and the gallery is
        // told of the train once the document is written.
        if (isWhole && data().save(vehicleFolder(savedName_) + "data.json", toJson(document)) && listTrain()) {
            if (onSaved) onSaved(savedName_);
            return;
        }
        native_alert::showAlert(*this, saveHint(), std::move(onFailed));
        // Whatever was written of the folder goes at the next start, unless a later save lists it.
        (void)queueVehicleDeletion(savedName_);
    });
}

// Saving again under the same name does not add a second entry. The pending deletion is lifted
// only after the list is saved, so a train that could not be listed stays queued if it was.
bool TrainManager::listTrain() const {
    GalleryList list = GalleryList::load();
    if (!list.find(savedName_)) list.entries.push_back({.name = savedName_, .isTrain = true});
    return list.save() && unqueueVehicleDeletion(savedName_);
}

}  // namespace dz
