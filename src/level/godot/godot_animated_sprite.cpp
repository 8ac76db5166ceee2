/*
 * Steps a sprite through the frames of its current animation while a per-frame subscription is
 * active. Each tick adds to `timePast_`; once a frame's share of time is reached, the next picture
 * is shown and a finished pass is counted. Pausing cancels the subscription, which is also how the
 * last pass ends playback.
 */
#include "level/godot/godot_animated_sprite.h"

#include <algorithm>

#include "engine/engine.h"

namespace dz {

GodotAnimatedSprite::GodotAnimatedSprite(godot::SpriteRecord record) : GodotSprite(std::move(record)) {
    require(godotData().animation, "the sprite {} has no animation", name());
    const godot::AnimationSet& set = animations();
    current_ = &set.animations.front();
    timeScale = set.speedScale;
    // A level tag keeps `pictures_` empty, so `show` only records the frame number for it.
    if (isLevelTag()) return;

    for (int i = 0; i < std::ssize(set.frames); ++i) pictures_.push_back(framePicture(i));
    setSequence(set.current);
    setFrame(set.isSheet && set.playing ? 0 : set.frame);
    if (set.playing) play();
}

void GodotAnimatedSprite::play() {
    if (!isPlaying()) playing_ = engine().onFrame(*this, [this] { advance(); });
}

void GodotAnimatedSprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(animations().animations, name, &godot::AnimationRecord::name);
    if (found == animations().animations.end()) return;
    current_ = &*found;
    if (!animations().isSheet) return;
    pause();
    loopCount_ = 0;
    timePast_ = {};
    setFrame(0);
}

void GodotAnimatedSprite::setFrame(int frame) {
    show(frame);
    // With files, the first step shows this frame once more.
    next_ = animations().isSheet ? shown_ + 1 : shown_;
}

void GodotAnimatedSprite::show(int frame) {
    shown_ = std::clamp(frame, 0, numFrames() - 1);
    if (pictures_.empty()) return;
    const int index = current_->frames[shown_];
    setFill(pictures_[index]);
    setSize(animations().frames[index].box.size());
}

void GodotAnimatedSprite::advance() {
    const bool isSheet = animations().isSheet;
    // The record's time covers the whole animation and is shared evenly: 600 over 6 frames gives
    // 100 each.
    const Millis frameTime = current_->time / numFrames();
    timePast_ += isSheet ? FRAME_TIME * timeScale : FRAME_TIME;
    while (isPlaying() && hasReached(timePast_, frameTime)) {
        // With a frame time of 100 and 250 past, a sheet takes two steps and carries 50 over;
        // files take one step and drop the rest.
        timePast_ = isSheet ? timePast_ - frameTime : Millis{};
        // A sheet's pass ends when its last frame has had its time; with files, as soon as that frame is shown.
        if (isSheet && next_ >= numFrames()) endPass();
        // `endPass` may just have paused; leaving here keeps the last frame on screen.
        if (!isPlaying()) return;
        show(next_);
        next_ = shown_ + 1;
        if (!isSheet && next_ >= numFrames()) endPass();
        if (!isSheet) return;
    }
}

void GodotAnimatedSprite::endPass() {
    next_ = 0;
    // A loop count of 0 or less repeats without end; a count of 2 pauses at the second pass.
    if (++loopCount_ < current_->loopCount || current_->loopCount <= 0) return;
    loopCount_ = 0;
    timePast_ = {};
    pause();
}

}  // namespace dz
