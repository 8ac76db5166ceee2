/*
 * Checks the developer pages for brick graphics: how a block picture is fitted to grid cells and
 * drawn as a mesh, how a baffle's layers enclose a tyre, how two tied boxes are dragged, how block
 * outlines are laid out and how a texture is made to repeat. Apart from the fit and texture tests,
 * which call static functions, each one creates a page, drives it by finger, slider or waiting,
 * and reads the resulting objects. Layers that follow another object are compared after a step,
 * and those tests remove their page at the end.
 */
#include "bricks/views/baffle_group.h"
#include "config/layout.h"
#include "devtools/graphics/test_anti_aliasing.h"
#include "devtools/graphics/test_baffle.h"
#include "devtools/graphics/test_block.h"
#include "devtools/graphics/test_blocks_layout.h"
#include "editor/scaling/scale_slider.h"
#include "engine/display/mesh.h"
#include "engine/render/texture_cache.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

using BrickPagesTest = EngineTest;

TEST_F(BrickPagesTest, ABlockPictureTallerThanItsCellsKeepsItsBandAboveThemAtTheSameScale) {
    const Vec2 cell{133, 100};
    struct Case {
        Vec2 picture;
        int rows, cols;
        bool isMesh;
    } cases[] = {
        {{272, 222}, 2, 2, true},   // two units and the studs' band
        {{272, 204}, 2, 2, false},  // exactly two units: one picture
        {{136, 120}, 1, 1, true},
        {{150, 101}, 0, 1, true},  // under a unit high: all band
    };
    for (const Case& c : cases) {
        const TestTestBlock::Fit fit = TestTestBlock::fit(c.picture, cell);
        EXPECT_EQ(fit.rows, c.rows) << c.picture.x << "x" << c.picture.y;
        EXPECT_EQ(fit.cols, c.cols);
        EXPECT_EQ(fit.isMesh, c.isMesh);
        // A cell of 133 x 100 units stands for 136 x 102 picture pixels, which gives each axis its
        // own scale. For the 272 x 222 picture the height is 222 * 100 / 102 = 217.65; two rows
        // take 200 and the band keeps 17.65. At 204 pixels the height is exactly 200, so no band
        // is left and no mesh is needed.
        EXPECT_NEAR(fit.width, c.picture.x * 133 / 136, 1e-9);
        EXPECT_NEAR(fit.height, c.picture.y * 100 / 102, 1e-9);
        EXPECT_NEAR(fit.band, fit.height - c.rows * 100, 1e-9);
    }
}

TEST_F(BrickPagesTest, TheBlockPageShowsTheTwoBandMeshBesideThePictureOfTheSameSize) {
    const auto page = TestBase::create<TestTestBlock>();
    auto* mesh = dynamic_cast<Mesh*>(page->block.get());
    ASSERT_TRUE(mesh);
    // Three rows of two vertices bound the two bands: 0 to 2 run down one side, and 4 is the
    // partner of 1 on the other.
    ASSERT_EQ(mesh->numVertices(), 6);
    const TestTestBlock::Fit fit = TestTestBlock::fit({272, 222}, TestTestBlock::screenCell());
    // The bands meet one picture pixel above the grid's top edge, at the same height on both sides.
    EXPECT_NEAR(mesh->vertex(1).y - mesh->vertex(0).y, fit.band - fit.ratio, 1e-9);
    // The texture is split at the band's true edge, 18 of 222 pixels or about 0.081, although the
    // vertices meet one picture pixel higher. The upper band is thus squeezed by that pixel and
    // the lower one stretched, which leaves the whole as large as the plain picture.
    EXPECT_NEAR(mesh->uv(1).y, fit.band / fit.height, 1e-9);
    EXPECT_EQ(mesh->vertex(1).y, mesh->vertex(4).y);
    EXPECT_THAT(mesh->contentBounds().size(), IsNear(page->picture->contentBounds().size(), 1e-6));
    EXPECT_THAT(mesh->contentBounds().center(), IsNear(layout().center(), 1e-6));
    EXPECT_NEAR(page->picture->contentBounds().xMin, layout().L, 1e-6);
    page->removeSelf();
}

