#pragma once

#include "devtools/base.h"

namespace dz {

/// A picture on a white ground that turns and shrinks over two seconds, to look at how its edges are smoothed.
class TestTestAntiAliasing final : public TestBase {
public:
    static constexpr const char* PICTURE = "body.png";
    static constexpr Millis TURN_TIME = 2000ms;
    static constexpr double END_SCALE = 0.8;
    static constexpr double END_ROTATION = 50;

    Handle<DisplayObject> picture;

private:
    void init(const std::optional<DevPageOptions>& options) override;
};

}  // namespace dz
