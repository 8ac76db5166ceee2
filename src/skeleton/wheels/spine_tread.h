#pragma once

#include "skeleton/wheels/wheel_skeleton.h"

namespace dz {

class PathConstraint;

/// A crawler tread. The wheel whose slot names a path constraint with `path` moves the links, attachments whose names
/// begin with "piece", along that path by as much as its rim has rolled. With `tread_on_top=1` in the same slot, the
/// links lie above the wheels.
class SpineTread : public WheelSkeleton {
public:
    explicit SpineTread(std::string_view jsonPath, SpineOptions options = {});

    void addToCar(Group& physicsGroup, DisplayObject& body, std::vector<Handle<DisplayObject>>& wheelViewsOut) override;
    void resetToOrigin(Group& parent) override;

protected:
    DisplayObject& createPart(const Slot& slot, const RegionAttachment& region, const CustomData& record) override;
    void onLowerGroupAdded(Group& group) override;
    void onUpdate(Millis deltaTime) override;

private:
    struct Drive {
        Handle<WheelPart> refWheel;
        PathConstraint* pathConstraint;
        double pathLength;
        bool isTreadOnTop;
    };

    Drive makeDrive(WheelPart& wheel, const std::string& constraintName) const;
    bool isTreadOnTop() const { return drivingWheelInfo_ && drivingWheelInfo_->isTreadOnTop; }
    void moveLinks(const Drive& drive);
    void placeRaisedLinks();
    void reportFailure();

    std::vector<Handle<WheelPart>> treads_;
    std::optional<Drive> drivingWheelInfo_;
    bool isErrorReported_ = false;
};

}  // namespace dz
