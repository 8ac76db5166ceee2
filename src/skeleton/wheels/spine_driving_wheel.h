#pragma once

#include "skeleton/wheels/wheel_skeleton.h"

namespace dz {

/// A wheel with parts that do not turn with it. The bone that a wheel's slot names with `rod` rides on that wheel like
/// a crank pin. The slots' settings come from "psd.json" when there is one beside the skeleton's file.
class SpineDrivingWheel : public WheelSkeleton {
public:
    explicit SpineDrivingWheel(std::string_view jsonPath, SpineOptions options = {});

    void resetToOrigin(Group& parent) override;
    /// The parts that are not wheels, back to front, in the runs that lie between wheels.
    std::vector<std::vector<DisplayObject*>> createOrderGroup() const;

    bool isDebug = false;  ///< Spins the wheels, to show the rod at work.

protected:
    std::unique_ptr<SkeletonCustomData> decodeCustomData() override;
    DisplayObject& createPart(const Slot& slot, const RegionAttachment& region, const CustomData& record) override;
    void onUpdate(Millis deltaTime) override;

private:
    struct Crank {
        Handle<WheelPart> wheel;
        const Bone* hub;
        Bone* rod;
        std::optional<Vec2> rodOrigin;  ///< In the skeleton's coordinates, with the wheel unturned.
    };

    void moveRod(Crank& crank);

    std::optional<Crank> drivingWheelInfo_;
};

}  // namespace dz