TEST_F(BrickPagesTest, TheTyreShowsBetweenTheBafflesLayersWhichFollowItsDragAndItsSlider) {
    const auto page = TestBase::create<TestBaffle>();
    Group& layer = *page->layer;
    const int tyreAt = layer.indexOf(*page->tyre);
    int below = 0, above = 0;
    page->baffle->each([&](BaffleLayer& part) {
        // The layers are siblings of the tyre and not children of the baffle; that lets the tyre
        // stand between them, but they have to be made to follow the baffle. A failed ASSERT
        // leaves just this lambda, so the remaining layers are still visited.
        ASSERT_EQ(part.parent(), &layer);
        const bool isAbove = layer.indexOf(part) > tyreAt;
        EXPECT_EQ(isAbove, part.orderType() == OrderType::Top);
        (isAbove ? above : below) += 1;
    });
    EXPECT_GT(below, 0);
    EXPECT_GT(above, 0);

    const Vec2 from = page->baffle->contentBounds().center();
    drag(from, from + Vec2{200, -100});
    step();
    EXPECT_THAT(page->baffle->position(), IsNear(layout().center() + Vec2{200, -100}, 1));
    page->baffle->each([&](BaffleLayer& part) { EXPECT_THAT(part.position(), IsNear(page->baffle->position(), 1)); });

    // Layers may have scales of their own, so these are noted before the slider moves, and the
    // last check multiplies them.
    std::vector<double> unscaled;
    page->baffle->each([&](BaffleLayer& part) { unscaled.push_back(part.xScale()); });
    // The scale is twice the slider's value, so the middle of the slider means natural size. The
    // last pair leaves the baffle at 1.5 for the check after the loop.
    for (const auto& [value, scale] : {std::pair{0.5, 1.0}, {0.0, 0.0}, {1.0, 2.0}, {0.75, 1.5}}) {
        page->slider->setSliderValue(value);
        EXPECT_DOUBLE_EQ(page->baffle->xScale(), scale) << value;
        EXPECT_DOUBLE_EQ(page->baffle->yScale(), scale);
    }
    step();
    size_t i = 0;
    page->baffle->each([&](BaffleLayer& part) { EXPECT_DOUBLE_EQ(part.xScale(), 1.5 * unscaled[i++]); });
    page->removeSelf();
}

TEST_F(BrickPagesTest, TheBlackSquareOfTheTiedPairKeepsBelowTheRedBoxThatAFingerDrags) {
    const auto page = TestBase::create<TestBaffle>();
    Group& parent = page->layer->add<Group>();
    page->createBaffle(parent);
    ASSERT_EQ(parent.numChildren(), 2);
    DisplayObject& back = parent.child(0);
    DisplayObject& front = parent.child(1);
    EXPECT_THAT(back.position() - front.position(), IsNear(Vec2{0, 50}));
    // Pressing the square drags the box.
    drag(back.contentBounds().center() + Vec2{0, 120}, back.contentBounds().center() + Vec2{-300, 220});
    step();
    // The finger travels by (-300, 100), so a box that ends at (-300, -450) from the centre began
    // at (0, -550), with the square 50 below it at both times.
    EXPECT_THAT(front.position(), IsNear(layout().center() + Vec2{-300, -450}, 1));
    EXPECT_THAT(back.position() - front.position(), IsNear(Vec2{0, 50}));
    page->removeSelf();
}

TEST_F(BrickPagesTest, TheBlocksOutlinesOverlapAndTheirDotsGoWithThePage) {
    const auto page = TestBase::create<TestBlocksLayout>();
    EXPECT_EQ(page->overlap, true);
    EXPECT_NEAR(page->small->contentBounds().yMin, page->large->contentBounds().yMin, 1e-9);
    const int before = page->layer->numChildren();
    wait(5s);
    EXPECT_GT(page->layer->numChildren(), before + 8);
    // Counted once the dots exist: a fall of exactly one shows that the page's layer takes them
    // with it and that none stood on the stage itself.
    const int onStage = stage().numChildren();
    page->removeSelf();
    EXPECT_EQ(stage().numChildren(), onStage - 1);
}

TEST_F(BrickPagesTest, ARepeatedTextureRepeatsWithoutChangingTheSharedOne) {
    const TextureRef repeated = TestTestAntiAliasing::createRepeatedTexture(TestTestAntiAliasing::PICTURE);
    ASSERT_TRUE(repeated);
    EXPECT_EQ(repeated->sampling().wrapX, TextureWrap::Repeat);
    EXPECT_EQ(repeated->sampling().wrapY, TextureWrap::Repeat);
    // Fetched after the repeating texture was made, so a wrap mode set on the shared texture by
    // mistake would show here.
    const TextureRef shared = textures().require(TestTestAntiAliasing::PICTURE);
    EXPECT_EQ(shared->sampling().wrapX, TextureWrap::ClampToEdge);
    EXPECT_EQ(repeated->pixelSize().width, shared->pixelSize().width);
}

}  // namespace
}  // namespace dz
