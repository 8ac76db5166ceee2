#pragma once

#include <functional>
#include <optional>

#include "engine/display/rect_shape.h"
#include "engine/platform/directories.h"

namespace dz {

class TimerManager;
class VideoTexture;

/// What a movie rectangle tells its listener. "stopped" is the only phase.
struct MovieEvent {
    std::string name = "movie";
    std::string phase = "stopped";
    /// Whether the video had reached its end.
    bool completed = false;
};

struct MovieRectOptions {
    double width = 0;
    double height = 0;
    /// The rectangle is moved there only when both are given.
    std::optional<double> x;
    std::optional<double> y;
    /// The video, as `video().newTexture` takes it.
    std::string filename;
    Directory baseDir = Directory::Resource;
    /// Starts again at the end instead of stopping.
    bool loop = false;
    /// Keeps the texture after a stop, so that the rectangle can play again.
    bool preserve = false;
    std::function<void(const MovieEvent&)> listener;
    /// Kept for the owner; the rectangle itself uses neither.
    int channel = 0;
    TimerManager* timerMgr = nullptr;
};

/// A rectangle filled with a video that the frame clock moves on, with play, pause, stop, looping and a notification
/// when it stops. Its parent owns it. Every texture it lets go of is released a millisecond later, on a timer of the
/// video service, so that this happens even after the rectangle is gone.
class MovieRect : public RectShape {
public:
    /// Shows the video's first picture, not playing. Throws an Error that names the file when it cannot be played.
    explicit MovieRect(MovieRectOptions options);

    /// Nothing while playing. After a stop it plays again only with `preserve`, from the start, and can stop again;
    /// after `dispose`, which a stop without `preserve` makes, it refuses with one line in the log.
    void play();
    void pause();
    /// Tells the listener, then lets go of the texture unless `preserve` is set. Nothing more until it plays again.
    void stop();
    /// Only while playing: starts again with a fresh texture.
    void reset();
    /// Only while not playing: lets go of the texture, and the rectangle no longer plays.
    void dispose();

    bool isPlaying() const { return playing_; }
    /// Null once let go of.
    const std::shared_ptr<VideoTexture>& texture() const { return texture_; }
    const MovieRectOptions& options() const { return options_; }

protected:
    void onRemove() override;

private:
    void enterFrame();
    /// On a fresh texture, from the start.
    void restart();
    void removeFrameListener();
    static void releaseLater(std::shared_ptr<VideoTexture> texture);
    static void release(VideoTexture& texture);

    MovieRectOptions options_;
    std::shared_ptr<VideoTexture> texture_;
    std::optional<Millis> prevTime_;
    Ticket frameListener_;
    bool playing_ = false;
    bool started_ = false;
    bool stop_ = false;
    bool complete_ = false;
    /// By `dispose` or removal: the texture is released, or about to be.
    bool isLetGo_ = false;
};

}  // namespace dz
