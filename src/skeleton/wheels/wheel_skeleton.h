#pragma once

#include "skeleton/data/custom_data.h"
#include "skeleton/view/spine_animation.h"

namespace dz {

class SkeletonCustomData;
class Slot;
struct RegionAttachment;

/// A part that can give its picture away and still keep its place and size in the skeleton.
class WheelPart : public Group {
public:
    Handle<DisplayObject> view;
    CustomData customData;
    bool isWheel = false;
    int zIndex = 0;  ///< How many parts were made before it.
};

/// What driving wheels and treads share: a skeleton that a vehicle takes apart. Pictures whose attachment name holds
/// "wheel" become its physics wheels; those of slots with `mark` and the rest of the skeleton follow its body.
/// Meshes are not drawn.
class WheelSkeleton : public SpineAnimation {
public:
    ~WheelSkeleton() override;

    /// Moves the skeleton and its loose pictures into the vehicle's group, of which `body` is a child, and appends the
    /// wheel pictures to `wheelViewsOut`, each with a WheelPhysicScale. The wheels lie behind the rest of the skeleton
    /// when its backmost part is a wheel or marked, else in front.
    virtual void addToCar(Group& physicsGroup, DisplayObject& body, std::vector<Handle<DisplayObject>>& wheelViewsOut);
    /// Undoes that, and moves the skeleton into `parent`.
    virtual void resetToOrigin(Group& parent);
    void updateBody(DisplayObject& body) { body_ = body; }

    std::optional<std::string> getConfigValue(std::string_view key, const CustomData& customData) const;
    double getWheelPhysicScale(const CustomData& customData) const;
    const CustomData& getRoleConfig() const;

protected:
    WheelSkeleton(std::string_view jsonPath, SpineOptions options);

    void extendSkeleton() override;
    virtual std::unique_ptr<SkeletonCustomData> decodeCustomData();
    virtual DisplayObject& createPart(const Slot& slot, const RegionAttachment& region, const CustomData& record) = 0;
    /// A group made for `addToCar` that holds the skeleton, or a marked picture that lies behind it.
    virtual void onLowerGroupAdded(Group& /*group*/) {}

    static bool isWheelOrMarked(const RegionAttachment& region, const CustomData& record);
    WheelPart& addWrappedPart(const RegionAttachment& region, const CustomData& record);
    /// Lets the part keep its size without its picture.
    static void addSizeKeeper(WheelPart& part);
    static void takeViewsBack(const std::vector<Handle<WheelPart>>& parts);
    /// A new group on top of the vehicle's that follows the body.
    Group& addBodyFollower(Group& physicsGroup);
    /// False while the skeleton is not on a vehicle.
    bool followVehicleBody();
    Group* frontBody() const { return frontBody_.get(); }

    std::vector<Handle<WheelPart>> wheels_;  ///< Wheel and marked parts, back to front.

private:
    void handOverParts(Group& physicsGroup, std::vector<Handle<DisplayObject>>& wheelViewsOut, bool areBehind);

    std::unique_ptr<SkeletonCustomData> customData_;
    int childIndex_ = 0;
    Handle<DisplayObject> body_;
    Handle<Group> frontBody_;
    std::vector<Handle<Group>> otherViews_;
};

}  // namespace dz
