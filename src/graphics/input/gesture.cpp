/*
 * Records the points of a stroke and turns them into a named result. create starts listening;
 * touch gathers points, and checkGesture classifies them either when the finger lifts or on a
 * timer, then empties them for the next round. Results pile up in a list until the caller clears
 * it, or create or exit does. The trail runs beside this: moves feed curvedTail, which spaces out
 * points along a curve, and placeSprite reuses the caller's sprites in turn to mark them.
 */
#include "graphics/input/gesture.h"

#include <cmath>

#include "config/layout.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/engine.h"
#include "engine/input/touches.h"
#include "engine/time/tweens.h"
#include "foundation/math/angles.h"

namespace dz {
namespace {

/// Points nearer than this to the start take no part in the rolling test.
constexpr double NEAR_START = 5;
/// Beyond this largest opening at the start, a stroke rolls.
constexpr double ROLLING_ANGLE = 40;
/// The finger must move this much on either axis for the trail to follow.
constexpr double TAIL_STEP = 4;
// drawTail places no sprites until its reach is more than this.
constexpr double STRAIGHT_TAIL_STEP = 8;
constexpr double SPRITE_ALPHA = 0.8;
constexpr double FADED_SCALE = 0.1;
constexpr Millis FADE_TIME = 300ms;
constexpr double LABEL_SIZE = 72;

}  // namespace

const std::vector<std::string_view>& Gesture::colorChange() {
    static const std::vector<std::string_view> colours{"#e49163ff", "#ffd400ff", "#feba43ff", "#92b95fff", "#82ceebff",
                                                       "#009eddff", "#6579c4ff", "#ea5c78ff", "#db4529ff"};
    return colours;
}

void Gesture::create(Options options) {
    isStart_ = true;
    pause_ = false;
    options_ = std::move(options);
    points_.clear();
    resultList_.clear();
    // create may be called again without exit. The old group goes, together with the sprites in
    // it, so the caller must fill the new one; a label already shown stays.
    if (group_) group_->removeSelf();
    group_ = &engine().stage().add<Group>();
    prevPos_ = currPos_ = {};
    jetIdx_ = 0;
    touches_ = touches().onAnyTouch.connect([this](const TouchEvent& event) { touch(event); });
    // Cancelled even when the new options want no timer, or one from an earlier create would go on
    // classifying.
    timer_.cancel();
    if (options_.timerFlag)
        timer_ = timers().every(*this, TIMER_PERIOD, [this](const TimerEvent&) { checkGesture(points_); });
}

void Gesture::exit() {
    // Results are cleared below, so a caller has to read them before exit.
    if (!isStart_) return;
    isStart_ = false;
    touches_ = {};
    points_.clear();
    resultList_.clear();
    if (label_) label_->removeSelf();
    timer_.cancel();
    if (group_) group_->removeSelf();
}

void Gesture::pause() {
    // Only touch looks at this flag. In timer mode, points gathered before the pause are still
    // classified at the next tick.
    if (isStart_) pause_ = true;
}

void Gesture::resume() {
    if (isStart_) pause_ = false;
}

Group* Gesture::group() const {
    return group_.get();
}

void Gesture::touch(const TouchEvent& event) {
    if (pause_) return;
    switch (event.phase) {
        case TouchPhase::Began:
            // A tap or a cancelled stroke before must not lend this one its start.
            if (!options_.timerFlag) points_.clear();
            points_.push_back(event.position);
            if (options_.openGestureTail && group_) {
                prevPos_ = currPos_ = event.position;
                // One random colour for the whole stroke, given to all shapes in the group before
                // the first of them is placed.
                const Color colour = Color::fromHex(engine().random().pick(colorChange()));
                for (DisplayObject& sprite : group_->children()) {
                    if (auto* shape = sprite.as<Shape>()) shape->setFillColor(colour);
                }
            }
            break;
        case TouchPhase::Moved:
            points_.push_back(event.position);
            if (options_.openGestureTail) curvedTail(event.position);
            // The sound is started again only once it has stopped. Without an isPlaying hook it is
            // started on every move.
            if (!options_.openGestureAudio.empty() && sounds.play &&
                !(sounds.isPlaying && sounds.isPlaying(options_.openGestureAudio))) {
                sounds.play(options_.openGestureAudio);
            }
            break;
        case TouchPhase::Ended:
            // The position of the lift is not recorded, so the stroke ends at its last move.
            if (!options_.timerFlag) checkGesture(points_);
            break;
        default: break;
    }
}

// Tests for a roll first, then for a direction. Needs at least one point, which checkGesture
// ensures by asking for two.
std::string Gesture::classify(const std::vector<Vec2>& p) const {
    const Vec2 first = p.front(), last = p.back();
    double widest = 0;
    int clockwise = 0, counterClockwise = 0;
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        if (first.distanceTo(p[i]) <= NEAR_START || first.distanceTo(p[i + 1]) <= NEAR_START) continue;
        // How far this point swings away from the straight line between start and end, seen from
        // the start. A straight stroke keeps it small; a loop opens it wide.
        const double opening = angleAt(first, p[i], last);
        if (opening > widest) widest = opening;
        // With y growing downwards, a positive cross product is a clockwise turn: from (10, 0) to
        // (10, 10) it is 100. Zero counts as counter-clockwise.
        const double turn = (p[i] - first).cross(p[i + 1] - first);
        ++(turn > 0 ? clockwise : counterClockwise);
    }
    // Equal counts give a clockwise roll.
    if (widest > ROLLING_ANGLE) return std::string(counterClockwise > clockwise ? CCW_ROLLING : CW_ROLLING);

