/*
 * Renders the test's scene into a bitmap that can be read back, and paints small textures pixel by
 * pixel to put into it.
 */
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

MATCHER_P2(IsWithin, expected, tolerance, "looks like " + testing::PrintToString(expected)) {
    // The widest gap among the four channels decides: against RED with a tolerance of 2, (255, 2,
    // 0, 255) passes and (255, 3, 0, 255) fails.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

}  // namespace

PixelTest::View PixelTest::look(Color background) {
    // `View::at` adds 50 to both coordinates to match this box, so the two must change together.
    return {renderer().capture(scene, {Rect{-50, -50, 50, 50}, 1, background}).value()};
}

TextureRef PixelTest::painted(int width, int height, const std::function<Pixel(int, int)>& pixelAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.at(x, y) = pixelAt(x, y);
    }
    return Texture::fromBitmap(std::move(bitmap));
}

TextureRef PixelTest::quarters() {
    return painted(100, 100, [](int x, int y) { return y < 50 ? (x < 50 ? RED : GREEN) : (x < 50 ? BLUE : WHITE); });
}

TextureRef PixelTest::square(Pixel color) {
    // Columns and rows 30 to 69 take the colour, which leaves 30 clear pixels on each side.
    return painted(100, 100, [color](int x, int y) { return x >= 30 && x < 70 && y >= 30 && y < 70 ? color : CLEAR; });
}

testing::Matcher<Pixel> Looks(Pixel expected, int tolerance) {
    return IsWithin(expected, tolerance);
}

void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace dz
