/*
 * Starts, queues, mixes and clears animations by passing each request to the node's animation
 * state. Times arrive as Millis and are handed on in seconds, except in setEmptyAnimation, which
 * takes hundredths of a second. Listeners and time scale are written to the entry after the state
 * has answered it. Playlists are kept beside the state, at most one to a track, and the frame
 * update drives them.
 */
#include "engine/engine.h"
#include "skeleton/animation/animation.h"
#include "skeleton/animation/animation_state_ext.h"
#include "skeleton/view/event_commands.h"
#include "skeleton/view/playlist.h"
#include "skeleton/view/spine_animation.h"

namespace dz {

TrackEntryRef SpineAnimation::play(int track, std::string_view animationName) {
    return state_->setAnimation(track, animationName);
}

TrackEntryRef SpineAnimation::play(int track, std::string_view animationName, SpinePlayOptions options) {
    TrackEntryRef entry = options.reverse ? state_->setAnimationReverseByName(track, animationName, options.loop)
                                          : state_->setAnimation(track, animationName, options.loop);
    // Set on the entry itself, since the calls above take no delay; latePlay instead passes it on
    // when queueing.
    entry->delay = toSeconds(options.delay);
    entry->timeScale = options.timeScale;
    entry->onComplete = std::move(options.onComplete);
    // The wrapper is installed even when no listener was given, because the commands must run
    // anyway. A command may remove the node, hence the check before the caller's listener is
    // called.
    entry->onEvent = [this, onEvent = std::move(options.onEvent)](TrackEntry& source, const SkeletonEvent& event) {
        runEventCommand(*this, source, event, onEvent);
        if (onEvent && !isRemoved()) onEvent(source, event);
    };
    return entry;
}

TrackEntryRef SpineAnimation::latePlay(int track, std::string_view animationName, SpinePlayOptions options) {
    TrackEntryRef entry =
        options.reverse
            ? state_->addAnimationReverseByName(track, animationName, options.loop, toSeconds(options.delay))
            : state_->addAnimation(track, animationName, options.loop, toSeconds(options.delay));
    entry->timeScale = options.timeScale;
    entry->onComplete = std::move(options.onComplete);
    entry->onEvent = std::move(options.onEvent);
    return entry;
}

void SpineAnimation::startPlaylist(int track, std::string spec) {
    auto old = std::exchange(playlists_[track], std::make_unique<Playlist>(*this, std::move(spec), track));
    // There is no old playlist the first time a track is used. A replaced one goes to the engine
    // instead of being destroyed on this line, which matters when the call comes from that
    // playlist's own update.
    if (old) engine().retire(std::move(old));
    setEmptyAnimation(track, 0);
}

void SpineAnimation::onPlaylistUpdate() {
    for (const auto& [track, playlist] : playlists_) playlist->update();
}

void SpineAnimation::setMix(const std::vector<std::string>& fromAnimations,
                            const std::vector<std::string>& toAnimations, const MixExceptions& exceptions,
                            Millis duration) {
    for (const std::string& from : fromAnimations) {
        const auto excepted = exceptions.find(from);
        for (const std::string& to : toAnimations) {
            // An excepted pair is skipped, not set to 0, so a mix it was given earlier stays. With
            // "walk" excepted from "jump", going from "walk" to "idle" and "jump" sets only "walk"
            // to "idle". The opposite direction is a pair of its own.
            if (excepted == exceptions.end() || !excepted->second.contains(to))
                state_->data.setMix(from, to, toSeconds(duration));
        }
    }
}

void SpineAnimation::mixAll(const MixExceptions& exceptions, Millis duration) {
    std::vector<std::string> names;
    for (const AnimationRef& animation : skeletonData().animations) names.push_back(animation->name);
    // Covers every ordered pair, each animation with itself included: 3 animations make 9 pairs
    // before exceptions.
    setMix(names, names, exceptions, duration);
}

TrackEntryRef SpineAnimation::getCurrent(int track) const {
    return state_->getCurrent(track);
}

std::optional<std::string> SpineAnimation::getCurrentName(int track) const {
    const TrackEntryRef entry = getCurrent(track);
    // An empty track has a null entry and so no name.
    return entry ? std::optional(entry->animation->name) : std::nullopt;
}

std::map<int, TrackEntryRef> SpineAnimation::getAllAnimateTracks() const {
    return state_->tracks();
}

bool SpineAnimation::isPlaying() const {
    return !state_->tracks().empty();
}

AnimationRef SpineAnimation::findAnimation(std::string_view name) const {
    return skeletonData().findAnimation(name);
}

void SpineAnimation::clearTrack(int track) {
    state_->clearTrack(track);
}

void SpineAnimation::clearAnimations() {
    state_->clearTracks();
}

void SpineAnimation::resetAnimation(Millis time) {
    state_->setEmptyAnimations(toSeconds(time));
}

void SpineAnimation::setEmptyAnimation(int track, double hundredthsOfSecond) {
    // 50 becomes 0.5 seconds.
    state_->setEmptyAnimation(track, hundredthsOfSecond / 100);
}

// The member pointer picks which of the state's listeners is set. Assigning replaces the earlier
// listener of that kind, so there is one of each kind at a time.
void SpineAnimation::addSpineEventListener(TrackListener TrackListeners::*kind, TrackListener listener) {
    (*state_).*kind = std::move(listener);
}

void SpineAnimation::addSpineEventListener(TrackEventListener onEvent) {
    state_->onEvent = std::move(onEvent);
}

}  // namespace dz