    const double dx = last.x - first.x, dy = last.y - first.y;
    // The stroke's angles from the horizontal and the vertical. For dx 100 and dy -10 they are
    // about 6 and 84 degrees, which gives "right"; for dy -50 they are about 27 and 63, which
    // gives "rightUp".
    const double fromLevel = angleAt(first, {last.x, first.y}, last);
    const double fromUpright = angleAt(first, {first.x, last.y}, last);
    std::string_view result = STAY;
    const auto pick = [&](std::string_view slanted, std::string_view upright, std::string_view level) {
        if (fromLevel > ANGLE_DEVIATE && fromUpright > ANGLE_DEVIATE) return slanted;
        if (fromLevel > ANGLE_DEVIATE && fromUpright < ANGLE_DEVIATE) return upright;
        if (fromLevel < ANGLE_DEVIATE && fromUpright > ANGLE_DEVIATE) return level;
        // Reached when an angle is exactly ANGLE_DEVIATE, as the comparisons above are all strict.
        return STAY;
    };
    if (dx >= 0 && dy <= 0) {
        result = pick(RIGHT_UP, UP, RIGHT);
    } else if (dx <= 0 && dy <= 0) {
        result = pick(LEFT_UP, UP, LEFT);
    } else if (dx <= 0 && dy >= 0) {
        result = pick(LEFT_DOWN, DOWN, LEFT);
    } else {
        result = pick(RIGHT_DOWN, DOWN, RIGHT);
    }
    // On an exact axis one of the helper points above falls on the start and its angle means
    // nothing, so the sign alone decides.
    if (dx == 0 && dy != 0) result = dy < 0 ? UP : DOWN;
    if (dy == 0 && dx != 0) result = dx < 0 ? LEFT : RIGHT;
    return std::string(result);
}

std::optional<std::string> Gesture::checkGesture(std::vector<Vec2>& points) {
    if (points.size() < 2) return std::nullopt;
    std::string result = classify(points);
    if (label_) label_->setText("Gesture: " + result);
    // Usually this is points_ itself. In timer mode, emptying it splits a long stroke into parts,
    // each with its own result.
    points.clear();
    resultList_.push_back(result);
    return result;
}

void Gesture::showLabel(std::optional<Vec2> position) {
    if (!label_) {
        auto& label = engine().stage().add<Text>(TextOptions{.text = "Gesture:", .fontSize = LABEL_SIZE});
        label.setFillColor({1, 0, 0});
        label.setName("gesture_label");
        label_ = &label;
    }
    // Also moves a label that exists already; a call without a position brings it back to the
    // centre.
    label_->setPosition(position.value_or(layout().center()));
}

void Gesture::placeSprite(Vec2 point) {
    if (!group_ || group_->numChildren() == 0) return;  // the caller has given no sprites
    // The count is taken anew each time, since the caller may add or remove sprites between calls.
    DisplayObject& sprite = group_->child(jetIdx_ % group_->numChildren());
    // The sprite may still be fading from its last turn; that tween would go on shrinking it at
    // the new place.
    tweens().cancel(sprite);
    sprite.setPosition(point);
    sprite.setScale(1);
    sprite.setAlpha(SPRITE_ALPHA);
    tweens().add(sprite, {.time = FADE_TIME, .xScale = FADED_SCALE, .yScale = FADED_SCALE, .alpha = 0});
    jetIdx_ = (jetIdx_ + 1) % group_->numChildren();
}

void Gesture::curvedTail(Vec2 touch) {
    // currPos_ is left alone here, so small moves add up until they pass the step.
    if (std::abs(touch.x - currPos_.x) <= TAIL_STEP && std::abs(touch.y - currPos_.y) <= TAIL_STEP) return;
    const Vec2 middle = (touch + currPos_) / 2;
    const double length = middle.distanceTo(prevPos_);
    const double a = std::ceil(0.4 * length), b = std::ceil(length / 10);
    // A length of 50 gives a = 20 and b = 5, so 6 steps. A length of 0 gives 10.
    const double steps = a > 0 ? std::min(a, b) + 1 : 10;
    const double delta = 1 / steps;
    // The bound lies one step past 1, so the end of the curve is not lost when the added steps
    // round to slightly more than 1.
    for (double t = delta; t <= 1 + delta; t += delta) {
        // A quadratic Bézier curve from prevPos_ to the midpoint, with currPos_ as its control
        // point. The next curve starts at that midpoint, so the pieces join smoothly.
        placeSprite(prevPos_ * ((1 - t) * (1 - t)) + currPos_ * (2 * t * (1 - t)) + middle * (t * t));
    }
    prevPos_ = middle;
    currPos_ = touch;
}

void Gesture::drawTail(Vec2 touch) {
    const double reach = currPos_.distanceTo(prevPos_);
    currPos_ = touch;
    // The touch has been noted but the anchor stays. This return also keeps the division below
    // from a zero reach.
    if (reach <= STRAIGHT_TAIL_STEP) return;
    const Vec2 step = (currPos_ - prevPos_) / reach;
    Vec2 last = prevPos_;
    for (int j = 1; j <= int(std::floor(reach)); j += 2) {
        last = prevPos_ + step * j;
        placeSprite(last);
    }
    // The anchor becomes the last sprite placed, so the next call carries on from there.
    prevPos_ = last;
}

Gesture& gesture() {
    return engine().service<Gesture>();
}

}  // namespace dz
