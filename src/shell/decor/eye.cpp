/*
 * Draws a cartoon eye from four pictures and moves its pupil and lids with tweens. Touches reach
 * the eye through one replaceable listener: a finger elsewhere draws the pupil toward it, a finger
 * on the eye shuts it and makes the linked eyes squint, and lifting the finger lets it recover.
 * Lid movements go through one method that cancels the movement before it, and the state flags
 * tell linked eyes what the others are doing.
 */
#include "shell/decor/eye.h"

#include <cmath>

#include "engine/input/touches.h"
#include "engine/render/paint.h"
#include "engine/render/texture_cache.h"
#include "engine/time/tweens.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr Millis LOOK_BACK_TIME = 30ms;
constexpr Millis LID_TIME = 100ms;
constexpr Millis SHUT_TIME = 150ms;
constexpr Millis OPEN_AFTER_LOOK = 50ms;
constexpr double SQUINT_TOP = 0.75, SQUINT_BOTTOM = 0.85;  // of a lid's height, from the middle

}  // namespace

Eye& Eye::create(Group& parent, EyeOptions options) {
    return parent.add<Eye>(std::move(options));
}

Eye::Eye(EyeOptions options) : options_(std::move(options)) {
    setName("eye");
    base_ = images().newImageRect(*this, options_.eyeBase);
    pupil_ = images().newImageRect(*this, options_.eye);
    topLid_ = images().newImageRect(*this, options_.eyelid);
    bottomLid_ = images().newImageRect(*this, options_.eyelid);
    // One picture serves both lids: the lower one is the upper turned over.
    bottomLid_->setYScale(-1);
    // The free way of the pupil from the middle to each side: a base 100 wide and a pupil 40 wide
    // leave 30.
    range_ = (base_->size() - pupil_->size()) / 2;
    topLid_->setY(openTop());
    bottomLid_->setY(openBottom());
    if (!options_.mask.empty()) setMask({.texture = textures().require(options_.mask)});
    if (options_.touchable) addTouchHandle([this](const TouchEvent& event) { return touch(event); });
}

// The lid's centre when open. With an eye 100 high, a lid 60 high and a ratio of 0.2 it is -50 +
// 20 - 30 = -60, which puts the lid's lower edge at -30, a fifth of the way down the eye. The
// lower lid mirrors this.
double Eye::openTop() const {
    return -base_->size().y / 2 + options_.tRatio * base_->size().y - topLid_->size().y / 2;
}

double Eye::openBottom() const {
    return base_->size().y / 2 - options_.bRatio * base_->size().y + bottomLid_->size().y / 2;
}

// Only the direction counts, not the distance: the pupil goes to the rim of an ellipse. With a
// range of 30 and a ratio of 0.5, a point straight to the right gives (15, 0) whether near or far.
// A point exactly on the centre gives angle 0, which is also to the right.
Vec2 Eye::lookingAt(Vec2 point) const {
    const Vec2 away = point - localToContent();
    const double angle = std::atan2(away.y, away.x);
    return {range_.x * options_.wRatio * std::cos(angle), range_.y * options_.hRatio * std::sin(angle)};
}

void Eye::stare(Vec2 point) {
    const Vec2 to = lookingAt(point);
    tweens().cancel(*pupil_);
    tweens().add(*pupil_, {.time = alertness_, .x = to.x, .y = to.y});
}

void Eye::enterFrameStare(Vec2 point) {
    tweens().cancel(*pupil_);
    pupil_->setPosition(lookingAt(point));
}

// The delay given is the pupil's; the lids wait for the default delay of open.
void Eye::resume(Millis delay) {
    tweens().cancel(*pupil_);
    tweens().add(*pupil_, {.time = LOOK_BACK_TIME, .delay = delay, .x = 0, .y = 0});
    open();
}

