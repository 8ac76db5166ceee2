#include "bricks/views/piece.h"
#include "config/layout.h"
#include "editor/dragging/shadow_tool.h"
#include "engine/display/group.h"
#include "engine/render/effect.h"
#include "foundation/time/transition_manager.h"
#include "graphics/shader.h"
#include "support/engine/pixel_test.h"

namespace dz {
namespace {

using AlignmentGuideTest = PixelTest;

/// With its colour scaled by its alpha, as drawn: faint pixels read back with straight alpha magnify a step of one.
Pixel premultiplied(Pixel p) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * p.a + 127) / 255); };
    return {scaled(p.r), scaled(p.g), scaled(p.b), p.a};
}

// The guide draws only the bands that its lines lie in, and looks just as one layer over the whole screen did.
TEST_F(AlignmentGuideTest, TheGuideIsDrawnOnlyWhereItHasLinesAndLooksAsAScreenWideLayerDid) {
    renderer().countPixels(true);
    auto& piece = scene.add<Piece>("block");
    piece.add<RectShape>(Vec2{30, 20}, Color{0, 0, 1});
    piece.setPosition({10, 5});
    TransitionManager transitions;
    shadow_tool::createShadow(transitions, piece, scene);
    DisplayObject& guide = *scene.children().list.front();
    ASSERT_EQ(guide.name(), "alignment-guide");
    guide.setScale(1);
    guide.setAlpha(1);
    piece.setVisible(false);
    const Bitmap drawn = look().pixels;
    renderer().drawFrame();
    const PixelsDrawn parts = renderer().pixelsDrawn();

    guide.setVisible(false);
    const Vec2 size = layout().size() * 2;
    auto& whole = scene.add<RectShape>(size);
    whole.setPosition(piece.position());
    whole.setEffect(shader::filters::ALIGN_TOOL)
        ->set("wh_tiling", {size.x, size.y, 1, 1})
        .set("outlineColor", Color::rgb(0xff5733, 0x55 / 255.0))
        .set("outlineWidth", 3)
        .set("cross", {20, 30});
    const Bitmap wanted = look().pixels;
    for (int y = 0; y < wanted.height(); ++y) {
        for (int x = 0; x < wanted.width(); ++x)
            ASSERT_THAT(premultiplied(drawn.at(x, y)), Looks(premultiplied(wanted.at(x, y)), 1)) << x << ", " << y;
    }
    renderer().drawFrame();
    EXPECT_LT(parts.blended, renderer().pixelsDrawn().blended / 3);
    EXPECT_GT(parts.blended, 0);
}

}  // namespace
}  // namespace dz
