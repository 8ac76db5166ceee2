#include "graphics/movie_rect.h"

#include "engine/engine.h"
#include "engine/time/timers.h"
#include "engine/video/video.h"
#include "foundation/log.h"
#include "graphics/image.h"

namespace dz {
namespace {

/// Long enough for the frame that let go of a texture to finish drawing with it.
constexpr Millis RELEASE_DELAY{1};

std::shared_ptr<VideoTexture> requireTexture(const MovieRectOptions& options) {
    auto texture = video().newTexture(options.filename, options.baseDir);
    require(texture, "cannot play the video {}", options.filename);
    return texture;
}

}  // namespace

MovieRect::MovieRect(MovieRectOptions options)
    : RectShape(Vec2{options.width, options.height}), options_(std::move(options)), texture_(requireTexture(options_)) {
    setFill(TextureRef(texture_->texture()));
    if (options_.x && options_.y) setPosition({*options_.x, *options_.y});
}

void MovieRect::play() {
    if (playing_) return;
    // A texture that is let go of may still be there for the millisecond before its release.
    if (!texture_ || isLetGo_) {
        logger().info(fmt::format("the video {} was let go of, and cannot play again", options_.filename));
        return;
    }
    if (stop_) {
        // A stop with `preserve` left the texture at its start; this play can end in a stop of its own.
        stop_ = complete_ = false;
    }
    texture_->play();
    playing_ = true;
    if (!started_) {
        frameListener_ = engine().onFrame(*this, [this] { enterFrame(); });
        started_ = true;
        prevTime_.reset();
    }
}

void MovieRect::pause() {
    if (!playing_) return;
    playing_ = false;
    texture_->pause();
}

void MovieRect::stop() {
    if (stop_) return;
    removeFrameListener();
    playing_ = false;
    if (texture_) texture_->stop();
    stop_ = true;
    started_ = false;
    // A copy: the listener may remove the rectangle, which forgets it.
    if (const auto listener = options_.listener) listener(MovieEvent{.completed = complete_});
    if (!options_.preserve) dispose();
}

void MovieRect::reset() {
    if (!playing_) return;
    complete_ = false;
    restart();
}

void MovieRect::restart() {
    auto fresh = video().newTexture(options_.filename, options_.baseDir);
    if (!fresh) {
        logger().info(fmt::format("the video {} cannot be read again, and stops", options_.filename));
        stop();
        return;
    }
    // Halted where it is: a stop would read its first picture again, just before it is let go of.
    texture_->pause();
    setFill(TextureRef(fresh->texture()));
    prevTime_.reset();
    releaseLater(std::exchange(texture_, std::move(fresh)));
    texture_->play();
    texture_->advance(0ms);
    texture_->invalidate();
}

void MovieRect::dispose() {
    if (playing_) return;
    isLetGo_ = true;
    // The texture is read when the delay ends: a removal in the meantime has released it already.
    timers().after(video(), RELEASE_DELAY, [rect = Handle<MovieRect>(this)] {
        MovieRect* alive = rect.get();
        if (alive && alive->texture_) release(*std::exchange(alive->texture_, nullptr));
    });
}

void MovieRect::onRemove() {
    removeFrameListener();
    playing_ = false;
    isLetGo_ = true;
    options_.listener = {};
    if (texture_) releaseLater(std::move(texture_));
}

void MovieRect::enterFrame() {
    const Millis now = engine().now();
    if (playing_) {
        if (!prevTime_) prevTime_ = now;
        texture_->advance(now - *prevTime_);
        texture_->invalidate();
        if (!texture_->isActive()) {
            complete_ = true;
            if (options_.loop) {
                // It has still been played to its end, whenever it stops.
                restart();
            } else {
                stop();
            }
        }
    }
    prevTime_ = now;
}

void MovieRect::removeFrameListener() {
    frameListener_.cancel();
    frameListener_ = {};
}

void MovieRect::releaseLater(std::shared_ptr<VideoTexture> texture) {
    timers().after(video(), RELEASE_DELAY, [texture = std::move(texture)] { release(*texture); });
}

void MovieRect::release(VideoTexture& texture) {
    TextureRef picture = texture.texture();
    images().releaseTexture(picture);
    texture.release();
}

}  // namespace dz
