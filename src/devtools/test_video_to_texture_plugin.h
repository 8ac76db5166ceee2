#pragma once

#include "devtools/base.h"

namespace dz {

class MovieRect;
struct MovieEvent;

/// The baked clip looping into video textures, a fresh one for every round, with a back button that stops it and
/// closes the page. Every event of the player is logged.
class TestVideoToTexturePlugin final : public TestBase {
public:
    static constexpr const char* CLIP = "assets/videos/clip.ogv";
    static constexpr int CHANNEL = 3;

    /// Takes everything off the page's layer, and the page away.
    void clearSelf();

    Handle<MovieRect> player;

private:
    void init(const std::optional<DevPageOptions>& options) override;
    void onMovieEvent(const MovieEvent& event);
};

}  // namespace dz
