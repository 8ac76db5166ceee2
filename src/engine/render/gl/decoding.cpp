#include "engine/render/gl/decoding.h"

#include <algorithm>

#include "engine/engine.h"

namespace dz::gl {
namespace {

/// Each holds a full-size picture while it works, so more of them would raise the peak of memory for little gain.
constexpr unsigned MAX_WORKERS = 4;

}  // namespace

Decoding::Levels& Decoding::finish() {
    const std::scoped_lock lock(mutex_);
    if (isFinished_) return levels_;

    Bitmap pixels = read_();
    pixels.premultiply();
    for (int index = 0; index < LEVEL_COUNT; ++index) {
        Bitmap next = pixels.halved();
        if (index >= finestLevel_) levels_.pixels[index] = std::move(pixels);
        pixels = std::move(next);
    }
    levels_.coverage = Coverage::of(levels_.pixels[finestLevel_]);
    isFinished_ = true;
    return levels_;
}

void DecodingQueue::add(const std::shared_ptr<Decoding>& decoding) {
    if (workers_.size() < std::clamp(std::thread::hardware_concurrency() / 2, 1u, MAX_WORKERS)) {
        workers_.emplace_back([this](std::stop_token stop) { work(stop); });
    }
    decoding->frame_ = engine().frame();
    if (engine().isRepeatable()) queued_.push_back(decoding);
    const std::scoped_lock lock(mutex_);
    waiting_.push_back({decoding, decoding->pixels_});
    hasWork_.notify_one();
}

bool DecodingQueue::isDue(const Decoding& decoding) const {
    if (!engine().isRepeatable()) return decoding.isFinished();
    return engine().frame() >= decoding.frame_ + REPEATABLE_DELAY;
}

void DecodingQueue::finishDue() {
    while (!queued_.empty()) {
        const std::shared_ptr<Decoding> decoding = queued_.front().lock();
        if (decoding && !isDue(*decoding)) return;
        queued_.pop_front();
        try {
            if (decoding) decoding->finish();
        } catch (const std::exception&) {
            // The frame that needs it tries again, and reports what goes wrong.
        }
    }
}

void DecodingQueue::work(std::stop_token stop) {
    const auto fits = [this] {
        return !waiting_.empty() &&
               (pixelsInHand_ == 0 || pixelsInHand_ + waiting_.front().pixels <= MAX_PIXELS_IN_HAND);
    };
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        if (!hasWork_.wait(lock, stop, fits)) return;
        const std::shared_ptr<Decoding> decoding = waiting_.front().decoding.lock();
        const std::int64_t pixels = decoding ? waiting_.front().pixels : 0;
        waiting_.pop_front();
        pixelsInHand_ += pixels;
        lock.unlock();
        try {
            if (decoding) decoding->finish();
        } catch (const std::exception&) {
            // It is still unfinished, so the frame that needs it tries again, and reports what goes wrong.
        }
        lock.lock();
        pixelsInHand_ -= pixels;
        hasWork_.notify_all();
    }
}

}  // namespace dz::gl
