/*
 * Plays a sequence by turning elapsed time into a count of steps, and that count into a frame of
 * the sheet. While it plays, a subscription calls the advance once a frame, which shows the due
 * step first and emits events afterwards. Choosing a frame by hand sets the time to match, so that
 * playing goes on from there.
 */
#include "engine/display/sprite.h"

#include "engine/engine.h"

namespace dz {

Sprite::Sprite(ImageSheetRef sheet, std::vector<SpriteSequence> sequences)
    : RectShape(Vec2{}), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    require(sheet_ && !sequences_.empty(), "a sprite needs a sheet and a sequence");
    for (const SpriteSequence& sequence : sequences_) {
        require(!sequence.frames.empty(), "the sequence {} has no frames", sequence.name);
        // Called only for its check of the frame number.
        for (const int frame : sequence.frames) sheet_->frameRect(frame);
    }
    setName(sheet_->texture()->path());
    setFrame(0);
}

void Sprite::play() {
    if (isPlaying()) return;
    if (hasEnded_) setFrame(0);
    playing_ = engine().onFrame(*this, [this] { advance(); });
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &SpriteSequence::name);
    if (found != sequences_.end()) sequenceIndex_ = static_cast<int>(found - sequences_.begin());
    pause();
    setFrame(0);
}

// Four bouncing frames make six steps a pass, shown as 0, 1, 2, 3, 2, 1.
int Sprite::frame() const {
    const int step = step_ % stepsPerPass();
    return step < numFrames() ? step : stepsPerPass() - step;
}

void Sprite::setFrame(int frame) {
    hasEnded_ = false;
    showStep(std::clamp(frame, 0, numFrames() - 1));
    elapsed_ = frameTime() * step_;
}

int Sprite::stepsPerPass() const {
    // A single bouncing frame would give 0, by which others divide.
    return current().bounces ? std::max(2 * numFrames() - 2, 1) : numFrames();
}

Millis Sprite::frameTime() const {
    const auto& time = current().time;
    return time && *time > 0ms ? *time / numFrames() : FRAME_TIME;
}

void Sprite::advance() {
    const bool isBeginning = elapsed_ == 0ms && timeScale_ > 0;
    const int previous = step_;
    elapsed_ += FRAME_TIME * timeScale_;
    // The tiny addition keeps rounding in the summed time from showing a frame one step late.
    const int due = static_cast<int>((elapsed_ + Millis{1e-4}) / frameTime());
    // A bounce comes to rest on the frame it left from.
    const int lastStep = current().loopCount * stepsPerPass() - (current().bounces ? 0 : 1);
    // Strictly greater, so that the last frame is shown for its full time.
    const bool ends = current().loopCount > 0 && due > lastStep;
    const bool loops = !ends && due / stepsPerPass() > previous / stepsPerPass();

    showStep(ends ? lastStep : due);
    hasEnded_ = ends;
    if (ends) pause();

    if (isBeginning) onSprite.emit(SpriteEvent::Began);
    // A listener to the first event may have removed the sprite.
    if (isRemoved() || due == previous) return;
    onSprite.emit(ends ? SpriteEvent::Ended : loops ? SpriteEvent::Loop : SpriteEvent::Next);
}

void Sprite::showStep(int step) {
    step_ = step;
    const int index = current().frames[frame()];
    setFill(sheet_->frame(index));
    // A size that the owner has set lasts for as long as the frames are alike.
    const Vec2 size = sheet_->frameSize(index);
    if (std::exchange(frameSize_, size) != size) resize(size);
}

}  // namespace dz
