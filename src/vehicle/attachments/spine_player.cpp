/*
 * Loops one skeleton animation between start and stop; a flag makes repeated calls do nothing, so
 * a second start does not begin the loop again.
 */
#include "vehicle/attachments/spine_player.h"

#include "skeleton/view/spine_animation.h"

namespace dz {
namespace {

constexpr Millis MIX_OUT_TIME = 100ms;

}  // namespace

SpinePlayer::SpinePlayer(const AttachmentDefinition& definition) : skeleton_(add<SpineAnimation>(definition.spine)) {}

void SpinePlayer::startPlay() {
    if (!std::exchange(hasPlayDefaultAnimation_, true)) skeleton_.play(0, "animation", {.loop = true});
}

void SpinePlayer::stopPlay() {
    if (std::exchange(hasPlayDefaultAnimation_, false)) skeleton_.resetAnimation(MIX_OUT_TIME);
}

}  // namespace dz
