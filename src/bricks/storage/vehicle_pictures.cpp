/*
 * Draws and measures a vehicle's pictures from a copy that it strips in steps, and measures
 * pictures already on disk. The constructor puts the copy into a hidden group on the stage;
 * `write` captures whatever is left of it, and `bounds` and `getSavedWH` measure that remainder.
 * The reductions are not undone, so whatever needs the whole vehicle must be taken before
 * `reduceToBody`.
 */
#include "bricks/storage/vehicle_pictures.h"

#include "bricks/catalogue/config.h"
#include "bricks/storage/data_loader.h"
#include "engine/render/renderer.h"
#include "foundation/math/numbers.h"
#include "foundation/storage/file_util.h"

namespace dz {
namespace {

/// The largest texture that every supported GPU can hold.
constexpr double MAX_PICTURE_SIDE = 4096;

}  // namespace

std::optional<PixelSize> measurePicture(const std::string& path, Directory directory) {
    if (!file_util::isFileOfItsFolder(path, directory)) return std::nullopt;
    const std::optional<std::string> bytes = file_util::read(path, directory);
    return bytes ? Bitmap::measure(*bytes) : std::nullopt;
}

PictureSizes measurePictures(const std::string& folder, Directory directory) {
    return {.thumb = measurePicture(folder + "thumb.png", directory),
            .body = measurePicture(folder + "body.png", directory)};
}

VehiclePictures::VehiclePictures(PieceGroup& copy) : studio_(stage().add<Group>()), copy_(copy) {
    // A capture ignores that an ancestor is hidden.
    studio_->setVisible(false);
    studio_->insert(copy);
    copy.setPosition({});
}

VehiclePictures::~VehiclePictures() {
    if (studio_) studio_->removeSelf();
}

bool VehiclePictures::fits(const Group& vehicle) {
    // Judged at the thumb's resolution with the margin included: the longer side may be up to
    // (4096 - 40) / 0.35, about 11588 units.
    return std::max(vehicle.width(), vehicle.height()) * THUMB_PIXELS_PER_UNIT + pngStrokeWidth <= MAX_PICTURE_SIDE;
}

Rect VehiclePictures::bounds() const {
    return copy_->localBounds().value_or(Rect{});
}

Vec2 VehiclePictures::getSavedWH(double pixelsPerUnit) const {
    const Vec2 size = bounds().size() * pixelsPerUnit;
    return {roundHalfUp(size.x), roundHalfUp(size.y)};
}

std::optional<PixelSize> VehiclePictures::write(const std::string& path, double pixelsPerUnit) const {
    if (!fits(*copy_)) return std::nullopt;
    const Vec2 pixels = getSavedWH(pixelsPerUnit) + Vec2{pngStrokeWidth, pngStrokeWidth};
    // The margin is turned back into units around the centre: 1000 units at 0.25 make 250 + 40 =
    // 290 pixels, so 1160 units are captured.
    const Rect area = copy_->contentTransform().apply(Rect::around(bounds().center(), pixels / pixelsPerUnit));
    // The transform may have scaled the area, so the resolution is worked out anew: at half size,
    // 580 units need 0.5 to give the same 290 pixels.
    const std::optional<Bitmap> picture =
        renderer().capture(*copy_, {.area = area, .pixelsPerUnit = pixels.x / area.width()});
    if (!picture || !picture->savePng(file_util::pathForFile(path))) return std::nullopt;
    return picture->size();
}

void VehiclePictures::reduceToBody(BodyStyle style) {
    removeMovingPieces(*copy_);
    hideLivePieces(*copy_);
    if (style.showsStickers) return;
    for (Piece* piece : piecesOf(*copy_)) {
        if (piece->isPaster() && !catalogue().pasterIsDecoline(piece->name())) piece->setVisible(false);
    }
}

std::optional<Rect> VehiclePictures::reduceToBlocks() {
    // Takes out stickers only, so what moves must already be gone through `reduceToBody`.
    for (Piece* piece : piecesOf(*copy_)) {
        if (piece->isPaster()) piece->removeSelf();
    }
    const Rect blocks = bounds();
    return blocks.width() > 0 && blocks.height() > 0 ? std::optional(blocks) : std::nullopt;
}

}  // namespace dz
