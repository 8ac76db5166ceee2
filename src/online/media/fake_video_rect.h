#pragma once

#include "online/media/video_rect.h"

namespace dz {

/// Stands in for a video rectangle where the video cannot be played: a rectangle of the same size, centred on the
/// origin, that shows the video's still picture and does nothing when it is told to play.
class FakeVideoRect final : public RectShape, public VideoRectControls {
public:
    explicit FakeVideoRect(const MovieRectOptions& options);

    /// The still beside a video: "clip.ogv" has "clip.jpg". Empty for a name without an extension.
    static std::optional<std::string> stillOf(std::string_view filename);

    void play() override {}
    void pause() override {}
    void stop() override {}
    void reset() override {}
    void dispose() override {}
    Shape& shape() override { return *this; }
};

}  // namespace dz
