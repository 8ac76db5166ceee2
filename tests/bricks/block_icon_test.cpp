/*
 * Checks that an icon made from the brick document looks like the brick that the piece factory
 * makes. The first test puts both on the stage, scales the icon to the brick's width, captures the
 * same area of each and compares the pixels. The second checks which sheet a name's picture comes
 * from, and that a name without a picture gives null.
 */
#include "bricks/views/piece_factory.h"
#include "engine/render/renderer.h"
#include "level/plist/lh_sprite.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

/// Off by more than this in a channel, a pixel counts as different.
constexpr int CHANNEL_TOLERANCE = 24;

// At one pixel per unit, two captures of the same area can be compared pixel by pixel.
Bitmap picture(const DisplayObject& object, const Rect& area) {
    return renderer().capture(object, {.area = area, .pixelsPerUnit = 1}).value();
}

/// The share of the pixels that differ.
double difference(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // b is read at a's coordinates, so it must be at least as large as a.
            const Pixel p = a.at(x, y), q = b.at(x, y);
            const int most =
                std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            // The channel that is furthest off decides: a difference of 24 still passes, 25 counts
            // the pixel once.
            differing += most > CHANNEL_TOLERANCE;
        }
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

using BlockIconTest = EngineTest;

TEST_F(BlockIconTest, AnIconFromTheBrickDocumentLooksLikeTheBrick) {
    for (const std::string name : {"blocks-block-white-2", "blocks-block-white-6", "equips-tire-1-3"}) {
        SCOPED_TRACE(name);
        Group& left = stage().add<Group>();
        Shape& brick = createBlock(left, name);
        DisplayObject* icon = createBlockIcon(stage(), name);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->position(), Vec2());
        EXPECT_EQ(icon->parent(), &stage());
        // The document keeps pictures at their own size; the factory makes them as large as the layout asks.
        icon->setScale(brick.contentWidth() / icon->contentWidth());
        EXPECT_NEAR(icon->contentHeight(), brick.contentHeight(), 1);
        const Rect area = Rect::around({}, brick.contentSize());
        const Bitmap fromFactory = picture(left, area);
        const Bitmap fromDocument = picture(*icon, area);
        EXPECT_LT(difference(fromFactory, fromDocument), 0.02);
        left.removeSelf();
        icon->removeSelf();
    }
}

TEST_F(BlockIconTest, ColouredBlocksComeFromTheirColoursSheetAndOtherNamesGiveNothing) {
    auto* red = dynamic_cast<LHSprite*>(createBlockIcon(stage(), "blocks-block-red-2"));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->shSheetName, "blocks_red");
    auto* white = dynamic_cast<LHSprite*>(createBlockIcon(stage(), "blocks-block-white-2"));
    EXPECT_EQ(white->shSheetName, "blocks");
    EXPECT_EQ(red->size(), white->size());
    EXPECT_FALSE(createBlockIcon(stage(), "blocks-gone-red-1"));
    EXPECT_FALSE(createBlockIcon(stage(), "nothing"));
    // Only the red and the white icon were added; the two failed calls left no child behind.
    EXPECT_EQ(stage().numChildren(), 2);
}

}  // namespace
}  // namespace dz
