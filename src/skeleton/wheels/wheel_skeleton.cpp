/*
 * Lets a vehicle take a skeleton apart and give it back. While the skeleton is built, the image
 * factory passes each region to the subclass's createPart, which may wrap the picture in a
 * WheelPart and list it in wheels_. addToCar then moves wheel pictures into the vehicle's group
 * and the skeleton and marked pictures into groups that copy the body's pose. Subclasses call
 * followVehicleBody on each update to keep those groups in step, and resetToOrigin puts the
 * pictures back into the parts that stayed behind.
 */
#include "skeleton/wheels/wheel_skeleton.h"

#include "engine/display/rect_shape.h"
#include "foundation/display/world.h"
#include "foundation/text/number_text.h"
#include "skeleton/view/skeleton_ext.h"
#include "skeleton/wheels/skeleton_custom_data.h"
#include "skeleton/wheels/wheel_marks.h"

namespace dz {
namespace {

// Matches anywhere in the name and minds case: "front_wheel_2" is a wheel, "Wheel" is not.
bool isWheel(const RegionAttachment& region) {
    return region.name.find("wheel") != std::string::npos;
}

void resetPlacement(DisplayObject& object, Group& parent) {
    parent.insert(object);
    object.setPosition({});
    object.setRotation(0);
    object.setScale(1);
}

// Copies the numbers unconverted, so both objects must have the same parent. Scale is left alone.
void copyPose(DisplayObject& follower, const DisplayObject& body) {
    follower.setPosition(body.position());
    follower.setRotation(body.rotation());
}

}  // namespace

WheelSkeleton::WheelSkeleton(std::string_view jsonPath, SpineOptions options)
    : SpineAnimation(jsonPath, std::move(options)) {}

// Defined here because the unique_ptr member needs the complete SkeletonCustomData to delete it,
// and the header only declares that class.
WheelSkeleton::~WheelSkeleton() = default;

void WheelSkeleton::extendSkeleton() {
    // Must be set before the factory makes an image, since the callback below reads each slot's
    // settings from it.
    customData_ = decodeCustomData();
    skeleton().factory.createImage = [this](const Slot& slot, const RegionAttachment& region) {
        DisplayObject& part = createPart(slot, region, customData_->of(slot));
        // Counted after createPart, so the first part gets zIndex 0, and counted for plain images
        // too. addToCar relies on this to tell whether the backmost part is in wheels_.
        ++childIndex_;
        return &part;
    };
    skeleton().factory.createMesh = [](const Attachment&, const MeshData&, const std::string&) { return nullptr; };
}

std::unique_ptr<SkeletonCustomData> WheelSkeleton::decodeCustomData() {
    return std::make_unique<SkeletonCustomData>(skeleton());
}

std::optional<std::string> WheelSkeleton::getConfigValue(std::string_view key, const CustomData& customData) const {
    return configValue(key, customData, getRoleConfig());
}

double WheelSkeleton::getWheelPhysicScale(const CustomData& customData) const {
    // Text that does not read as a number counts as 1.
    return toNumber(getConfigValue("wheel_scale", customData).value_or("")).value_or(1);
}

const CustomData& WheelSkeleton::getRoleConfig() const {
    return customData_->getRootConfig();
}

bool WheelSkeleton::isWheelOrMarked(const RegionAttachment& region, const CustomData& record) {
    return isWheel(region) || record.has("mark");
}

WheelPart& WheelSkeleton::addWrappedPart(const RegionAttachment& region, const CustomData& record) {
    WheelPart& part = getSpineGroup().add<WheelPart>();
    part.setName(region.name);
    part.view = addPartImage(part, region.name, region.size);
    part.customData = record;
    part.isWheel = isWheel(region);
    // The number of parts made so far, not the index in wheels_: a wheel made after two plain
    // images gets 2.
    part.zIndex = childIndex_;
    return part;
}

void WheelSkeleton::addSizeKeeper(WheelPart& part) {
    // Takes its size from the picture, so the part's view must be set already.
    RectShape& keeper = part.add<RectShape>(part.view->size());
    keeper.setVisible(false);
    keeper.toBack();
}

void WheelSkeleton::addToCar(Group& physicsGroup, DisplayObject& body,
                             std::vector<Handle<DisplayObject>>& wheelViewsOut) {
    // Set before anything else, because the groups made below start from this body's pose.
    body_ = body;
    // New children go on top, so the order of the calls sets the depth. If the first entry of
    // wheels_ is also the skeleton's first part, the loose pictures are added before the front
    // body and lie behind it; otherwise they follow it.
    const bool partsFirst = !wheels_.empty() && wheels_.front() && wheels_.front()->zIndex == 0;
    if (partsFirst) handOverParts(physicsGroup, wheelViewsOut, true);
    if (!frontBody_) {
        frontBody_ = physicsGroup.add<Group>();
        copyPose(*frontBody_, body);
        onLowerGroupAdded(*frontBody_);
    }
    if (frontBody_ != parent()) display::changeParent(*this, *frontBody_);
    if (!partsFirst) handOverParts(physicsGroup, wheelViewsOut, false);
}

void WheelSkeleton::handOverParts(Group& physicsGroup, std::vector<Handle<DisplayObject>>& wheelViewsOut,
                                  bool areBehind) {
    for (const Handle<WheelPart>& part : wheels_) {
        if (!part || !part->view) continue;
        DisplayObject& view = *part->view;
        if (part->isWheel) {
            // A picture that already has the mark keeps its value when it is handed over again.
            if (!view.has<WheelPhysicScale>())
                view.ensure<WheelPhysicScale>().value = getWheelPhysicScale(part->customData);
            display::changeParent(view, physicsGroup);
            wheelViewsOut.emplace_back(view);
        } else {
            // Each marked picture gets a group of its own, which keeps its depth among the wheels.
            // It is not reported as a wheel.
            Group& follower = addBodyFollower(physicsGroup);
            display::changeParent(view, follower);
            if (areBehind) onLowerGroupAdded(follower);
        }
    }
}

Group& WheelSkeleton::addBodyFollower(Group& physicsGroup) {
    Group& follower = physicsGroup.add<Group>();
    // Posed before a picture moves in, so that the group does not jump under it at the next
    // update.
    copyPose(follower, *body_);
    otherViews_.emplace_back(follower);
    return follower;
}

bool WheelSkeleton::followVehicleBody() {
    if (!frontBody_ || !body_) return false;
    copyPose(*frontBody_, *body_);
    for (const Handle<Group>& follower : otherViews_) {
        if (follower) copyPose(*follower, *body_);
    }
    return true;
}

void WheelSkeleton::takeViewsBack(const std::vector<Handle<WheelPart>>& parts) {
    for (const Handle<WheelPart>& part : parts) {
        if (part && part->view) resetPlacement(*part->view, *part);
    }
}

void WheelSkeleton::resetToOrigin(Group& parent) {
    // Pictures and skeleton leave the vehicle's groups before those are removed, or they would go
    // with them.
    takeViewsBack(wheels_);
    // Without a front body the skeleton is not on a vehicle and stays under its present parent.
    if (frontBody_) {
        resetPlacement(*this, parent);
        frontBody_->removeSelf();
    }
    // The list is emptied here, so a later addToCar starts with no old followers.
    for (const Handle<Group>& follower : std::exchange(otherViews_, {})) {
        if (follower) follower->removeSelf();
    }
    body_.reset();
    setToSetupPose();
    updateAttachmentNow();
}

}  // namespace dz
