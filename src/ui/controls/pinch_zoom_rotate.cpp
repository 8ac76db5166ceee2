/*
 * Lets several fingers move and zoom one object. Each finger that lands gets a dot on the stage
 * that takes its focus, and the rest of its touch arrives through that dot in follow. Landing,
 * moving and lifting all call measure, which renews the centre and the distances, so that the next
 * move is compared with the same set of fingers. A cancelled finger clears all the dots.
 */
#include "ui/controls/pinch_zoom_rotate.h"

#include "engine/input/touches.h"
#include "foundation/math/numbers.h"
#include "ui/touch_area.h"

namespace dz {
namespace {

constexpr Vec2 DOT_SIZE{100, 100};
/// A greater change of spread in one step comes from a finger that jumped.
constexpr double LARGEST_ZOOM_STEP = 0.08;

}  // namespace

PinchZoomRotate::PinchZoomRotate(DisplayObject& target, Options options)
    : Component(target), options_(std::move(options)), touchObject_(options_.touch ? *options_.touch : target) {
    onBegan.connect(*this, std::move(options_.onBegan));
    onFingers.connect(*this, std::move(options_.onFingers));
    onEachMoved.connect(*this, std::move(options_.onEachMoved));
    onMoved.connect(*this, std::move(options_.onMoved));
    onScaled.connect(*this, std::move(options_.onScaled));
    onScaleEnded.connect(*this, std::move(options_.onScaleEnded));
    onEnded.connect(*this, std::move(options_.onEnded));
    onCancelled.connect(*this, std::move(options_.onCancelled));
    // The dots are on the stage and not inside the target, so they would outlive it if nothing
    // removed them here.
    target.finalizeSignal().connect(*this, [this] { cancel(); });
}

void PinchZoomRotate::enable() {
    if (listener_.isActive() || !touchObject_) return;
    listener_ = touchObject_->touchSignal().connect(
        target(), [this](const TouchEvent& event) { return event.phase == TouchPhase::Began && land(event); });
}

void PinchZoomRotate::disable() {
    listener_.cancel();
    cancel();
}

void PinchZoomRotate::cancel() {
    // The list is emptied before the first dot goes, so whatever a removal sets off finds no
    // fingers left.
    for (const Dot& dot : std::exchange(dots_, {})) {
        if (dot.object) dot.object->removeSelf();
    }
}

void PinchZoomRotate::onAutoScale(DisplayObject& object, double ratio, Vec2 centre) {
    // The pivot is the object's own point under the centre. Scaling shifts that point in the
    // parent and the translation brings it back: with the object at 0, a pivot at 10 and a ratio
    // of 1.1, the point lands on 11 and the object moves by -1.
    const Vec2 pivot = object.contentToLocal(centre);
    const Vec2 before = object.transform().apply(pivot);
    object.scale(ratio, ratio);
    object.translate(before - object.transform().apply(pivot));
}

bool PinchZoomRotate::land(const TouchEvent& event) {
    if (dots_.empty() && options_.shape && !options_.shape(event.position)) return false;
    DisplayObject& dot = ui::addTouchArea(stage(), DOT_SIZE, event.position);
    dot.touchSignal().connect(target(), [this, &dot](const TouchEvent& later) { return follow(dot, later); });
    touches().setFocus(dot, event.id);
    dots_.push_back({dot});
    // A new finger shifts the centre. Measuring now keeps that shift out of the next move, where
    // it would look like a step.
    measure();
    if (dots_.size() == 1) onBegan.emit({event});
    onFingers.emit({event});
    return true;
}

bool PinchZoomRotate::follow(DisplayObject& dot, const TouchEvent& event) {
    // A finger that lands right beside another shares its dot.
    if (event.phase == TouchPhase::Began) touches().setFocus(dot, event.id);
    if (touches().focusOf(event.id) != &dot) return false;

    if (event.phase == TouchPhase::Moved) {
        dot.setPosition(event.position);
        onEachMoved.emit({event});
        move(event);
    } else if (event.phase == TouchPhase::Ended) {
        lift(dot, event);
    } else if (event.phase == TouchPhase::Cancelled) {
        cancel();
        onCancelled.emit({event});
    }
    return true;
}

void PinchZoomRotate::move(const TouchEvent& event) {
    // measure overwrites the centre, so the old one is saved first. It runs even when too few
    // fingers are down, which keeps the distances current for later.
    const Vec2 prevCentre = centre_;
    const double ratio = measure();
    if (getFingersCount() <= options_.numPinchFingers) return;
    if (options_.move) {
        const Vec2 step = stepInParent(prevCentre, centre_);
        if (options_.autoMoveScale) target().translate(step);
        onMoved.emit({event, step});
    }
    // A ratio of 1.07 zooms and one of 1.09 is dropped. The distances are already renewed by then,
    // so a dropped step is not made up for later.
    if (options_.zoom && std::abs(ratio - 1) < LARGEST_ZOOM_STEP) zoom(event, ratio);
}

void PinchZoomRotate::zoom(const TouchEvent& event, double ratio) {
    if (const auto& range = options_.scaleRange) {
        // Cuts the ratio down to what the range still allows: at a scale of 1.9 with a maximum of
        // 2, a ratio of 1.07 becomes 2 / 1.9, about 1.05.
        ratio = clamp(target().xScale() * ratio, range->min, range->max) / target().xScale();
    }
    if (options_.autoMoveScale) onAutoScale(target(), ratio, centre_);
    onScaled.emit({event, {}, ratio, centre_});
}

void PinchZoomRotate::lift(DisplayObject& dot, const TouchEvent& event) {
    if (dots_.size() > 1 && options_.zoom) onScaleEnded.emit();
    // measure drops the dots whose handle has gone empty, so the removal has to come before it.
    // The remaining fingers then start from a fresh centre.
    dot.removeSelf();
    measure();
    onEnded.emit({event});
}

double PinchZoomRotate::measure() {
    std::erase_if(dots_, [](const Dot& dot) { return !dot.object; });
    if (dots_.empty()) return 0;
    centre_ = {};
    for (const Dot& dot : dots_) centre_ += dot.object->position() / getFingersCount();

    double ratio = 0;
    for (Dot& dot : dots_) {
        // Reads the old distance while storing the new one. Two fingers that each go from 50 to 53
        // give 1.06 apiece, and so a mean of 1.06. A lone finger has no distance and yields 0,
        // which is too far from 1 for move to zoom.
        const double before = std::exchange(dot.distance, dot.object->position().distanceTo(centre_));
        if (before > 0) ratio += dot.distance / before;
    }
    return ratio / getFingersCount();
}

}  // namespace dz
