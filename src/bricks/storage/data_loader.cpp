/*
 * Turns a stored document into a group of pieces on this device's grid. Reading parses the file
 * and, where picture sizes are missing, takes them from the pictures beside it. The `DataLoader`
 * constructor then does all the building: it updates old records, sets up one grid conversion for
 * the whole vehicle, adds the pieces one by one and finally arranges them as a set. The load type
 * runs through all of this and picks the kind of view for a piece, from editable views with
 * outlines to flat pictures. The free functions at the end wrap the loader and strip the finished
 * group down to its body.
 */
#include "bricks/storage/data_loader.h"

#include "bricks/attachments/train_attachment_manager.h"
#include "bricks/building/piece_order.h"
#include "bricks/catalogue/config.h"
#include "bricks/catalogue/editor_grid.h"
#include "bricks/storage/grid_conversion.h"
#include "bricks/storage/stored_geometry.h"
#include "bricks/storage/vehicle_pictures.h"
#include "bricks/tables/blocks_compatibility.h"
#include "bricks/tables/covers_list.h"
#include "bricks/views/baffle_group.h"
#include "bricks/views/piece_factory.h"
#include "config/layout.h"
#include "foundation/log.h"
#include "foundation/storage/data.h"
#include "graphics/image.h"

namespace dz {
namespace {

/// The whole steps that bring a vehicle onto the screen without pushing its other end off.
double shiftOntoScreen(const Rect& bounds, double step) {
    // A negative room is an overhang. On a screen from 0 to 400 with a step of 20, bounds from -30
    // to 300 have -30 on the left and 100 on the right.
    const double roomLeft = bounds.xMin - layout().L, roomRight = layout().R - bounds.xMax;
    // Rounds the overhang up and the room down: an overhang of 30 with a room of 100 and a step of
    // 20 gives min(2, 5) = 2 steps, a shift of 40. The outer maximum gives 0 when the other side
    // has no room either, where the floor would be negative.
    const auto steps = [step](double overhang, double room) {
        return std::max(0.0, std::min(std::ceil(overhang / step), std::floor(room / step)));
    };
    // Up to half a step of overhang on the left is tolerated. On the right the smallest overhang
    // leads to a shift, as far as the left has room.
    if (roomLeft + step / 2 < 0) return steps(-roomLeft, roomRight) * step;
    return roomRight < 0 ? -steps(-roomRight, roomLeft) * step : 0;
}

/// A piece of a finer grid grows to this device's, but no side beyond the largest that a document is read with, or a
/// save of it would lose the piece.
Vec2 convertedScale(const PieceRecord& record, const GridConversion& conversion) {
    // A scale may be negative, so the limit holds on both sides of zero: with a factor of 2 and a
    // largest side of 3, a stored 2 becomes 3 and a stored -2 becomes -3.
    const Vec2 scale = record.scale * conversion.scaleFactor(), largest = largestScaleOf(record.name);
    return {std::clamp(scale.x, -largest.x, largest.x), std::clamp(scale.y, -largest.y, largest.y)};
}

void addPiece(const DataLoader& loader, const PieceRecord& record, const GridConversion& conversion) {
    const std::optional<Vec2> position = conversion.positionOf(record);
    // A piece without a place on the new grid is dropped before a view is made for it, so nothing
    // has to be taken back.
    if (!position) return;
    Group& view = loader.getView();
    const bool isBlock = record.blockType == BlockType::Block;
    Piece& piece = isBlock ? loader.createBlock(view, record.name, conversion.blockUnit())
                           : loader.createWheelOrPaster(view, record.name, record.blockType);
    piece.blockType = record.blockType;
    piece.gridId = record.gridId;
    piece.setPosition(*position);
    // Blocks got their size from `blockUnit` when they were made. The others carry a scale of
    // their own, and the outline follows once that is set.
    if (!isBlock) {
        piece.scaleTo(convertedScale(record, conversion));
        piece.scaleOutline();
    }
    raisePiece(piece);
}

}  // namespace

SavedVehicle readSavedVehicle(const std::string& path, Directory baseDir) {
    SavedVehicle vehicle = parseSavedVehicle(data().loadJsonSafe(path, baseDir).value_or(Json()), path);
    if (vehicle.imageWH || vehicle.children.empty()) return vehicle;
    // The folder is the path up to and including its last slash: "cars/a/data.json" gives
    // "cars/a/". Without a slash, `npos + 1` wraps to 0 and the folder is empty.
    takeImageSizesFrom(vehicle, path, measurePictures(path.substr(0, path.rfind('/') + 1), baseDir));
    return vehicle;
}

void takeImageSizesFrom(SavedVehicle& vehicle, std::string_view path, const PictureSizes& pictures) {
    // Tested here as well, because callers may come with pictures of their own and sizes already
    // in the document must not be overwritten.
    if (vehicle.imageWH || vehicle.children.empty()) return;
    const auto sizeOf = [](const std::optional<PixelSize>& pixels) -> std::optional<Vec2> {
        if (!pixels) return std::nullopt;
        constexpr double margin = VehiclePictures::pngStrokeWidth;
        // The margin goes off once per side length. If it were 4, a picture of 104 by 54 would
        // give 100 by 50.
        return Vec2{pixels->width - margin, pixels->height - margin};
    };
    const auto thumb = sizeOf(pictures.thumb), body = sizeOf(pictures.body);
    // It takes both pictures, and a pair that `ImageSizes::of` accepts; one size alone is not
    // used.
    if (const auto sizes = thumb && body ? SavedVehicle::ImageSizes::of(*thumb, *body) : std::nullopt)
        takeMeasuredImageSizes(vehicle, *sizes, path);
}

DataLoader::DataLoader(Group& parent, const SavedVehicle& document, LoadType type)
    : type_(type),
      version_(document.gridVersion),
      editTimes_(document.editTimes),
      courseName_(document.fromTpl),
      sound_(document.sound),
      view_(parent.add<PieceGroup>()) {
    // Version 1.0 records get today's names before anything else, as both the conversion and the
    // piece factories work from these records.
    const std::vector<PieceRecord> records =
        version_ == "1.0" ? compatibleWithOlderVersion(document.children) : document.children;
    const GridConversion conversion(document, records);
    for (const PieceRecord& record : records) {
        try {
            addPiece(*this, record, conversion);
        } catch (const Error& error) {
            // A piece that cannot be made costs the vehicle that piece and not the rest.
            logger().debug(fmt::format("left out the piece {}: {}", record.name, error.what()));
        }
    }

    PieceGroup& view = *view_;
    // Sorting and pinning look at the pieces as a set, so they wait until the last one is in.
    sortIntoClasses(view);
    updatePins(view);
    if (const auto bounds = view.localBounds(); bounds && type == LoadType::Edit) {
        // Whole grid widths keep the blocks on cells. The shift is kept in `offsetX`, so that
        // later code can tell that the pieces were moved.
        view.offsetX = shiftOntoScreen(*bounds, conversion.newGrid().gridW());
        for (DisplayObject& child : view.children()) child.translate({view.offsetX, 0});
    }
    for (Piece* piece : piecesOf(view)) {
        // The stored id names a cell of the document's grid. It is worked out again from the final
        // position, which is why this follows the shift; pieces without an id stay without one.
        if (piece->gridId) piece->gridId = blockCellId(conversion.newGrid(), piece->position());
    }
    view.offsetI = conversion.indexShift().row;
    view.offsetJ = conversion.indexShift().column;
    view.editTimes = editTimes_;
    view.courseName = courseName_;
}

std::vector<PieceRecord> DataLoader::compatibleWithOlderVersion(const std::vector<PieceRecord>& children) {
    std::vector<PieceRecord> records = compatibleWithOlderVersion2(children);
    // The type is looked up by the new name, so the renaming has to come first.
    for (PieceRecord& record : records) record.blockType = getBlockType(record.name);
    return records;
}

std::vector<PieceRecord> DataLoader::compatibleWithOlderVersion2(const std::vector<PieceRecord>& children) {
    std::vector<PieceRecord> records;
    for (const PieceRecord& record : children) {
        // The whole record is copied and then renamed, so its other fields and the order of the
        // pieces survive.
        if (const auto name = getRealName(record.name)) records.emplace_back(record).name = *name;
    }
    return records;
}

bool DataLoader::checkComplete(const std::string& path, Directory baseDir) {
    // A document without pieces, such as one that could not be read, counts as complete.
    return std::ranges::all_of(readSavedVehicle(path, baseDir).children, [](const PieceRecord& piece) {
        return images().getImageInfo(catalogue().getBlockPath2(piece.name).path).has_value();
    });
}

Piece& DataLoader::createBlock(Group& parent, const std::string& name, Vec2 unit) const {
    // Save and Temp get thumbnails. Of the rest, Edit is textured and Course goes without the
    // polygon, while Plain has neither option set.
    if (type_ == LoadType::Save || type_ == LoadType::Temp) {
        return createMeshBlockThumb(parent, name, unit, {.withOutPolygon = true});
    }
    return createMeshBlock(parent, name, unit,
                           {.useTexture = type_ == LoadType::Edit, .withOutPolygon = type_ == LoadType::Course});
}

Piece& DataLoader::createWheelOrPaster(Group& parent, const std::string& name, BlockType kind) const {
    const bool isTemplate = type_ == LoadType::Course || type_ == LoadType::Plain;
    // Three families: Edit gets full views, Course and Plain get template pieces, and Save and
    // Temp get thumbnails.
    Piece& piece = type_ == LoadType::Edit ? createPieceView(parent, name)
                   : isTemplate            ? createTemplatePiece(parent, name)
                                           : createThumbnailPiece(parent, name, kind);
    if (type_ == LoadType::Edit) piece.setOutlineVisible(false);
    piece.initScaleValue = catalogue().baseScale(name);
    // A template piece counts as newest if the document has the current grid version; in the other
    // load types the version plays no part.
    piece.isNewest = !isTemplate || version_ == CURRENT_GRID_VERSION;
    return piece;
}

Piece& DataLoader::createThumbnailPiece(Group& parent, const std::string& name, BlockType kind) const {
    if (kind == BlockType::Wheel) return parent.add<PicturePiece>(name, PicturePiece::Source::Thumb);
    return createPieceView(parent, name, {.noOutline = true, .withOutPolygon = true, .useThumb = true, .type = type_});
}

Piece& DataLoader::createTemplatePiece(Group& parent, const std::string& name) const {
    const bool isCourse = type_ == LoadType::Course;
    // The order decides: scalable stickers come before controllers and pinned ones. What is left
    // becomes a flat picture, and so does a pinned sticker in Plain unless it is a controller.
    if (catalogue().isSpecialScalablePaster(name)) return createPieceView(parent, name, {.noOutline = true});
    if (pasterIsController(name) || (isCourse && catalogue().isPinnedPaster(name))) {
        return createPieceView(parent, name, {.noOutline = isCourse, .type = type_});
    }
    Piece& piece =
        parent.add<PicturePiece>(name, isCourse ? PicturePiece::Source::FullFlattened : PicturePiece::Source::Full);
    piece.setScale(catalogue().baseScale(name));
    return piece;
}

PieceGroup& loadVehicle(Group& parent, const SavedVehicle& document, LoadType type) {
    // The loader is a temporary, but the group belongs to `parent`, so the reference outlives it.
    return DataLoader(parent, document, type).getView();
}

PieceGroup& loadSimpleCar(Group& parent, const SavedVehicle& document, LoadType type) {
    return loadVehicle(parent, document, type);
}

PieceGroup& loadSimpleCarBody(Group& parent, const SavedVehicle& document, LoadType type) {
    PieceGroup& view = loadSimpleCar(parent, document, type);
    removeMovingPieces(view);
    hideLivePieces(view);
    return view;
}

void removeMovingPieces(Group& pieces) {
    // Chosen first, since removing a machine releases its stickers.
    std::vector<Piece*> moving = piecesOf(pieces);
    // Drops the ordinary pieces from the selection, so what remains in it are the wheels, the
    // machines and the pinned stickers to remove.
    std::erase_if(moving, [](const Piece* piece) {
        return !piece->isWheel() && !pasterIsMachine(piece->name()) && !piece->isPinned();
    });
    for (Piece* piece : moving) piece->removeSelf();
}

void hideLivePieces(Group& pieces) {
    // Hidden pieces remain children of the group, so code that walks or counts the children still
    // meets them.
    for (DisplayObject* attachment : attachmentTable().findOutEquips(pieces)) attachment->setVisible(false);
    for (DisplayObject& child : pieces.children()) {
        if (child.as<BaffleLayer>() || isCover(child.name())) child.setVisible(false);
    }
}

}  // namespace dz
