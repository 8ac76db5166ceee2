#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bricks/catalogue/brick_name.h"
#include "bricks/tables/car_sound_info.h"
#include "engine/core/rect.h"

namespace dz {

class Json;

/// Grid versions are compared as text: a document is old when its version sorts before this one.
inline constexpr std::string_view CURRENT_GRID_VERSION = "5.4";

/// One piece of a saved vehicle. Only the name, type, cell, position and scale are needed to rebuild it.
struct PieceRecord {
    std::string name;
    BlockType blockType = BlockType::Block;
    Vec2 position;  ///< A block's bottom-left corner, any other piece's origin.
    Vec2 scale{1, 1};
    /// A block's bottom-left cell: "row,column", or a cell number in versions 1.0 and 2.0.
    std::optional<std::string> gridId;
    double rotation = 0;
    Vec2 anchor{0.5, 0.5};
    Vec2 wh;
    Vec2 contentWH;
};

/// The triangles of a vehicle's body, around the centre of its body pieces.
struct BodyShapes {
    std::vector<Vec2> vertices;
    std::vector<int> indices;  ///< Three a triangle, from 0 (the file counts from 1).
};

/// The content of a vehicle's data.json, of any grid version.
struct SavedVehicle {
    /// Pixel sizes of the vehicle inside thumb.png and body.png, without their margins.
    struct ImageSizes {
        Vec2 thumb, body;

        /// In whole pixels, as they are written, and only when both are sizes that a picture can have: a side from one
        /// pixel (less than half a pixel is none) to the largest that the engine loads.
        static std::optional<ImageSizes> of(Vec2 thumb, Vec2 body);
    };

    std::vector<PieceRecord> children;  ///< Back to front.
    std::string gridVersion{CURRENT_GRID_VERSION};
    bool hasMark = true;  ///< Without its mark a document is of version 1.0, or describes an assembled train.
    std::optional<double> gridScale;
    Vec2 gridOrigin;
    std::optional<Rect> bounds;       ///< Of all pieces.
    std::optional<Rect> bodyBounds;   ///< Without wheels, machines and pinned stickers.
    std::optional<Rect> blockBounds;  ///< Of the blocks alone.
    std::optional<ImageSizes> imageWH;
    std::optional<BodyShapes> bodyShapes;
    Vec2 devicePixels;
    std::optional<std::string> fromTpl;  ///< The course it was built from, or "dw_" and the id of a download.
    int editTimes = 0;
    std::optional<VehicleSound> sound;

    /// Reading had to leave out something that the pieces need: the list, a record, or the grid.
    bool isDamaged = false;
};

/// The box that a vehicle's pieces are built in: the stored one, or where none is read, the one that their records
/// take, each piece at its picture's size (2 x 2 without one) and its scale; nothing for no pieces.
Rect boxOfPieces(const std::optional<Rect>& stored, const std::vector<PieceRecord>& pieces);

/// Gives a document that holds no sizes of its pictures these, as measured from the pictures, held to its boxes as
/// `parseSavedVehicle` holds written ones: a stored box that is not to their scale is measured from the pieces, and the
/// body's outline is held to the box that the vehicle is then built by. Says in the log what it measured and changed,
/// naming the file and the key.
void takeMeasuredImageSizes(SavedVehicle& vehicle, const SavedVehicle::ImageSizes& measured,
                            std::string_view fileName = {});

/// The grid version that a document's `_mark` stands for.
std::string getGridVersion(const Json& mark);

/// Takes whatever is usable, from any value at all. A piece's scale smaller than a piece can be is read as the least,
/// a box of no size as none, and the sizes of the pictures in whole pixels and only when they are sizes that pictures
/// can have, so that whatever is read makes a sound body. Given the document's file, it says in the log what it left
/// out or changed, naming the file and the key.
SavedVehicle parseSavedVehicle(const Json& json, std::string_view fileName = {});
Json toJson(const SavedVehicle& vehicle);

std::optional<VehicleSound> parseVehicleSound(const Json& json);
Json toJson(const VehicleSound& sound);

/// "data/<name>/", the folder of a vehicle in the documents directory.
std::string vehicleFolder(std::string_view name);

}  // namespace dz
