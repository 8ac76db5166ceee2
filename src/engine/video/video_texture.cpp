/*
 * Plays a clip against a clock that its owner moves, while picture buffers go round between this
 * object, the reader and the texture. `catchUp` takes a read picture into `next_`, swaps it into
 * `converted_` once it is due and gives the old buffer back for reuse. `invalidate` then trades
 * `converted_` for the texture's buffer. Stopping runs the same path from time zero, which is also
 * how the constructor gets the first picture.
 */
#include "engine/video/video_texture.h"

#include <utility>

#include "engine/video/decoding_ahead.h"

namespace dz {

VideoTexture::VideoTexture(std::unique_ptr<VideoDecoder> decoder, std::string path, Directory directory)
    : texture_(std::make_shared<StreamTexture>(decoder->size())),
      path_(std::move(path)),
      directory_(directory),
      converted_(decoder->size()) {
    reading_ = std::make_unique<DecodingAhead>(std::move(decoder));
    for (int i = 0; i < PICTURES_AHEAD; ++i) reading_->give(YuvPicture(converted_.size()));
    stop();
}

VideoTexture::~VideoTexture() = default;

void VideoTexture::play() {
    if (reading_) isPlaying_ = true;
}

void VideoTexture::pause() {
    isPlaying_ = false;
}

void VideoTexture::stop() {
    isPlaying_ = false;
    if (!reading_) return;
    position_ = 0ms;
    lastEnds_ = 0ms;
    // What was read ahead is of no use any more.
    for (YuvPicture& spare : reading_->halt()) reading_->give(std::move(spare));
    if (next_) reading_->give(*std::exchange(next_, std::nullopt));
    // Done between `halt` and `resume`, because the reader otherwise uses the decoder on its own
    // thread.
    isActive_ = reading_->decoder().rewind();
    if (isActive_) {
        reading_->resume();
        catchUp();
        isActive_ = !isAtLastPicture();
    }
    invalidate();
}

void VideoTexture::advance(Millis elapsed) {
    if (!isPlaying_ || !isActive()) return;
    position_ += std::max(elapsed, Millis{});
    catchUp();
    if (isAtLastPicture() && hasReached(position_, lastEnds_)) end();
}

void VideoTexture::catchUp() {
    // The next picture cannot be due before the one shown ends, so the reader is waited for only then.
    while (next_ || (hasReached(position_, lastEnds_) && reading_->hasPictureToCome())) {
        if (!next_) {
            DecodingAhead::Picture picture = reading_->take();
            next_ = std::move(picture.pixels);
            nextDue_ = picture.due;
        }
        if (!nextDue_ || !hasReached(position_, *nextDue_)) return;
        // Several pictures may come due in one call; each replaces the one before, so only the
        // latest gets shown.
        std::swap(converted_, *next_);
        hasConverted_ = true;
        lastEnds_ = *nextDue_ + reading_->frameInterval();
        reading_->give(*std::exchange(next_, std::nullopt));
    }
}

bool VideoTexture::isAtLastPicture() const {
    // An entry without a due time marks the end. It stays in `next_`, so `catchUp` returns at once
    // instead of asking the reader again.
    return next_ && !nextDue_;
}

void VideoTexture::invalidate() {
    // Without a new picture, `converted_` holds what the last exchange handed back, which must not
    // be shown again.
    if (!texture_ || !hasConverted_) return;
    converted_ = texture_->exchange(std::move(converted_));
    hasConverted_ = false;
}

void VideoTexture::end() {
    isActive_ = false;
    isPlaying_ = false;
}

void VideoTexture::release() {
    reading_.reset();
    texture_.reset();
    converted_ = {};
    next_.reset();
    isPlaying_ = false;
}

}  // namespace dz
