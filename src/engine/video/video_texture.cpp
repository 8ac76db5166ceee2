#include "engine/video/video_texture.h"

namespace dz {

VideoTexture::VideoTexture(std::unique_ptr<VideoDecoder> decoder, std::string path, Directory directory)
    : decoder_(std::move(decoder)),
      texture_(std::make_shared<StreamTexture>(decoder_->size(), true)),
      path_(std::move(path)),
      directory_(directory),
      converted_(decoder_->size().width, decoder_->size().height) {
    stop();
}

void VideoTexture::play() {
    if (decoder_) isPlaying_ = true;
}

void VideoTexture::pause() {
    isPlaying_ = false;
}

void VideoTexture::stop() {
    isPlaying_ = false;
    if (!decoder_) return;
    position_ = 0ms;
    isActive_ = decoder_->rewind();
    nextDue_ = isActive_ ? decoder_->decode() : std::nullopt;
    isActive_ = nextDue_.has_value();
    catchUp();
    invalidate();
}

void VideoTexture::advance(Millis elapsed) {
    if (!isPlaying_ || !isActive()) return;
    position_ += std::max(elapsed, Millis{});
    catchUp();
    if (!nextDue_ && hasReached(position_, lastEnds_)) end();
}

void VideoTexture::catchUp() {
    // The decoder holds the picture that is due next: it is converted when its time comes, before the one after it is
    // read.
    while (nextDue_ && hasReached(position_, *nextDue_)) {
        decoder_->convert(converted_);
        hasConverted_ = true;
        lastEnds_ = *nextDue_ + decoder_->frameInterval();
        nextDue_ = decoder_->decode();
    }
}

void VideoTexture::invalidate() {
    if (!texture_ || !hasConverted_) return;
    converted_ = texture_->exchange(std::move(converted_));
    hasConverted_ = false;
}

void VideoTexture::end() {
    isActive_ = false;
    isPlaying_ = false;
}

void VideoTexture::release() {
    decoder_.reset();
    texture_.reset();
    converted_ = {};
    isPlaying_ = false;
}

}  // namespace dz
