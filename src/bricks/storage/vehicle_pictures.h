#pragma once

#include "bricks/storage/saved_vehicle.h"
#include "bricks/views/piece.h"
#include "engine/platform/directories.h"
#include "engine/render/bitmap.h"

namespace dz {

/// Takes a copy of a vehicle apart step by step, for its two pictures and its bounds. A save owns it; the copy is
/// hidden from the screen at once and removed with it.
class VehiclePictures {
public:
    /// The clear margin of a picture, both sides together, in pixels.
    static constexpr double pngStrokeWidth = 40;
    static constexpr double THUMB_PIXELS_PER_UNIT = 0.35;

    /// How the body picture is drawn.
    struct BodyStyle {
        double pixelsPerUnit;
        bool showsStickers;
    };
    /// That of a vehicle in the gallery.
    static constexpr BodyStyle GALLERY_BODY{.pixelsPerUnit = 0.25, .showsStickers = false};
    /// That of a temporary vehicle of grid version 5.2.
    static constexpr BodyStyle REMOTE_BODY{.pixelsPerUnit = 0.4, .showsStickers = true};

    explicit VehiclePictures(PieceGroup& copy);
    VehiclePictures(const VehiclePictures&) = delete;
    ~VehiclePictures();

    /// Whether the pictures of this vehicle fit a texture on every device.
    static bool fits(const Group& vehicle);

    /// Of what is left of the vehicle, in its own coordinates.
    Rect bounds() const;
    /// The pixels that this takes in a picture, without the margin.
    Vec2 getSavedWH(double pixelsPerUnit) const;
    /// Writes a PNG into the documents directory, and answers its size. On failure a file of that name stays as it was.
    [[nodiscard]] std::optional<PixelSize> write(const std::string& path, double pixelsPerUnit) const;

    /// Removes what moves, and hides what the driving vehicle draws by itself.
    void reduceToBody(BodyStyle style);
    /// Removes the stickers too, and answers the bounds of the blocks if they have any.
    std::optional<Rect> reduceToBlocks();

private:
    Handle<Group> studio_;
    Handle<PieceGroup> copy_;
};

/// The size of a picture in its file, when it loads as the engine loads a texture: whole, with every checksum right.
/// Told without decoding the picture or loading it. Nothing when it is missing or damaged, or is no file of the folder
/// that holds it, such as a pipe or a link to a picture elsewhere.
std::optional<PixelSize> measurePicture(const std::string& path, Directory directory = Directory::Documents);

/// The sizes of a vehicle's two pictures in its folder, as `measurePicture` tells them, or as they were drawn.
struct PictureSizes {
    std::optional<PixelSize> thumb, body;
};
PictureSizes measurePictures(const std::string& folder, Directory directory = Directory::Documents);

}  // namespace dz
