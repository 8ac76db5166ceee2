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

    /// `pixels` are those of the picture at its full size, which the decoding holds while it works.
    Decoding(std::function<Bitmap()> read, int finestLevel, std::int64_t pixels = 0)
        : read_(std::move(read)), finestLevel_(finestLevel), pixels_(pixels) {}

    int finestLevel() const { return finestLevel_; }
    /// Does the work, or waits for the thread that is doing it.
    Levels& finish();
    /// Never waits.
    bool isFinished() const { return isFinished_; }

private:
    friend class DecodingQueue;

    std::function<Bitmap()> read_;
    int finestLevel_;
    std::int64_t pixels_;
    /// When it was queued.
    std::int64_t frame_ = 0;
    std::mutex mutex_;
    Levels levels_;
    std::atomic<bool> isFinished_ = false;
};

/// Finishes decodings on spare cores, in the order given, holding no more than so many pictures' pixels at once.
/// These are the renderer's only threads, and they touch neither GL nor the engine. Owned by the Gpu.
class DecodingQueue {
public:
    /// On a repeatable engine, a decoding is taken up this many frames after it was queued.
    static constexpr int REPEATABLE_DELAY = 4;
    /// The most pixels that the threads decode at once, unless one picture alone has more: a few large pictures at a
    /// time, and many small ones.
    static constexpr std::int64_t MAX_PIXELS_IN_HAND = 6 << 20;

    /// One that is dropped before its turn is skipped.
    void add(const std::shared_ptr<Decoding>& decoding);
    /// Whether what the decoding made is to be taken up now: as soon as it is finished, or on a repeatable engine
    /// once its frame has come, finished or not. Never waits.
    bool isDue(const Decoding& decoding) const;
    /// Finishes the decodings that are due, here or by waiting for their threads. For a repeatable engine, whose
    /// frames outrun those threads, so that the wait lies between frames and not in one.
    void finishDue();

private:
    void work(std::stop_token stop);

    /// All that have been queued and may be unfinished, oldest first. Only the engine's thread touches these.
    std::deque<std::weak_ptr<Decoding>> queued_;
    std::mutex mutex_;
    std::condition_variable_any hasWork_;
    struct Waiting {
        std::weak_ptr<Decoding> decoding;
        std::int64_t pixels;
    };
    std::deque<Waiting> waiting_;
    /// Of the decodings that the threads are working on.
    std::int64_t pixelsInHand_ = 0;
    /// Last, so that they have stopped before the rest goes.
    std::vector<std::jthread> workers_;
};

}  // namespace dz::gl
