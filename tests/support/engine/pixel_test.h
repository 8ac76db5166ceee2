#pragma once

#include "engine/display/rect_shape.h"
#include "engine/render/renderer.h"
#include "support/engine/engine_test.h"

namespace dz {

inline constexpr Pixel CLEAR{0, 0, 0, 0}, BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255};
inline constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

/// For tests that read back real pixels. They arrange a `scene` in a box of 100 by 100 around (0, 0), and look at it
/// at one pixel to a unit.
class PixelTest : public EngineTest {
protected:
    PixelTest() = default;
    explicit PixelTest(Device device) : EngineTest(std::move(device)) {}

    /// The box, with straight alpha.
    struct View {
        Pixel at(double x, double y) const { return pixels.at(int(std::floor(x)) + 50, int(std::floor(y)) + 50); }
        Bitmap pixels;
    };

    View look(Color background = {0, 0, 0, 0});
    /// A picture of 100 by 100 that fills the box.
    RectShape& addImage(const TextureRef& texture) { return scene.add<RectShape>(texture, Vec2{100, 100}); }

    /// A texture whose pixels come from a function of x and y.
    static TextureRef painted(int width, int height, const std::function<Pixel(int, int)>& pixelAt);
    /// 100 by 100: red, green above; blue, white below.
    static TextureRef quarters();
    /// 100 by 100: a square of 40 in the middle of a clear ground.
    static TextureRef square(Pixel color = RED);

    Group& scene = stage().add<Group>();
};

testing::Matcher<Pixel> Looks(Pixel expected, int tolerance = 2);

void PrintTo(Pixel pixel, std::ostream* out);

}  // namespace dz
