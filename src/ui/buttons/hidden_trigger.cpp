/*
 * Swaps a hand and a target at the edge of the screen, and separately watches for touches outside
 * a set of objects. Each swap is a chain of two transitions, the second started by the completion
 * of the first, so the two are not brought in together. Touches are held off on whatever is on its
 * way in. The watching sheet knows nothing of the trigger; a caller joins them through its
 * callbacks.
 */
#include "ui/buttons/hidden_trigger.h"

#include "config/asset_paths.h"
#include "config/layout.h"
#include "config/platform.h"
#include "foundation/log.h"
#include "foundation/time/entrances.h"
#include "foundation/touch/blockers.h"

namespace dz {
namespace {

// The hand's places, from the top left corner of the screen, in design units.
constexpr double HAND_X = 80;
constexpr double HAND_IN_Y = 30;

/// Above the screen, with all of its touch area, which a phone's hand has larger than its picture. As it stands at
/// rest, not as a press shrinks it.
double outY(const DisplayObject& hand) {
    // Puts the lower edge of the bounds on the top edge of the screen: a `yMax` of 60 gives T -
    // 60.
    return layout().T - hand.localBounds().value_or(Rect{}).yMax;
}

/// Far enough in that its touch area stays on the screen.
double handX(const DisplayObject& hand) {
    // The larger distance wins. If ppi(80) is 60 and the bounds reach 100 to the left of the
    // origin, the hand stands at L + 100.
    return layout().L + std::max(ppi(HAND_X), -hand.localBounds().value_or(Rect{}).xMin);
}

}  // namespace

void HiddenTrigger::show() const {
    // Both are needed, or the hand would leave with nothing to take its place.
    if (!hand_ || !target_) return;
    // The callback captures a copy of the trigger, so the object on which `show` was called need
    // not outlive the transition.
    const TransOptions leave{.y = outY(*hand_), .onComplete = [*this] { bringTargetIn(); }, .transMgr = transMgr_};
    // The target is blocked only if the hand's exit reports true, because the chain begun there is
    // what lifts the block at the end.
    if (objectTransOut(*hand_, leave)) setTargetStopped(true);
}

void HiddenTrigger::hide() const {
    if (!hand_ || !target_) return;
    objectTransOut(*target_,
                   {.x = hidden_.x, .y = hidden_.y, .onComplete = [*this] { bringHandIn(); }, .transMgr = transMgr_});
}

void HiddenTrigger::bringTargetIn() const {
    // Checked again, since the target may have been removed while the hand was leaving.
    if (!target_) return;
    objectTransIn(
        *target_,
        {.x = shown_.x, .y = shown_.y, .onComplete = [*this] { setTargetStopped(false); }, .transMgr = transMgr_});
}

void HiddenTrigger::bringHandIn() const {
    if (!hand_) return;
    const TransOptions arrive{.y = layout().T + ppi(HAND_IN_Y),
                              .onComplete = [hand = hand_] { setStopReceiveTouchEvent(*hand, false); },
                              .transMgr = transMgr_};
    // The hand ignores presses until its own arrival is complete.
    if (objectTransIn(*hand_, arrive)) setStopReceiveTouchEvent(*hand_, true);
}

void HiddenTrigger::setTargetStopped(bool isStopped) const {
    // The block works on children, so a target that is not a group is left as it is.
    if (Group* group = target_->asGroup()) stopChildrenTouch(*group, isStopped);
}

ScreenHiddenDetect::ScreenHiddenDetect(std::vector<Handle<DisplayObject>> objects, Callback onTouchOutside,
                                       Callback onEnded)
    : RectShape(layout().size()),
      objects_(std::move(objects)),
      onTouchOutside_(std::move(onTouchOutside)),
      onEnded_(std::move(onEnded)) {
    setPosition(layout().center());
    setVisible(false);
    // Hit testing is turned on explicitly because the sheet is invisible.
    setHitTestable(true);
    onTouch([this](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) begin(event.position);
        if (event.phase == TouchPhase::Ended) release();
        return false;
    });
}

void ScreenHiddenDetect::begin(Vec2 point) {
    // Set before the callback, which can therefore read `handTouch()` as true.
    handTouch_ = true;
    // An object that has gone counts as not touched. With an empty list every touch is reported as
    // outside.
    const auto isTouched = [point](const auto& object) { return object && object->contentBounds().contains(point); };
    if (onTouchOutside_ && std::ranges::none_of(objects_, isTouched)) onTouchOutside_();
}

void ScreenHiddenDetect::release() {
    logger().debug("--------------------- HiddenTouch Ended ---------------------");
    handTouch_ = false;
    if (onEnded_) onEnded_();
}

HiddenTrigger ui::addLeftTopHiddenTrigger(const UiContext& owner, Group& parent, DisplayObject& target, Vec2 shown,
                                          Vec2 hidden, std::string_view picture) {
    auto& hand = newButton(parent, {.image = image(picture), .normalTouchBounds = pf().isTablet()});
    // Placed after it is built, since both coordinates depend on the bounds of the finished
    // button.
    hand.setPosition({handX(hand), outY(hand)});
    const HiddenTrigger trigger(owner.transMgr, hand, target, shown, hidden);
    // Acts on the press, without waiting for the finger to lift.
    hand.onEvent = [trigger, tapSound = owner.tapSound()](const ButtonEvent& event) {
        if (event.phase != ButtonPhase::Press) return;
        tapSound();
        trigger.show();
    };
    return trigger;
}

ScreenHiddenDetect& ui::addScreenHiddenDetect(std::vector<Handle<DisplayObject>> objects, Callback onTouchOutside,
                                              Callback onEnded) {
    return stage().add<ScreenHiddenDetect>(std::move(objects), std::move(onTouchOutside), std::move(onEnded));
}

}  // namespace dz
