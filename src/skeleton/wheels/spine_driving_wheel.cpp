/*
 * Builds a skeleton whose wheels turn while one bone circles a wheel's hub with them. createPart
 * wraps wheels and marked pictures, leaves the others as plain images, and notes the crank when a
 * wrapped part's slot names a rod. Each update follows the vehicle's body first and then derives
 * the rod's place from the wheel's turn. resetToOrigin forgets the rod's starting point, so that
 * the next update takes it afresh from the setup pose.
 */
#include "skeleton/wheels/spine_driving_wheel.h"

#include "foundation/json/json_reader.h"
#include "foundation/storage/assets_manager.h"
#include "skeleton/view/skeleton_ext.h"
#include "skeleton/wheels/skeleton_custom_data.h"

namespace dz {
namespace {

constexpr double DEBUG_DEGREES_PER_FRAME = 10;

}  // namespace

SpineDrivingWheel::SpineDrivingWheel(std::string_view jsonPath, SpineOptions options)
    : WheelSkeleton(jsonPath, std::move(options)) {}

std::unique_ptr<SkeletonCustomData> SpineDrivingWheel::decodeCustomData() {
    const std::string psdFile = getJsonRootPath() + "psd.json";
    if (!assets().exists(psdFile)) return WheelSkeleton::decodeCustomData();
    return std::make_unique<SkeletonCustomData>(skeleton(), readPackagedJson(psdFile));
}

DisplayObject& SpineDrivingWheel::createPart(const Slot& slot, const RegionAttachment& region,
                                             const CustomData& record) {
    if (!isWheelOrMarked(region, record)) return addPartImage(getSpineGroup(), region.name, region.size);

    WheelPart& part = addWrappedPart(region, record);
    addSizeKeeper(part);
    wheels_.emplace_back(part);
    // Plain parts have returned above, so a rod named by one of their slots is not looked up. When
    // several slots name one, the last part made wins.
    if (const std::optional<std::string> rodName = record.get("rod")) {
        Bone* rod = findBone(*rodName);
        require(rod, "{}: Bone not found: {}", getJsonFile(), *rodName);
        drivingWheelInfo_ = Crank{.wheel = part, .hub = &slot.bone, .rod = rod};
    }
    return part;
}

void SpineDrivingWheel::onUpdate(Millis /*deltaTime*/) {
    // Comes first because moveRod reads the front body's rotation. The answer is ignored: off a
    // vehicle the rod still follows its wheel.
    followVehicleBody();
    if (!drivingWheelInfo_) return;
    for (const Handle<WheelPart>& part : wheels_) {
        if (isDebug && part && part->view) part->view->rotate(DEBUG_DEGREES_PER_FRAME);
    }
    moveRod(*drivingWheelInfo_);
}

void SpineDrivingWheel::moveRod(Crank& crank) {
    if (!crank.wheel || !crank.wheel->view) return;
    // Taken once, before the rod is first moved; read again later, it would already contain the
    // turn that is added below.
    if (!crank.rodOrigin) crank.rodOrigin = crank.rod->worldPosition();

    // On the stage the offset is already tilted with the body, so only the wheel's turn against the body is left.
    const double turn = crank.wheel->view->rotation() - (frontBody() ? frontBody()->rotation() : 0);
    // With the wheel at 120 degrees and the body at 30, the turn is 90, and an offset of (10, 0)
    // from the hub becomes (0, 10).
    const Vec2 center = getBoneWorldPosition(*crank.hub);
    const Vec2 offset = getSpineGroup().localToContent(*crank.rodOrigin) - center;
    crank.rod->local.position = getBoneLocalPosition(*crank.rod, center + offset.rotatedDegrees(turn));
    // Posed again at once: a frame later, a fast wheel would have left the rod behind.
    skeleton().updateWorldTransform();
}

void SpineDrivingWheel::resetToOrigin(Group& parent) {
    WheelSkeleton::resetToOrigin(parent);
    if (drivingWheelInfo_) drivingWheelInfo_->rodOrigin.reset();
}

std::vector<std::vector<DisplayObject*>> SpineDrivingWheel::createOrderGroup() const {
    std::vector<std::vector<DisplayObject*>> runs;
    bool startsRun = true;
    for (DisplayObject& part : getSpineGroup().children()) {
        const bool isWheel = part.as<WheelPart>() && part.as<WheelPart>()->isWheel;
        // Neighbouring wheels leave no empty run: A, wheel, wheel, B, C gives {A} and {B, C}.
        if (!isWheel) (startsRun ? runs.emplace_back() : runs.back()).push_back(&part);
        startsRun = isWheel;
    }
    return runs;
}

}  // namespace dz
