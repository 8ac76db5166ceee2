#pragma once

#include "bricks/storage/saved_vehicle.h"
#include "bricks/storage/vehicle_pictures.h"
#include "bricks/views/outlined_piece.h"
#include "engine/platform/directories.h"

namespace dz {

/// The document at a path. A file that is missing or unreadable gives a damaged one without pieces. Where the document
/// holds no sizes that its pictures can have, they are measured from the pictures beside it, thumb.png and body.png,
/// as the engine loads them; when those cannot tell them either the document has none.
SavedVehicle readSavedVehicle(const std::string& path, Directory baseDir = Directory::Documents);
/// Gives a document with pieces that holds no sizes that its pictures can have those of its pictures as measured (or
/// drawn), each less the picture's margin, and says so in the log: what `readSavedVehicle` does with the pictures
/// beside the document at `path`, held to the document's boxes (`takeMeasuredImageSizes`). When the pictures cannot
/// tell them either the document has none.
void takeImageSizesFrom(SavedVehicle& vehicle, std::string_view path, const PictureSizes& pictures);

/// Rebuilds a saved vehicle of any grid version on this device's grid. Blocks keep their cells, the other pieces their
/// places relative to the first block, and what cannot be built is left out. A plain value: the view is its parent's.
class DataLoader {
public:
    /// Adds the vehicle to `parent`.
    DataLoader(Group& parent, const SavedVehicle& document, LoadType type = LoadType::Edit);

    /// Throws once the view has been removed.
    PieceGroup& getView() const { return *view_; }
    LoadType type() const { return type_; }
    const std::string& version() const { return version_; }
    int editTimes() const { return editTimes_; }
    const std::optional<std::string>& courseName() const { return courseName_; }
    const std::optional<VehicleSound>& sound() const { return sound_; }

    /// Gives the pieces of a version 1.0 vehicle today's names and types, and drops those that have none.
    static std::vector<PieceRecord> compatibleWithOlderVersion(const std::vector<PieceRecord>& children);
    /// The same, leaving the types as they were stored.
    static std::vector<PieceRecord> compatibleWithOlderVersion2(const std::vector<PieceRecord>& children);
    /// False when a piece of the document has no picture.
    static bool checkComplete(const std::string& path, Directory baseDir = Directory::Documents);

    /// The view that this load type gives a piece. Throws when it cannot be made.
    Piece& createWheelOrPaster(Group& parent, const std::string& name, BlockType kind) const;
    Piece& createBlock(Group& parent, const std::string& name, Vec2 unit) const;

private:
    Piece& createThumbnailPiece(Group& parent, const std::string& name, BlockType kind) const;
    Piece& createTemplatePiece(Group& parent, const std::string& name) const;

    LoadType type_;
    std::string version_;
    int editTimes_;
    std::optional<std::string> courseName_;
    std::optional<VehicleSound> sound_;
    Handle<PieceGroup> view_;
};

/// Adds a saved vehicle to `parent`.
PieceGroup& loadVehicle(Group& parent, const SavedVehicle& document, LoadType type = LoadType::Edit);
/// The same in light thumbnails.
PieceGroup& loadSimpleCar(Group& parent, const SavedVehicle& document, LoadType type = LoadType::Save);
/// The body alone: without wheels, machine and pinned stickers, and with the attachments and baffles hidden.
PieceGroup& loadSimpleCarBody(Group& parent, const SavedVehicle& document, LoadType type = LoadType::Save);

/// Removes the wheels, the machines and the stickers pinned to them.
void removeMovingPieces(Group& pieces);
/// Hides what the driving vehicle draws by itself: attachments, covers and the layers of baffles.
void hideLivePieces(Group& pieces);

}  // namespace dz
