#pragma once

#include "graphics/movie_rect.h"

namespace dz {

/// What an owner does with a video rectangle of the service library, whether it plays the video or only shows the
/// still picture in its place.
class VideoRectControls {
public:
    virtual ~VideoRectControls() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void reset() = 0;
    virtual void dispose() = 0;
    virtual Shape& shape() = 0;
};

/// The service library's video rectangle: a movie rectangle, centred on the origin and moved by (x, y) when both are
/// given, on the one video service.
class VideoRect final : public MovieRect, public VideoRectControls {
public:
    /// Throws an Error that names the file when the video cannot be played.
    explicit VideoRect(MovieRectOptions options) : MovieRect(std::move(options)) {}

    void play() override { MovieRect::play(); }
    void pause() override { MovieRect::pause(); }
    void stop() override { MovieRect::stop(); }
    void reset() override { MovieRect::reset(); }
    void dispose() override { MovieRect::dispose(); }
    Shape& shape() override { return *this; }
};

/// Adds a VideoRect, or where the video cannot be played (no such file, a damaged or cut clip, no picture in it) a
/// FakeVideoRect from the same options.
VideoRectControls& addVideoRect(Group& parent, const MovieRectOptions& options);

}  // namespace dz
