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

void DecodingAhead::read(Bitmap pixels) {
    require(!isReading_, "a picture is read while the one before is being read");
    isReading_ = true;
    {
        const std::lock_guard lock(mutex_);
        wanted_ = std::move(pixels);
    }
    changed_.notify_all();
}

DecodingAhead::Picture DecodingAhead::take() {
    require(isReading_, "no picture is being read");
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return read_.has_value(); });
    isReading_ = false;
    return *std::exchange(read_, std::nullopt);
}

VideoDecoder& DecodingAhead::decoder() {
    require(!isReading_, "the decoder is asked for while a picture is being read");
    return *decoder_;
}

void DecodingAhead::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return wanted_.has_value(); })) {
        Picture picture{std::nullopt, *std::exchange(wanted_, std::nullopt)};
        lock.unlock();
        picture.due = decoder_->decode();
        if (picture.due) decoder_->convert(picture.pixels);
        lock.lock();
        read_ = std::move(picture);
        changed_.notify_all();
    }
}

}  // namespace dz
