/*
 * Poses the skeleton with one track: the current entry and the chain of entries it is fading from,
 * oldest first, so that newer ones write over older ones. Each entry gets a share of the result,
 * from which a weight is worked out for each timeline. The list posed_ records the properties
 * already written, and blendFor picks the blend mode from it, so tracks must be applied from the
 * lowest up.
 */
#include "skeleton/animation/track_mixer.h"

#include <algorithm>

#include "skeleton/animation/animation.h"

namespace dz {
namespace {

/// For keys that cannot be blended: the progress of the next entry up to which they hold.
std::optional<double> thresholdOf(const TrackEntry& entry, TimelineType type) {
    if (type == TimelineType::Attachment) return entry.attachmentThreshold;
    if (type == TimelineType::DrawOrder) return entry.drawOrderThreshold;
    return std::nullopt;
}

}  // namespace

void TrackMixer::applyTrack(TrackEntry& current) {
    posedByLowerTracks_ = posed_.size();
    applyChain(current, 1, nullptr);
}

void TrackMixer::applyChain(TrackEntry& entry, double remainingShare, const Link* newer) {
    const double progress = entry.mixingFrom ? entry.mixProgress() : 1;
    // At progress 0.25 and alpha 1 this entry gets 0.25 of the remaining share and the older ones
    // divide 0.75. The link lives on the stack, which suffices because older entries use it only
    // during the recursion below.
    const Link link{entry, remainingShare * progress * entry.alpha, newer};
    if (entry.mixingFrom) applyChain(*entry.mixingFrom, remainingShare * (1 - progress), &link);
    applyEntry(link);
}

void TrackMixer::applyEntry(const Link& link) {
    TrackEntry& entry = link.entry;
    const Animation& animation = *entry.animation;
    const bool isFading = link.newer || entry.mixingFrom;
    // Outside a fade the remembered turns are dropped, so the next fade starts afresh.
    entry.lastTurns_.resize(isFading ? animation.timelines.size() : 0);
    entry.hasBeenApplied_ = true;

    // Taken before the loop, so that this entry's own timelines do not count as earlier ones.
    const size_t posedBefore = posed_.size();
    Posing posing = animation.forTimelines({.time = entry.animationTime()});
    for (size_t i = 0; i < animation.timelines.size(); ++i) {
        const Timeline& timeline = *animation.timelines[i];
        const TimelineProperty property = timeline.property();
        posing.alpha = weightOf(link, property);
        posing.blend = blendFor(property, posedBefore);
        posing.mixingOut = link.newer != nullptr;
        posing.lastTurn = isFading ? &entry.lastTurns_[i] : nullptr;

        if (const auto threshold = thresholdOf(entry, timeline.type); threshold && link.newer) {
            posing.mixingOut = link.newer->entry.mixProgress() >= *threshold;
            // Under Replace there is no setup state to return to, so what lower tracks have set
            // stays.
            if (posing.mixingOut && !posing.restoresSetup()) continue;
        }
        timeline.apply(skeleton_, posing);
        posed_.push_back(property);
    }
}

double TrackMixer::weightOf(const Link& link, const TimelineProperty& property) {
    // Newer entries that key the property will cover part of what is written now, so more than the share is written.
    double uncovered = 1;
    for (const Link* newer = link.newer; newer; newer = newer->newer) {
        if (newer->entry.animation->hasTimeline(property)) uncovered -= newer->share;
    }
    // With shares 0.75 and 0.25 on the same property, the older entry writes 0.75 / 0.75 = 1 and
    // the newer then covers 0.25 of it, which leaves 0.75. If the newer lacks the property, the
    // older writes just 0.75.
    return uncovered > 0 ? std::min(link.share / uncovered, 1.0) : 0;
}

MixBlend TrackMixer::blendFor(const TimelineProperty& property, size_t posedBefore) const {
    const auto earlier = std::span(posed_).first(posedBefore);
    // The first match decides, so a property posed by a lower track counts as such even if this
    // track has posed it since. Without a match, first equals posedBefore and the result is Setup.
    const auto first = static_cast<size_t>(std::ranges::find(earlier, property) - earlier.begin());
    if (first < posedByLowerTracks_) return MixBlend::Replace;
    return first < posedBefore ? MixBlend::First : MixBlend::Setup;
}

}  // namespace dz
