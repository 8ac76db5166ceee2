/*
 * Checks two kinds of coloured piece against real picture data. Treads are compared with the size
 * of their whole picture. A controller piece is taken through texture changes in a fixed order,
 * since each step relies on the flag and fill the previous one left.
 */
#include "bricks/views/colored_tread.h"
#include "bricks/views/piece_factory.h"
#include "config/layout.h"
#include "engine/display/shape.h"
#include "graphics/image.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

using TreadViews = EngineTest;

TEST_F(TreadViews, ThePartsOfEachTreadFillItsPicture) {
    for (const char* name : {"equips-tire-tread-1", "equips-tire-tread-2", "equips-tire-tread-3"}) {
        auto& tread = stage().add<ColoredTread>(name, PieceViewOptions{.noOutline = true});
        // The view is the last child, so the union below stops one short of it and the parts must
        // reach the picture's size by themselves.
        ASSERT_EQ(&tread.child(tread.numChildren() - 1), &tread.view());
        Rect parts = tread.child(0).contentBounds();
        for (int i = 1; i < tread.numChildren() - 1; ++i) parts = parts.united(tread.child(i).contentBounds());
        EXPECT_THAT(parts,
                    IsNear(Rect::around({}, images().requireImageInfo(tread.imagePath()) * layout().IPAD_PRO), 1));
        EXPECT_EQ(tread.getScaleRange(), (ScaleRange{0.2, 1}));
    }
    EXPECT_THROW(stage().add<ColoredTread>("equips-tire-tread-9"), Error);
}

TEST_F(TreadViews, AControllerTintsItsShapeAndTakesATextureOnlyInTextureMode) {
    const std::string name = "pasters-controller-red-desk", texture = "assets/levels/godot/props/crate.png";
    auto& desk = dynamic_cast<ColoredSpine&>(createPieceView(stage(), name));
    const Shape &shape = *desk.child(1).as<Shape>(), &details = *desk.child(2).as<Shape>();
    EXPECT_EQ(&desk.child(0), desk.selectedOutline());
    EXPECT_EQ(shape.fillColor(), catalogue().getColoredBlockInfo(name)->color.color);
    EXPECT_FALSE(details.effect());

    desk.changeTexture(texture, "wood");
    EXPECT_FALSE(shape.fill().secondPicture);
    // The same call had no effect on the fill while this flag was off.
    desk.noColor = true;
    desk.changeTexture(texture, "wood");
    EXPECT_TRUE(shape.fill().secondPicture);
    // Tiling counts repeats: a shape twice as wide as the picture gets 2 along x.
    EXPECT_THAT(desk.getTillingOffsetInfo().at("shape").tiling,
                IsNear(shape.contentSize() / images().requireImageInfo(texture)));
    desk.switchTexture(false);
    EXPECT_FALSE(shape.fill().secondPicture);

    // getScale keeps the sign of x, so a mirrored desk reads as negative.
    desk.flipScale(-1, 1);
    EXPECT_LT(desk.getScale(), 0);
}

}  // namespace
}  // namespace dz
