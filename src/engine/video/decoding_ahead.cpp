/*
 * Passes colour planes round between an owner and one reader thread: the owner gives spare planes,
 * the reader fills them in the order of the clip, and the owner takes them as pictures. One mutex
 * guards the queues and flags, and one condition variable wakes whichever side waits. Decoding
 * runs outside the lock, so the owner may touch the decoder only after a halt.
 */
#include "engine/video/decoding_ahead.h"

#include <utility>

#include "engine/core/error.h"

namespace dz {

DecodingAhead::DecodingAhead(std::unique_ptr<VideoDecoder> decoder)
    : decoder_(std::move(decoder)),
      frameInterval_(decoder_->frameInterval()),
      reader_([this](std::stop_token stop) { work(std::move(stop)); }) {}

// The reader stops after the picture that it is reading, which nobody takes.
DecodingAhead::~DecodingAhead() = default;

void DecodingAhead::give(YuvPicture pixels) {
    {
        const std::lock_guard lock(mutex_);
        spare_.push_back(std::move(pixels));
    }
    changed_.notify_all();
}

bool DecodingAhead::hasPictureToCome() const {
    const std::lock_guard lock(mutex_);
    return !read_.empty() || isBusy_ || mayRead();
}

DecodingAhead::Picture DecodingAhead::take() {
    std::unique_lock lock(mutex_);
    // Without this condition the wait below could last for ever.
    require(!read_.empty() || isBusy_ || mayRead(), "a picture is taken that will not come");
    changed_.wait(lock, [this] { return !read_.empty(); });
    Picture picture = std::move(read_.front());
    read_.pop_front();
    return picture;
}

std::vector<YuvPicture> DecodingAhead::halt() {
    std::unique_lock lock(mutex_);
    isHalted_ = true;
    changed_.wait(lock, [this] { return !isBusy_; });
    std::vector<YuvPicture> pixels = std::exchange(spare_, {});
    // Only the planes are kept. The decoder already stands after these pictures, so without a
    // rewind a resume goes on with the one that follows them.
    for (Picture& picture : read_) pixels.push_back(std::move(picture.pixels));
    read_.clear();
    return pixels;
}

void DecodingAhead::resume() {
    {
        const std::lock_guard lock(mutex_);
        isHalted_ = hasEnded_ = false;
    }
    changed_.notify_all();
}

VideoDecoder& DecodingAhead::decoder() {
    const std::lock_guard lock(mutex_);
    // The reference outlives the lock, so it must not be used once reading is resumed.
    require(isHalted_ && !isBusy_, "the decoder is asked for while pictures are being read");
    return *decoder_;
}

void DecodingAhead::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return mayRead(); })) {
        Picture picture{std::nullopt, std::move(spare_.back())};
        spare_.pop_back();
        // Set before unlocking, so that halt waits for this picture and hasPictureToCome still
        // counts it.
        isBusy_ = true;
        lock.unlock();
        picture.due = decoder_->decode();
        if (picture.due) decoder_->convert(picture.pixels);
        lock.lock();
        isBusy_ = false;
        hasEnded_ = !picture.due;
        // At the clip's end this has no due time, but is queued all the same, so that a waiting
        // take wakes. Queued under the lock that clears isBusy_, it leaves no gap in which nothing
        // seems to come.
        read_.push_back(std::move(picture));
        changed_.notify_all();
    }
}

}  // namespace dz
