#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/video/video_decoder.h"

namespace dz {

/// Reads a clip's next picture on a thread of its own while the frame goes on: decodes it and converts it into a
/// bitmap. One thread at a time touches the decoder: the reading thread from `read` until `take`, the owner's
/// otherwise. It touches nothing of the engine.
class DecodingAhead {
public:
    explicit DecodingAhead(std::unique_ptr<VideoDecoder> decoder);
    DecodingAhead(const DecodingAhead&) = delete;
    DecodingAhead& operator=(const DecodingAhead&) = delete;
    ~DecodingAhead();

    struct Picture {
        /// When it is due, counted from the start of the clip; empty at its end.
        std::optional<Millis> due;
        /// Of the clip's size. Kept as it was given where there is no picture.
        Bitmap pixels;
    };

    /// Starts reading the next picture into `pixels`, a bitmap of the clip's size that is reused. Not while a
    /// picture is being read.
    void read(Bitmap pixels);
    /// Whether a picture has been started and not yet taken.
    bool isReading() const { return isReading_; }
    /// The picture started last, once it is there.
    Picture take();

    /// Not while a picture is being read.
    VideoDecoder& decoder();
    Millis frameInterval() const { return frameInterval_; }

private:
    void work(std::stop_token stop);

    std::unique_ptr<VideoDecoder> decoder_;
    const Millis frameInterval_;
    bool isReading_ = false;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    /// Handed to the reading thread, and back.
    std::optional<Bitmap> wanted_;
    std::optional<Picture> read_;
    /// Last, so that it has stopped before the rest goes.
    std::jthread reader_;
};

}  // namespace dz