void Eye::open(Millis delay) {
    if (!isClosed_ && !isSquinting_) return;
    // The flags fall when the lids have arrived, so the eye still counts as shut during the delay
    // and the movement. close and squint set theirs before the lids move.
    moveLids(openTop(), openBottom(), LID_TIME, delay, [this] { isClosed_ = isSquinting_ = isDisturbed_ = false; });
}

void Eye::blink() {
    // A share of the way from open to shut: from -60 to -30 at 0.5 is -45.
    const auto towardsShut = [](double open, double shut, double ratio) { return open + (shut - open) * ratio; };
    const double top = towardsShut(openTop(), -topLid_->size().y / 2, options_.tBlinkRatio);
    const double bottom = towardsShut(openBottom(), bottomLid_->size().y / 2, options_.bBlinkRatio);
    moveLids(top, bottom, LID_TIME, {}, [this] { moveLids(openTop(), openBottom(), LID_TIME); });
}

void Eye::close() {
    if (isClosed_) return;
    isClosed_ = true;
    // Half a lid's height from the middle makes the two lids meet at y 0.
    moveLids(-topLid_->size().y / 2, bottomLid_->size().y / 2, SHUT_TIME);
}

void Eye::squint() {
    if (isSquinting_) return;
    isSquinting_ = true;
    moveLids(-topLid_->size().y * SQUINT_TOP, bottomLid_->size().y * SQUINT_BOTTOM, SHUT_TIME);
}

void Eye::moveLids(double top, double bottom, Millis time, Millis delay, Callback onDone) {
    tweens().cancel(*topLid_);
    tweens().cancel(*bottomLid_);
    // Both lids take the same time and delay, so the callback hangs on one of them and runs once.
    tweens().add(*topLid_, {.time = time, .delay = delay, .y = top, .onComplete = std::move(onDone)});
    tweens().add(*bottomLid_, {.time = time, .delay = delay, .y = bottom});
}

// The eye's own touch handling uses this same slot, so setting another listener switches that off.
void Eye::addTouchHandle(std::function<bool(const TouchEvent&)> listener) {
    touchListener_.cancel();
    if (listener) touchListener_ = touches().onTouch.connect(*this, std::move(listener));
}

void Eye::setEyelidRatio(double t, double b) {
    options_.tRatio = t;
    options_.bRatio = b;
    tweens().cancel(*topLid_);
    tweens().cancel(*bottomLid_);
    topLid_->setY(openTop());
    bottomLid_->setY(openBottom());
}

void Eye::setMoveRangeRatio(double w, double h) {
    options_.wRatio = w;
    options_.hRatio = h;
}

void Eye::setBlinkRatio(double t, double b) {
    options_.tBlinkRatio = t;
    options_.bBlinkRatio = b;
}

// A linked eye may have been removed, which leaves an empty handle to pass over. Links go one way:
// for two eyes to know of each other, each must be tied to the other.
bool Eye::anyTiedEyesClosed() const {
    return std::ranges::any_of(tied_, [](const auto& eye) { return eye && eye->isClosed(); });
}

bool Eye::anyTiedEyesSquinting() const {
    return std::ranges::any_of(tied_, [](const auto& eye) { return eye && eye->isSquinting(); });
}

bool Eye::anyTiedEyesDisturbed() const {
    return std::ranges::any_of(tied_, [](const auto& eye) { return eye && eye->isDisturbed(); });
}

bool Eye::touch(const TouchEvent& event) {
    if (event.isOver()) {
        isDisturbed_ = false;
        resume();
        return false;
    }
    // A circle round the eye's centre: at a content width of 100, within 50 of it.
    const bool isPoked = (event.position - localToContent()).length() <= contentWidth() / 2;
    if (!isPoked) {
        isDisturbed_ = false;
        stare(event.position);
        // While a linked eye is being poked this one keeps its squint.
        if (!anyTiedEyesDisturbed()) open(OPEN_AFTER_LOOK);
        return false;
    }
    isDisturbed_ = true;
    close();
    for (const auto& eye : tied_) {
        if (eye) eye->squint();
    }
    return false;
}

}  // namespace dz
