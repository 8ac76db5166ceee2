#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/render/gl/coverage.h"

namespace dz::gl {

/// How many levels of detail a picture has, each half the size of the one before.
inline constexpr int LEVEL_COUNT = 6;

/// The work of turning one picture into premultiplied levels of detail. Whichever thread comes first does it.
class Decoding {
public:
    struct Levels {
        /// Empty where finer than was asked for.
        std::array<Bitmap, LEVEL_COUNT> pixels;
        /// Of the finest level, which is the one most likely to be drawn.
        Coverage coverage;
    };

    Decoding(std::function<Bitmap()> read, int finestLevel) : read_(std::move(read)), finestLevel_(finestLevel) {}

    int finestLevel() const { return finestLevel_; }
    /// Does the work, or waits for the thread that is doing it.
    Levels& finish();
    /// Never waits.
    bool isFinished() const { return isFinished_; }

private:
    std::function<Bitmap()> read_;
    int finestLevel_;
    std::mutex mutex_;
    Levels levels_;
    std::atomic<bool> isFinished_ = false;
};

/// Finishes decodings on spare cores, in the order given. These are the renderer's only threads, and they touch
/// neither GL nor the engine. Owned by the Gpu.
class DecodingQueue {
public:
    /// One that is dropped before its turn is skipped.
    void add(std::weak_ptr<Decoding> decoding);

private:
    void work(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any hasWork_;
    std::deque<std::weak_ptr<Decoding>> waiting_;
    /// Last, so that they have stopped before the rest goes.
    std::vector<std::jthread> workers_;
};

}  // namespace dz::gl
