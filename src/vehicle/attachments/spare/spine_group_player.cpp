/*
 * Lights and puts out a pipe on its own, checking the speed of the context's vehicle every frame.
 * The constructor brings the skeleton to rest, measures one part, and shifts the whole attachment
 * so that this part lies on the parent's origin.
 */
#include "vehicle/attachments/spare/spine_group_player.h"

#include "engine/engine.h"
#include "foundation/math/numbers.h"
#include "level/context/level_context.h"
#include "level/host/vehicle.h"
#include "skeleton/view/spine_animation.h"

namespace dz {
namespace {

constexpr double IGNITION_SPEED = 20;
constexpr Millis TO_THE_END = 10s;

}  // namespace

void ignitePipe(SpineAnimation& pipe) {
    pipe.play(0, "dianhuo");
    // This is queued behind the first animation and loops until something else is played.
    pipe.latePlay(0, "fire", {.loop = true});
}

SpineGroupPlayer::SpineGroupPlayer(LevelContext& ctx, std::string_view spine, std::string_view anchorSlot)
    : ctx_(ctx), skeleton_(add<SpineAnimation>(spine)) {
    isParticle = false;
    // Resting comes before the search, so the part is measured in the pose where the animation
    // ends.
    rest();
    const DisplayObject* anchor = skeleton_.getChildByName(anchorSlot);
    require(anchor, "the skeleton {} has no part {}", spine, anchorSlot);
    // Parts come and go with the animation, so a box stands in for this one.
    addView({}, false);
    view().setSize(anchor->contentSize());
    view().setPosition(contentToLocal(anchor->localToContent()));
    setPosition(-view().position());
    engine().onFrame(*this, [this] { update(); });
}

void SpineGroupPlayer::startPlay() {
    if (!std::exchange(isPlaying_, true)) ignitePipe(skeleton_);
}

void SpineGroupPlayer::stopPlay() {
    if (std::exchange(isPlaying_, false)) rest();
}

void SpineGroupPlayer::rest() {
    skeleton_.play(0, "animation");
    // Jumping 10 seconds ahead shows the end pose at once, provided the animation is no longer
    // than that.
    skeleton_.updateNow(TO_THE_END);
}

void SpineGroupPlayer::update() {
    if (!ctx_ || !ctx_->car) return;
    // A mirrored pipe burns in reverse: with a negative x scale, a speed of -20 counts as 20 and
    // lights it. Repeated calls do nothing, thanks to `isPlaying_`.
    ctx_->car->getSpeed() * sign(xScale()) < IGNITION_SPEED ? stopPlay() : startPlay();
}

}  // namespace dz
