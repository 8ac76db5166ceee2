/*
 * Shows a brick fitted to a grid cell and tells which points lie on it. The constructor chooses
 * between a tinted picture and a plain one, sizes it by the full picture file and centres it.
 * Bricks that the catalogue reports as polygonal also get a traced outline, which contains() and
 * checkPinned() then use.
 */
#include "bricks/views/block_view.h"

#include "bricks/catalogue/config.h"
#include "bricks/views/pictures/colored_block.h"
#include "bricks/views/pictures/piece_pictures.h"
#include "config/app_config.h"
#include "config/layout.h"
#include "engine/display/mesh.h"
#include "engine/display/rect_shape.h"
#include "engine/render/texture_cache.h"
#include "graphics/geometry/poly.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr Vec2 BASE_UNIT{Catalogue::baseBlockWidth, Catalogue::baseBlockHeight};

/// A brick's picture on the grid. Where it has a top part, such as studs, its body is drawn one pixel above its cells,
/// so that no seam shows under the brick that stands on it.
Shape& addPlainBlock(Group& parent, TextureRef texture, Vec2 pictureSize, Vec2 cell) {
    const Vec2 shown = BlockView::shownSize(pictureSize, cell);
    // Counts the whole rows in the picture, at least one; what is left above them is the top part.
    // If a row were 100 pixels high, a picture of 230 would have 2 rows and a top part of 30.
    const double rows = std::max(1.0, std::floor(pictureSize.y / BASE_UNIT.y));
    if (pictureSize.y <= rows * BASE_UNIT.y) return parent.add<RectShape>(std::move(texture), shown);

    const double body = rows * cell.y * Catalogue::subGridBlockNumber;
    const double top = shown.y - body;
    // The row count cancels out, so low and tall bricks get the same seam. The minimum keeps it
    // from rising above the top part.
    const double seam = std::min(top, body / (rows * BASE_UNIT.y) / layout().pixelsPerUnit);
    const double v = top / shown.y;
    // The body starts at y = 0 and grows downwards. The vertices at -seam carry the texture row
    // that belongs to y = 0, so the body's picture is stretched up over the seam and the top part
    // is squeezed a little.
    auto& mesh = parent.add<Mesh>(MeshData{
        .vertices = {{0, -top}, {0, -seam}, {0, body}, {shown.x, body}, {shown.x, -seam}, {shown.x, -top}},
        .uvs = {{0, 0}, {0, v}, {0, 1}, {1, 1}, {1, v}, {1, 0}},
        .indices = {0, 1, 5, 1, 4, 5, 1, 2, 4, 2, 3, 4},
    });
    mesh.setFill(std::move(texture));
    return mesh;
}

}  // namespace

BlockView::BlockView(std::string name, Vec2 cell, const BlockViewOptions& options)
    : Piece(std::move(name)), hasPinTest_(!options.withOutPolygon) {
    blockType = BlockType::Block;
    const auto info = options.isUntinted ? std::nullopt : catalogue().getColoredBlockInfo(this->name());
    const std::string path = info ? Catalogue::layerFolder(*info) + ".png" : getBlockPath(this->name());
    // Set before the picture is looked up, so the path is already noted if that fails.
    appConfig().errorMsg = path;
    const Vec2 pictureSize = images().requireImageInfo(path);
    const Vec2 shown = shownSize(pictureSize, cell);

    setView(info ? createColoredBlock(*info, pictureSize, cell, options)
                 : addPlainBlock(*this, textures().require(options.useThumb ? getBlockThumbPath(path) : path),
                                 pictureSize, cell),
            path);
    setAnchorChildren(true);
    setAnchor({0, 1});
    // With the anchor at the bottom left, half a width left and half a height down puts the
    // brick's middle on the origin.
    setPosition({-shown.x / 2, shown.y / 2});

    if (hasPinTest_ && catalogue().checkPolygonalBlock(this->name())) {
        const double scale = info ? 1 : shown.x / pictureSize.x;
        polygon_ = std::make_unique<Poly>(Poly::createByImage(path, HIT_COARSENESS, view().handle(), scale));
    }
}

BlockView::~BlockView() = default;

DisplayObject& BlockView::createColoredBlock(const BrickColorInfo& info, Vec2 pictureSize, Vec2 cell,
                                             const BlockViewOptions& options) {
    const ColoredBlockOptions layers{.imageBaseDir = Catalogue::layerFolder(info), .textureSize = pictureSize};
    const std::string folder = options.useThumb ? Catalogue::thumbLayerFolder(info) : layers.imageBaseDir;
    if (options.useTexture) {
        return addPlainBlock(*this, ColoredBlock::createForTexture(folder, info.color, layers), pictureSize, cell);
    }
    auto& picture = add<ColoredBlock>(folder, info.color, layers);
    addSizeBox(picture, pictureSize);
    // The layers are laid out in picture pixels, so the whole group is scaled to its size on the
    // grid.
    picture.setScaleXY(shownSize(pictureSize, cell) / pictureSize);
    return picture;
}

Vec2 BlockView::shownSize(Vec2 pictureSize, Vec2 cell) {
    // One base unit of picture covers subGridBlockNumber cells each way, so a picture two units
    // wide is shown 2 * subGridBlockNumber cells wide.
    return pictureSize * cell * Catalogue::subGridBlockNumber / BASE_UNIT;
}

bool BlockView::contains(Vec2 point) const {
    // Without an outline every point counts as inside.
    return !polygon_ || polygon_->contains(point);
}

bool BlockView::checkPinned(Piece& sticker) {
    if (!hasPinTest_) return false;
    // Only the sticker's origin counts, not its overlap. The outline takes that point in content
    // coordinates, while the box needs it converted to the brick's own.
    const Vec2 origin = sticker.localToContent();
    return polygon_ ? polygon_->contains(origin) : Rect::around({}, size()).contains(contentToLocal(origin));
}

void BlockView::onSystemResume() {
    redrawCanvasOf(view());
}

}  // namespace dz
