/*
 * Turns a finger's drag over the level into a pan of the camera. The touch component on the play
 * group reports moves; a finger that has strayed far enough, and is allowed to, joins `panning_`,
 * and from then on its moves shift the view. After each shift the view is pulled back so that the
 * range keeps covering the screen. A finger leaves the set when it ends, and a cancel empties the
 * set.
 */
#include "game/driving/finger_pan.h"

#include "config/layout.h"
#include "engine/display/group.h"
#include "level/camera/camera_manager.h"
#include "ui/controls/pinch_zoom_rotate.h"

namespace dz {
namespace {

// Distance from where the touch began; a finger exactly this far away does not pan yet.
constexpr double TOLERANCE = 200;

// One axis of the correction. With a screen of 0 to 1000, a range of -500 to 900 leaves a gap at
// the high end and moves by 100; one of 50 to 1500 leaves a gap at the low end and moves by -50.
// The high end is tested first, so it wins when the range is too short for both.
double pullBack(double low, double high, double screenLow, double screenHigh) {
    if (high < screenHigh) return screenHigh - high;
    const bool canCover = high - low > screenHigh - screenLow;
    return canCover && low > screenLow ? screenLow - low : 0;
}

}  // namespace

FingerPan::FingerPan(Group& playGroup, DisplayObject& range, CameraManager& camera, std::function<bool()> mayStart,
                     Callback onStart)
    : playGroup_(playGroup),
      range_(range),
      camera_(camera),
      mayStart_(std::move(mayStart)),
      onStart_(std::move(onStart)) {
    // The range is an invisible rectangle, which must be made touchable explicitly.
    range.setHitTestable(true);
    auto& fingers = component::add<PinchZoomRotate>(
        playGroup, {.touch = &range, .numPinchFingers = 0, .zoom = false, .autoMoveScale = false});
    fingers.onEachMoved.connect(*this, [this](const PinchEvent& event) { startIfStrayed(event); });
    fingers.onMoved.connect(*this, [this](const PinchEvent& event) { pan(event); });
    fingers.onEnded.connect(*this, [this](const PinchEvent& event) { panning_.erase(event.id); });
    fingers.onCancelled.connect(*this, [this](const PinchEvent&) { panning_.clear(); });
}

// The component sits on the play group and its handlers belong to this object, so it is switched
// off here if the group still exists.
FingerPan::~FingerPan() {
    if (playGroup_) component::disable<PinchZoomRotate>(*playGroup_);
}

Vec2 FingerPan::correction(const Rect& range, const Rect& screen) {
    return {pullBack(range.xMin, range.xMax, screen.xMin, screen.xMax),
            pullBack(range.yMin, range.yMax, screen.yMin, screen.yMax)};
}

// Permission is asked only at the start of a finger's pan. `onStart_` may therefore take the
// controls away, which `mayStart_` looks at, without stopping that finger.
void FingerPan::startIfStrayed(const PinchEvent& event) {
    if (panning_.contains(event.id) || (event.position - event.start).length() <= TOLERANCE || !mayStart_()) return;
    camera_->startPanView(event.position, *range_);
    panning_.insert(event.id);
    onStart_();
}

void FingerPan::pan(const PinchEvent& event) {
    if (!panning_.contains(event.id)) return;
    camera_->pinchMove(event.delta, event.position);
    // Measured after the move, so that the correction answers to where the range has just gone.
    camera_->viewTracking(correction(range_->contentBounds(), layout().SCREEN_BOUNDS));
}

}  // namespace dz
