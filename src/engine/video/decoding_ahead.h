#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/video/video_decoder.h"

namespace dz {

/// Reads a clip's next pictures on a thread of its own while the frame goes on: decodes each into colour planes that it
/// was given, for as long as it has some and the clip goes on. Given two or more, it reads on while the owner takes a
/// picture, so that neither waits for the other to wake. The decoder is the owner's only while the reader is halted.
/// It touches nothing of the engine.
class DecodingAhead {
public:
    /// Halted, with nothing to read into.
    explicit DecodingAhead(std::unique_ptr<VideoDecoder> decoder);
    DecodingAhead(const DecodingAhead&) = delete;
    DecodingAhead& operator=(const DecodingAhead&) = delete;
    ~DecodingAhead();

    struct Picture {
        /// When it is due, counted from the start of the clip; empty at its end.
        std::optional<Millis> due;
        /// Of the clip's size. Kept as it was given where there is no picture.
        YuvPicture pixels;
    };

    /// Colour planes of the clip's size to read a picture into, reused.
    void give(YuvPicture pixels);
    /// Whether a picture is there to take, or will be: the reader runs, has planes to read into and has not met the
    /// end.
    bool hasPictureToCome() const;
    /// The oldest picture read and not yet taken, once it is there. Only while one is to come.
    Picture take();

    /// Stops reading after the picture being read, and hands back all it was given, read or not.
    std::vector<YuvPicture> halt();
    /// Reads on, from where the decoder stands. The end is forgotten: after a rewind there is more to read.
    void resume();

    /// Only while halted.
    VideoDecoder& decoder();
    Millis frameInterval() const { return frameInterval_; }

private:
    void work(std::stop_token stop);
    bool mayRead() const { return !isHalted_ && !hasEnded_ && !spare_.empty(); }

    std::unique_ptr<VideoDecoder> decoder_;
    const Millis frameInterval_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<YuvPicture> spare_;
    std::deque<Picture> read_;
    bool isHalted_ = true;
    bool isBusy_ = false;
    /// The end has been read, and no picture comes after it.
    bool hasEnded_ = false;
    /// Last, so that it has stopped before the rest goes.
    std::jthread reader_;
};

}  // namespace dz
