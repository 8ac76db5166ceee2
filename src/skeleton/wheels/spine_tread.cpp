/*
 * Turns the rotation of one reference wheel into a position along a path constraint, which carries
 * the links. createPart sorts the wrapped parts into links and wheels and notes the drive. On a
 * vehicle, links that belong on top give their pictures to a group above the wheels; the links
 * themselves stay in the skeleton, and each update copies their placement to the pictures.
 */
#include "skeleton/wheels/spine_tread.h"

#include "foundation/display/world.h"
#include "shell/notices/error_reports.h"
#include "skeleton/view/skeleton_ext.h"
#include "skeleton/wheels/wheel_marks.h"

namespace dz {

SpineTread::SpineTread(std::string_view jsonPath, SpineOptions options) : WheelSkeleton(jsonPath, std::move(options)) {}

DisplayObject& SpineTread::createPart(const Slot& /*slot*/, const RegionAttachment& region, const CustomData& record) {
    WheelPart& part = addWrappedPart(region, record);
    // The name decides first: a link goes into treads_ even when it is marked or its name also
    // holds "wheel", so it is not handed over as a wheel.
    const bool isLink = region.name.starts_with("piece");
    if (isLink || isWheelOrMarked(region, record)) {
        addSizeKeeper(part);
        part.view->ensure<TreadMark>();
        (isLink ? treads_ : wheels_).emplace_back(part);
    }
    if (const std::optional<std::string> path = record.get("path")) drivingWheelInfo_ = makeDrive(part, *path);
    return part;
}

SpineTread::Drive SpineTread::makeDrive(WheelPart& wheel, const std::string& constraintName) const {
    PathConstraint* constraint = skeleton().findPathConstraint(constraintName);
    require(constraint, "{}: Path constraint not found: {}", getJsonFile(), constraintName);
    // If the target shows no path, the length is 0. The division in moveLinks then gives no finite
    // number, and the links are held at position 0.
    const auto* path = constraint->target.showing<PathAttachment>();
    return {.refWheel = wheel,
            .pathConstraint = constraint,
            .pathLength = path ? path->length() : 0,
            .isTreadOnTop = wheel.customData.get("tread_on_top") == "1"};
}

void SpineTread::onLowerGroupAdded(Group& group) {
    group.ensure<TreadMark>();
}

void SpineTread::addToCar(Group& physicsGroup, DisplayObject& body, std::vector<Handle<DisplayObject>>& wheelViewsOut) {
    // The base class goes first: it sets the body whose pose addBodyFollower copies, and it adds
    // the wheels that the new group has to cover.
    WheelSkeleton::addToCar(physicsGroup, body, wheelViewsOut);
    if (!isTreadOnTop()) return;
    Group& top = addBodyFollower(physicsGroup);
    for (const Handle<WheelPart>& link : treads_) {
        if (link && link->view) display::changeParent(*link->view, top);
    }
}

void SpineTread::resetToOrigin(Group& parent) {
    // Must precede the base class, which removes the follower group that holds the raised
    // pictures.
    takeViewsBack(treads_);
    WheelSkeleton::resetToOrigin(parent);
}

void SpineTread::onUpdate(Millis /*deltaTime*/) {
    if (drivingWheelInfo_) moveLinks(*drivingWheelInfo_);
    // The followers take the body's new pose before the links are converted into their
    // coordinates; the other way round, the links would lag a frame.
    if (followVehicleBody() && isTreadOnTop()) placeRaisedLinks();
}

void SpineTread::moveLinks(const Drive& drive) {
    if (!drive.refWheel || !drive.refWheel->view) return;
    const DisplayObject& wheel = *drive.refWheel->view;
    const auto* physicScale = wheel.find<WheelPhysicScale>();
    const double diameter =
        wheel.width() * (physicScale ? physicScale->value : getWheelPhysicScale(drive.refWheel->customData));
    // Arc length over path length: a diameter of 100 turned by 90 degrees rolls about 78.5, which
    // on a path of 785 is position 0.1.
    const double position = toRadians(wheel.rotation()) * diameter / 2 / drive.pathLength;
    drive.pathConstraint->values.position = std::isfinite(position) ? position : 0;
    if (!std::isfinite(position)) reportFailure();
}

void SpineTread::placeRaisedLinks() {
    for (const Handle<WheelPart>& link : treads_) {
        if (!link || !link->view) continue;
        DisplayObject& view = *link->view;
        view.setPosition(view.parent()->contentToLocal(link->localToContent()));
        // A raised picture is no longer inside the skeleton, so the skeleton's scale has to be
        // multiplied in. The body's tilt comes from the follower group, so the rotation is the
        // link's own.
        view.setScaleXY(link->scaleXY() * scaleXY());
        view.setRotation(link->rotation());
    }
}

void SpineTread::reportFailure() {
    // The flag is set on the first call, so a failure that recurs each frame is reported once per
    // tread.
    if (!std::exchange(isErrorReported_, true))
        errorReports().onReport.emit("Tread failed", describeFailure("tread", getJsonFile()));
}

}  // namespace dz
