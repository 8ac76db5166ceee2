/*
 * Paints pixels in memory, shows them through a texture and reads them back from the drawn frame.
 * Writes wait in the bitmap until invalidate() passes them on, so what a check sees depends on
 * where that call stands. Corners of a box are inclusive, and parts outside the bitmap are
 * dropped.
 */
#include "engine/render/memory_bitmap.h"

#include "engine/render/stream_texture.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

using MemoryBitmapTest = PixelTest;

TEST_F(MemoryBitmapTest, ShowsWhatIsWrittenOnceInvalidatedAndNeverWritesOutsideItself) {
    MemoryBitmap bitmap({100, 100});
    addImage(bitmap.texture());
    // Boxes and pixels that reach past each edge. Unclipped, those past the left and right edges would land at the
    // other end of the neighbouring rows.
    bitmap.fill(-20, -20, 10, 10, {255, 0, 0, 255});
    bitmap.fill(95, 40, 130, 45, {0, 0, 255, 255});
    bitmap.setPixel(-1, 60, {0, 255, 0, 255});
    bitmap.setPixel(100, 70, {0, 255, 0, 255});
    bitmap.fill(40, 90, 60, 200, {255, 255, 255, 128});
    bitmap.fill(200, 200, 300, 300, {255, 255, 255, 255});
    EXPECT_THAT(look().at(0, 0), Looks(CLEAR)) << "nothing shows before the redraw";

    bitmap.invalidate();
    // The image is centred on the origin, so bitmap pixel (0, 0) is read at (-50, -50) of the
    // view.
    const auto at = [view = look()](int x, int y) { return view.at(x - 50, y - 50); };
    EXPECT_THAT(at(0, 0), Looks(RED));
    EXPECT_THAT(at(10, 10), Looks(RED));
    EXPECT_THAT(at(11, 10), Looks(CLEAR));
    EXPECT_THAT(at(99, 42), Looks(BLUE));
    EXPECT_THAT(at(94, 42), Looks(CLEAR));
    // Unclipped, column 100 of row 40 would be pixel 40 * 100 + 100 = 4100, which is column 0 of
    // row 41.
    for (int y = 40; y <= 46; ++y) EXPECT_THAT(at(0, y + 1), Looks(CLEAR)) << "row " << y + 1;
    EXPECT_THAT(at(99, 59), Looks(CLEAR));
    EXPECT_THAT(at(0, 71), Looks(CLEAR));
    EXPECT_THAT(at(50, 99), Looks({255, 255, 255, 128}));
    EXPECT_THAT(at(50, 89), Looks(CLEAR));
}

TEST_F(MemoryBitmapTest, EachRedrawIsANewPictureOfTheTexture) {
    MemoryBitmap bitmap({4, 4});
    const auto first = bitmap.texture()->revision();
    bitmap.setPixel(1, 1, {255, 0, 0, 255});
    bitmap.invalidate();
    bitmap.setPixel(2, 2, {255, 0, 0, 255});
    bitmap.invalidate();
    // One revision per redraw; the second picture must still hold the pixel of the first.
    EXPECT_EQ(bitmap.texture()->revision(), first + 2);
    EXPECT_EQ(bitmap.texture()->picture().at(1, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(bitmap.texture()->picture().at(2, 2), (Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace dz
