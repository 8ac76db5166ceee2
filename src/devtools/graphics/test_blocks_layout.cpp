/*
 * Builds a page with two block pictures, traces an outline from each picture, draws both outlines,
 * then stores and logs the answer of the intersection test. The blocks are placed before the
 * tracing, because each outline is built from the display object as well as from its image file.
 */
#include "devtools/graphics/test_blocks_layout.h"

#include "bricks/catalogue/config.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "graphics/geometry/poly.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr Color LARGE_OUTLINE{1, 0, 0, 0.8};
/// Lets the white pictures' outlines and shading show.
constexpr Color BACKGROUND = Color::grey(0.45);
constexpr double OVERLAP_TOLERANCE = 1;

SizedImage& addBlock(Group& parent, std::string_view name) {
    auto& block = images().newImageRect(parent, catalogue().getBlockPath2(name).path);
    block.setName(std::string(name));
    return block;
}

}  // namespace

void TestBlocksLayout::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    layer->add<RectShape>(screen.size(), BACKGROUND).setPosition(screen.center());
    SizedImage& a = addBlock(*layer, LARGE);
    a.setPosition(screen.center());
    SizedImage& b = addBlock(*layer, SMALL);
    // Half of b's height is added because the position is its centre: with a's yMin at 100 and b
    // 40 high, the centre goes to 120 and b spans 100 to 140.
    b.setPosition({screen.CX, a.contentBounds().yMin + b.height() / 2});
    large = a;
    small = b;

    const Poly outlineA = Poly::createByImage(a.imageFilePath(), COARSENESS, a);
    const Poly outlineB = Poly::createByImage(b.imageFilePath(), COARSENESS, b);
    outlineA.debugDraw(*layer, LARGE_OUTLINE);
    outlineB.debugDraw(*layer);
    overlap = outlineA.intersectWith(outlineB, OVERLAP_TOLERANCE);
    log(1, *overlap);
}

}  // namespace dz
