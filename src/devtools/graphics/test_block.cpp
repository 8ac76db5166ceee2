/*
 * Works out how a block picture covers whole grid cells and shows the result beside a plain
 * stretched copy. fit does the arithmetic from the picture's size and two cell sizes, one in
 * picture pixels and one in screen units. init then draws either a plain image or a mesh of two
 * bands, and logs the sizes for comparison.
 */
#include "devtools/graphics/test_block.h"

#include <cmath>

#include "bricks/catalogue/config.h"
#include "config/layout.h"
#include "engine/display/mesh.h"
#include "engine/display/rect_shape.h"
#include "engine/render/texture_cache.h"
#include "foundation/math/numbers.h"
#include "graphics/image.h"

namespace dz {
namespace {

/// Lets the white picture's outline and shading show.
constexpr Color BACKGROUND = Color::grey(0.45);

}  // namespace

// With picture cells of 50 by 40 pixels and screen cells of 100 by 80, a picture of 100 by 100 has
// 2 rows and 2 columns. The ratio is 2, the size 200 by 200 and the band 200 - 160 = 40. As 100
// exceeds 80, it needs the mesh.
TestTestBlock::Fit TestTestBlock::fit(Vec2 pictureSize, Vec2 cell) {
    const Vec2 pixels = pictureCell();
    Fit fit;
    fit.rows = static_cast<int>(std::floor(pictureSize.y / pixels.y));
    fit.cols = static_cast<int>(std::floor(pictureSize.x / pixels.x));
    fit.ratio = cell.y / pixels.y;
    // The width has a horizontal factor of its own, which may differ from ratio.
    fit.width = pictureSize.x * cell.x / pixels.x;
    fit.height = pictureSize.y * fit.ratio;
    fit.band = fit.height - fit.rows * cell.y;
    fit.isMesh = pictureSize.y > fit.rows * pixels.y;
    return fit;
}

Vec2 TestTestBlock::pictureCell() {
    // The pictures' base unit, without the sliver by which the catalogue counts a picture of whole units one short.
    return {Catalogue::baseBlockWidth, std::floor(Catalogue::baseBlockHeight)};
}

Vec2 TestTestBlock::screenCell() {
    const double scale = layout().IPAD_PRO * GRID_SCALE;
    // Each side is rounded by itself to whole units: a scale of 2.125 gives 85 by 64, the latter
    // from 63.75.
    return {roundHalfUp(DESIGN_CELL.x * scale), roundHalfUp(DESIGN_CELL.y * scale)};
}

void TestTestBlock::init(const std::optional<DevPageOptions>&) {
    const Layout& screen = layout();
    layer->add<RectShape>(screen.size(), BACKGROUND).setPosition(screen.center());
    const std::string path = catalogue().getBlockPath2(BLOCK).path;
    const Vec2 size = images().requireImageInfo(path);
    const Vec2 cell = screenCell();
    const Fit shape = fit(size, cell);
    const double gridHeight = shape.rows * cell.y;

    Shape* shown = nullptr;
    if (!shape.isMesh) {
        shown = &images().newImageRect(*layer, path);
        shown->setSize({shape.width, shape.height});
    } else {
        // The band above the cells and the grid part below them meet one picture pixel above the grid's top edge.
        const double w = shape.width, e = shape.band, r = shape.ratio, g = gridHeight;
        // In the mesh y = 0 is the top of the cells. With e = 40, r = 2, g = 160 and a height of
        // 200, split is 0.2: the top fifth of the picture fills 38 units and the rest 162.
        const double split = e / shape.height;
        // The vertices run down the left side and up the right, with the uvs in the same order.
        // The first two triangles make the upper band, the last two the lower.
        auto& mesh = layer->add<Mesh>(MeshData{
            .vertices = {{0, -e}, {0, -r}, {0, g}, {w, g}, {w, -r}, {w, -e}},
            .uvs = {{0, 0}, {0, split}, {0, 1}, {1, 1}, {1, split}, {1, 0}},
            .indices = {0, 1, 5, 1, 4, 5, 1, 2, 4, 2, 3, 4},
        });
        mesh.setFill(textures().require(path));
        shown = &mesh;
    }
    shown->setPosition(screen.center());
    shown->setName("dev_block");
    block = *shown;

    auto& plain = images().newImageRect(*layer, path);
    plain.setSize({shape.width, shape.height});
    // Half the width is added because the position is the picture's centre, which brings its left
    // edge to the screen's.
    plain.setPosition({screen.L + shape.width / 2, screen.CY});
    plain.setName("dev_block_picture");
    picture = plain;

    log("rows", shape.rows, "cols", shape.cols);
    log("grid", shape.cols * pictureCell().x, shape.rows * pictureCell().y, "picture", size.x, size.y);
    log("width", shape.width, "grid height", gridHeight, "height", shape.height);
    for (const Shape* object : {shown, static_cast<Shape*>(&plain)}) {
        log(object->name(), object->width(), object->height(), object->contentWidth(), object->contentHeight());
    }
}

}  // namespace dz
