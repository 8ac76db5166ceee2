/*
 * Turns brick names into display objects, asking the catalogue what kind of piece a name is and
 * the image list how large its picture is. Blocks on the grid take their size from the cell; the
 * other pictures are mostly shown at their listed size times the layout scale. Coloured pieces are
 * stacked from a layer folder, while plain ones show a single picture. An Error passes on to the
 * caller, except in the two icon makers, which return null instead.
 */
#include "bricks/views/piece_factory.h"

#include "bricks/attachments/machine_view.h"
#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/catalogue/config.h"
#include "bricks/views/baffle_group.h"
#include "bricks/views/colored_tread.h"
#include "bricks/views/outline_group.h"
#include "bricks/views/pictures/colored_block.h"
#include "bricks/views/pictures/piece_pictures.h"
#include "bricks/views/scalable_image.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "graphics/image.h"
#include "level/plist/lh_helpers.h"
#include "level/plist/lh_sprite.h"

namespace dz {
namespace {

constexpr Vec2 MISSING_SIZE{2, 2};
constexpr double ICON_SCALE = 0.4;
constexpr double MAX_ICON_HEIGHT = 256;
/// The brick sprite document, and the images folder that its sheets lie in.
constexpr std::string_view BLOCK_DOCUMENT = "blocks.pshs";
constexpr std::string_view BLOCK_SPRITES = "assets/levels/blocks/sprites";

/// The document's sheet of a brick: its directory, and for a coloured block its colour too.
std::string blockSheetOf(std::string_view name) {
    // Cuts the name at its first three hyphens. "blocks-a-red-b" has them at 6, 8 and 12, so the
    // colour is "red" and the sheet "blocks_red"; with "white" it is plain "blocks". A name with
    // fewer hyphens, or another directory, gives its directory alone. Each search checks for npos
    // first, because npos + 1 would wrap to 0 and start over.
    const size_t first = name.find('-');
    const std::string directory(name.substr(0, first));
    const size_t second = first == std::string_view::npos ? first : name.find('-', first + 1);
    const size_t third = second == std::string_view::npos ? second : name.find('-', second + 1);
    if (directory != "blocks" || third == std::string_view::npos) return directory;
    const std::string_view color = name.substr(second + 1, third - second - 1);
    return color == "white" ? directory : directory + "_" + std::string(color);
}

// For a coloured piece the size comes from the single picture named after its layer folder, not
// from the layers themselves.
PictureSource sourceOf(const std::string& name, const std::optional<BrickColorInfo>& info) {
    const std::string path = info ? Catalogue::layerFolder(*info) + ".png" : getBlockPath(name);
    return {.filename = path, .wh = images().requireImageInfo(path), .key = info ? info->key : name};
}

// The order of the tests decides the class when a name passes both; a name that passes neither
// gets an OutlineGroup.
Piece& createEvenlyScaledView(Group& parent, const std::string& name, const PieceViewOptions& options) {
    if (catalogue().isSpecialBaffle(name)) return parent.add<BaffleGroup>(name, options);
    if (pasterIsController(name)) return parent.add<ColoredSpine>(name, options);
    return parent.add<OutlineGroup>(name, options);
}

}  // namespace

BlockView& createMeshBlock(Group& parent, const std::string& name, Vec2 cell, BlockViewOptions options) {
    auto& block = parent.add<BlockView>(name, cell, options);
    // Can only be judged once the block exists, since its shown size depends on the cell and the
    // options.
    block.isTooSmall = Catalogue::offsetCheck(block.size());
    return block;
}

BlockView& createMeshBlockThumb(Group& parent, const std::string& name, Vec2 cell, BlockViewOptions options) {
    // The options are a copy, so the caller's own stay as they were.
    options.useThumb = true;
    return parent.add<BlockView>(name, cell, options);
}

BlockView& createMeshBlock2(Group& parent, const std::string& name, Vec2 cell) {
    return parent.add<BlockView>(name, cell, BlockViewOptions{.withOutPolygon = true, .isUntinted = true});
}

Vec2 getBlockWH(std::string_view name, Vec2 cell) {
    return BlockView::shownSize(images().requireImageInfo(catalogue().getBlockPath2(name).path), cell);
}

Vec2 getObjectWH(BlockType type, std::string_view name, Vec2 cell) {
    // Uses the lookup that may come back empty, where getBlockWH uses the one that requires a
    // picture.
    const std::optional<Vec2> size = images().getImageInfo(catalogue().getBlockPath2(name).path);
    if (!size) return MISSING_SIZE;
    return type == BlockType::Block ? BlockView::shownSize(*size, cell) : *size * layout().IPAD_PRO;
}

Piece& createPieceView(Group& parent, const std::string& name, const PieceViewOptions& options) {
    const double scale = catalogue().baseScale(name);
    if (const ScalablePasterInfo* info = catalogue().scalablePasterInfo(name)) {
        auto& stripe = parent.add<ScalableImage>(name, ScalableImageOptions::of(*info, options.noOutline));
        // A stripe needs normalScale instead of setScale: it also enlarges the stored borders and
        // records the scale that later stretching is measured against.
        stripe.normalScale(scale, scale);
        return stripe;
    }
    Piece& piece = createEvenlyScaledView(parent, name, options);
    piece.setScale(scale);
    return piece;
}

DisplayObject& createBlockThumb(Group& parent, const std::string& name) {
    if (const auto info = catalogue().getColoredBlockInfo(name)) {
        return parent.add<ColoredBlock>(
            Catalogue::thumbLayerFolder(*info), info->color,
            ColoredBlockOptions{.imageBaseDir = Catalogue::layerFolder(*info), .scale = layout().IPAD_PRO});
    }
    const std::string path = getBlockPath(name);
    // The thumb is shown at the size of the full picture, so swapping one for the other does not
    // change the piece's size.
    return addPicture(parent, getBlockThumbPath(path), images().requireImageInfo(path) * layout().IPAD_PRO);
}

Shape& createBlock(Group& parent, const std::string& name) {
    const std::string path = getBlockPath(name);
    return addPicture(parent, path, images().requireImageInfo(path) * layout().IPAD_PRO);
}

Shape& createBlockOutline(Group& parent, const std::string& name) {
    return images().newImageRect(parent, getBlockOutlinePath(name));
}

DisplayObject* createBlockIcon(Group& parent, const std::string& name) {
    LevelHelperSettings& settings = levelHelperSettings();
    // The subfolder is a shared setting, so it is swapped only for this call. Catching the Error
    // below lets a failed sprite reach the line that puts the old folder back.
    const std::string folder = std::exchange(settings.imagesSubfolder, std::string(BLOCK_SPRITES));
    DisplayObject* icon = nullptr;
    try {
        icon = createSpriteFromSHDocument(parent, name, blockSheetOf(name), BLOCK_DOCUMENT);
    } catch (const Error&) {
        icon = nullptr;
    }
    settings.imagesSubfolder = folder;
    if (icon) icon->setPosition({0, 0});
    return icon;
}

DisplayObject* createBlockIcon2(Group& parent, const std::string& name) {
    try {
        DisplayObject& icon = createBlockThumb(parent, name);
        // A thumb 500 high gets 0.4, because 256 / 500 is larger. One 1000 high gets 0.256 and so
        // ends up 256 high.
        icon.setScale(std::min(ICON_SCALE, MAX_ICON_HEIGHT / icon.height()));
        return &icon;
    } catch (const Error&) {
        return nullptr;
    }
}

PasterPicture createPaster(Group& parent, const std::string& name, PasterOptions options) {
    const std::optional<BrickColorInfo> info = catalogue().getColoredBlockInfo(name);
    // Looked up before anything is added, so a missing picture throws while the parent is still
    // unchanged.
    const PictureSource source = sourceOf(name, info);
    const double scale = layout().IPAD_PRO;
    if (!info) return {addPicture(parent, source.filename, source.wh * scale), source};

    const std::string folder = Catalogue::layerFolder(*info);
    if (!options.useTexture)
        return {parent.add<ColoredBlock>(folder, info->color, ColoredBlockOptions{.scale = scale}), source};
    // The layers are flattened at the picture's listed size; the layout scale is applied only to
    // the rectangle that shows the result.
    const TextureRef flat = ColoredBlock::createForTexture(folder, info->color, {.textureSize = source.wh});
    return {parent.add<RectShape>(flat, source.wh * scale), source};
}

MachinePicture createMachine(Group& parent, const std::string& name, LevelContext* ctx) {
    const std::optional<BrickColorInfo> info = catalogue().getColoredBlockInfo(name);
    // Here the source holds only the key; its file name and size stay empty, so check the view
    // before using them.
    if (!info) return {.source = {.key = name}};
    const PictureSource source = sourceOf(name, info);
    const AttachmentDefinition definition{
        .name = std::string(TrainAttachmentManager::MACHINE_CLASS), .key = info->key, .colorInfo = info->color};
    // The cast is to a reference, so it throws std::bad_cast if the table makes anything but a
    // MachineView.
    auto& machine = dynamic_cast<MachineView&>(attachmentTable().create(parent, ctx, definition));
    machine.scale(layout().IPAD_PRO, layout().IPAD_PRO);
    return {&machine, source};
}

PicturePiece::PicturePiece(std::string name, Source source) : Piece(std::move(name)) {
    // Reads the name back through this->name(), as the parameter was moved into the base class.
    // The picture becomes a child of this piece.
    setView(source == Source::Thumb
                ? createBlockThumb(*this, this->name())
                : createPaster(*this, this->name(), {.useTexture = source == Source::FullFlattened}).view,
            catalogue().getBlockPath2(this->name()).path);
}

void PicturePiece::onSystemResume() {
    redrawCanvasOf(view());
}

}  // namespace dz
