#pragma once

#include "devtools/base.h"
#include "engine/render/texture.h"

namespace dz {

/// A picture on a white ground that turns and shrinks over two seconds, to look at how its edges are smoothed.
class TestTestAntiAliasing final : public TestBase {
public:
    static constexpr const char* PICTURE = "body.png";
    static constexpr Millis TURN_TIME = 2000ms;
    static constexpr double END_SCALE = 0.8;
    static constexpr double END_ROTATION = 50;

    /// A texture of the picture that repeats both ways, whatever the cached one of the same file does. Nothing here
    /// calls it.
    static TextureRef createRepeatedTexture(const std::string& path);

    Handle<DisplayObject> picture;

private:
    void init(const std::optional<DevPageOptions>& options) override;
};

}  // namespace dz
