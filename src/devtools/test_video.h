#pragma once

#include "devtools/base.h"

namespace dz {

class VideoRectControls;

/// Shows the baked clip playing in a looping video rectangle, and beside it the still that stands in for a clip that
/// cannot be played.
class TestVideo final : public TestBase {
public:
    static constexpr const char* CLIP = "assets/videos/clip.ogv";

    /// The playing rectangle, named "dev_video"; the still is "dev_video_still".
    VideoRectControls* player = nullptr;

private:
    void init(const std::optional<DevPageOptions>& options) override;
};

}  // namespace dz
