/*
 * Loads a machine's rig, mounts it on a vehicle and links its motors, contacts and stickers to the
 * game. `onCreate` must come first, since nearly everything else goes through `loader_`.
 * `addToCar` then moves the parts and makes their bodies, creates the joints, takes the motors and
 * only then calls the hooks that subclasses override. From there on, frames arrive at `enterFrame`
 * and contacts of the chosen part at `collision`.
 */
#include "vehicle/machines/machine.h"

#include <algorithm>
#include <ranges>

#include "engine/engine.h"
#include "foundation/display/world.h"
#include "level/context/level_context.h"
#include "level/context/object_fields.h"
#include "level/godot/body_builder.h"
#include "level/godot/godot_joint.h"
#include "level/godot/godot_loader.h"
#include "skeleton/wheels/wheel_marks.h"
#include "vehicle/machines/parts/rig_parts.h"
#include "vehicle/train.h"

namespace dz {

Machine::Machine(LevelContext* ctx, const AttachmentDefinition& definition)
    : ctx_(ctx),
      options_(definition.machine.value_or(MachineDefinition{})),
      key_(definition.key),
      noIndicator_(definition.options.noIndicator),
      isApart_(definition.options.isApart) {
    // The key names the rig file and the colour is passed to the rig's loading, so neither can be
    // filled in later.
    require(!key_.empty() && definition.colorInfo, "a {} needs a key and a colour", definition.name);
    color_ = *definition.colorInfo;
}

Machine::~Machine() = default;

std::string Machine::rigFile() const {
    return fmt::format("assets/levels/export/machines/{}.json", key_);
}

void Machine::onCreate() {
    loader_ = loadRig(*this, rigFile(), color_);
    focusObject_ = objectWithCustomData("focus");
}

DisplayObject& Machine::view() {
    return loader_->view();
}

void Machine::scaleView(Vec2 factor) {
    view().scale(factor.x, factor.y);
}

void Machine::placeView(Vec2 point) {
    view().setPosition(point);
}

// Once mounted, the parts are children of the vehicle, so removing the machine alone would leave
// them behind. They are therefore removed one by one, after their joints.
void Machine::clearSelf() {
    indicators_.clear();
    loader_->removeAllJoints();
    for (const auto& part : loader_->allKestroSprites()) part->removeSelf();
    removeSelf();
}

DisplayObject* Machine::objectWithCustomData(std::string_view key, std::string_view value) const {
    return dz::objectWithCustomData(*loader_, key, value);
}

DisplayObject* Machine::objectWithUniqueName(std::string_view name) const {
    return loader_->spriteWithUniqueName(name);
}

Handle<Joint> Machine::joint(std::string_view name) const {
    return rigJoint(*loader_, name);
}

// Stickers on the parts.

Group* Machine::pinnablePartAt(Vec2 point) {
    const ObjectList parts = loader_->allKestroSprites();
    // Searched from the end of the list, so where parts overlap the later one takes the sticker.
    for (const auto& part : std::views::reverse(parts)) {
        if (part->asGroup() && customData(*part, "ignore") != "1" && partContains(*part, point)) return part->asGroup();
    }
    return nullptr;
}

bool Machine::checkAndTargetPinned(const DisplayObject& sticker, Group& part) {
    // `target` is the object actually shown, so a sticker replaced by an attachment is found by
    // that attachment.
    const auto pin = std::ranges::find_if(pinnedObjects_, [&](const auto& each) { return each.target == &sticker; });
    if (pin == pinnedObjects_.end()) return false;
    pin->parent = part;
    return true;
}

void Machine::addLevelPinnedObjects(const std::vector<PinnedObject>& entries, const AttachmentsBySticker& attachments) {
    pinnedObjects_.clear();
    for (const PinnedObject& entry : entries) {
        if (!entry.target || !entry.parent) continue;
        // The entry's parent is not used directly: its unique name finds the matching part in this
        // rig. An entry without a match is skipped.
        auto* part = dynamic_cast<Group*>(objectWithUniqueName(levelObject(*entry.parent).lhUniqueName));
        if (!part) continue;
        const auto made = attachments.find(entry.target.get());
        const bool isAttachment = made != attachments.end() && made->second;
        DisplayObject& shown = isAttachment ? *made->second : *entry.target;
        shown.setVisible(true);
        display::changeParent(shown, *part);
        pinnedObjects_.push_back({.target = shown, .parent = part, .isAttachemnt = isAttachment});
    }
}

void Machine::clearLevelPinnedObjects(Group& group) {
    // The list is emptied before the walk. Attachments go back into the given group, while plain
    // stickers are only hidden and stay under their part.
    const std::vector<PinnedObject> pins = std::exchange(pinnedObjects_, {});
    for (const PinnedObject& pin : std::views::reverse(pins)) {
        if (!pin.target) continue;
        pin.target->setVisible(false);
        if (pin.isAttachemnt) group.insert(*pin.target);
    }
}

// Mounting.

void Machine::addToCar(Train& car, DisplayObject& headBody, const CollisionFilter& filter) {
    // Has to precede `createJoints`, because the joints connect bodies that are made here.
    const double scale = moveParts(car, filter);
    isMirrored_ = scale < 0;
    // A mirrored rig on a flipped vehicle still looks the vehicle's way; only when the two differ
    // does it face the rear.
    isTurnedRound_ = isMirrored_ != car.isFlipX();
    // Only x carries the mirroring: a scale of -0.5 is passed on as {-0.5, 0.5}.
    loader_->createJoints({scale, std::abs(scale)});
    for (GodotJoint* each : loader_->allJoints()) each->replaceFakeJoint(headBody);
    takeMotors();

    // Called once joints and motors exist, so an override may look them up.
    onAfterAddToCar();
    engine().onFrame(*this, [this] { enterFrame(); });
    if (!noIndicator_) createAllContorllerIndicators();
}

std::optional<int> Machine::layerIndexIn(Train& car) const {
    if (isOnTop()) return car.numChildren();
    if (!isOnMiddle()) return 0;
    // Makes sure that the first wheel has a tread mark, which the search below uses to find the
    // middle layer.
    if (!car.getWheels().empty()) car.getWheels().front()->ensure<TreadMark>();
    for (int index = 0; index < car.numChildren(); ++index) {
        if (car.child(index).has<TreadMark>()) return index;
    }
    return std::nullopt;
}

double Machine::moveParts(Train& car, const CollisionFilter& filter) {
    const std::optional<int> index = layerIndexIn(car);
    const ObjectList parts = loader_->allKestroSprites();
    std::optional<double> scale;
    BodyOptions bodies{.groupIndex = filter.groupIndex};
    if (isApart_) {
        bodies.category = filter.categoryBits;
        bodies.mask = filter.maskBits;
    }
    // All parts go in at the same index, so the last goes first: with A, B and C, inserting C,
    // then B, then A leaves them in the order A, B, C.
    for (const auto& part : std::views::reverse(parts)) {
        const double scaleBefore = part->xScale();
        display::changeParent(*part, car);
        // In a mirror, what was turned one way is turned the other.
        if (part->xScale() * scaleBefore < 0) part->setRotation(-part->rotation());
        if (index) car.insert(*index, *part);
        // The first part visited stands for the whole rig. If its x scale went from 0.5 to -0.25,
        // the answer is -0.5: half the size, and mirrored.
        if (!scale) scale = part->xScale() / scaleBefore;

        // The body is made only now, when the part has its final parent, scale and rotation.
        if (auto* builder = part->as<BodyBuilder>()) {
            builder->createPhysicObjectForSprite(bodies);
        }
        if (part->body()) car.addMember(*part);
    }
    return scale.value_or(1);
}

void Machine::takeMotors() {
    motors_ = {.joint1 = joint("motor1"),
               .joint2 = joint("motor2"),
               .joint3 = joint("motor3"),
               .motorSpeed1 = options_.motorSpeed1,
               .motorSpeed2 = options_.motorSpeed2,
               .motorSpeed3 = options_.motorSpeed3};
    const char* missing = !motors_.joint1   ? "motor1"
                          : !motors_.joint2 ? "motor2"
                          : !motors_.joint3 ? "motor3"
                                            : nullptr;
    // Checked before the torque is taken from the first motor. Only the first missing joint is
    // named.
    require(!missing, "{}: the rig has no joint \"{}\"", rigFile(), missing);
    motors_.takeFirstMotorTorque();
}

// Controls.

MachineButtonsInfo Machine::getCtrlButtonsInfo() const {
    MachineButtonsInfo info{.bindMachine = this, .buttons = options_.buttons};
    // The controller knows only which way the vehicle faces, but "up" must raise the arm on either end of it.
    for (MachineButtonInfo& button : info.buttons) {
        // Changes the copy in `info`, so asking repeatedly does not flip the direction back and
        // forth. On a machine turned round, 1 becomes -1.
        if (isTurnedRound_ && button.inputDirFlipX) button.inputDir = -button.inputDir;
    }
    return info;
}

void Machine::createAllContorllerIndicators() {
    createControllerIndicator("motor1", 1);
    createControllerIndicator("motor2", 2);
    createControllerIndicator("motor3", 3);
}

void Machine::createControllerIndicator(std::string_view jointName, int control, JointAnchor anchor) {
    const Handle<Joint> moved = joint(jointName);
    // Controls count from 1, so a machine with two buttons gets no indicator for "motor3".
    if (moved && control <= std::ssize(options_.buttons)) indicators_.add(*parent(), *moved, control, anchor);
}

// Contacts.

void Machine::initCollisonHandler() {
    listenTo(objectWithCustomData("main"));
    contanerObject_ = objectWithCustomData("container");
}

void Machine::listenTo(DisplayObject* part) {
    // Cancelled before the null check, so passing null simply stops the listening.
    partListener_.cancel();
    if (!part) return;
    partListener_ = collisionsOf(*part).collision.connect(*this, [this](const auto& event) { collision(event); });
}

void Machine::collision(const CollisionEvent& event) {
    const OpenContacts::Change change = contacts_.noteMovable(event);
    if (change == OpenContacts::Change::Arrived) onCollisionBegan(event);
    if (change == OpenContacts::Change::Left) onCollisionEnded(event);
}

void Machine::onCollisionBegan(const CollisionEvent& event) {
    setUnderControl(event.other, event.target, true);
}

void Machine::onCollisionEnded(const CollisionEvent& event) {
    setUnderControl(event.other, event.target, false);
}

void Machine::later(Millis delay, Callback action) {
    // Without a context the action is dropped, not run at once.
    if (ctx_) ctx_->timerMgr.setTimeout(*this, delay, std::move(action));
}

}  // namespace dz
