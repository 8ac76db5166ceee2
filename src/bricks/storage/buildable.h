#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bricks/storage/saved_vehicle.h"
#include "bricks/storage/vehicle_pictures.h"
#include "foundation/json/json.h"

// What start-up checks and mends of a vehicle or a train before the gallery lists it. At start-up each file of a listed
// or taken-back vehicle or train is opened once: its document is read by the survey of the folders, its pictures are
// measured as they are looked at to be drawn again, and the check takes both from there.
namespace dz {

struct StoredTrain;

/// The document of a vehicle's or a carriage's folder, its data.json, as read once for all that start-up asks of it.
struct FolderDocument {
    /// Something stands where the document is kept, whatever it holds.
    bool isPresent = false;
    /// The document, when it decodes as a table.
    std::optional<Json> json;
    /// What it reads as a vehicle's: without pieces when it is no table.
    SavedVehicle vehicle;

    /// The vehicle, when it has a piece that builds, which its pictures can be drawn from.
    const SavedVehicle* withPieces() const { return vehicle.children.empty() ? nullptr : &vehicle; }
};
FolderDocument readFolderDocument(const std::string& folder);

/// Draws what the folder of a vehicle or of a train's carriage lacks of its pictures, as a save draws them, from its
/// document as read (`document`: none when it reads as no vehicle with pieces, and the pictures are lost). A folder
/// that stands in a picture's place is first moved aside under a free name, and kept. The log names each. Answers the
/// sizes of the folder's pictures as they stand then, as measured or as drawn.
PictureSizes drawMissingPictures(const std::string& folder, std::string_view name, const SavedVehicle* document);

/// Draws again what the vehicle in "data/<name>/" lacks of its pictures, from its document as read already
/// (`document`: none when it reads as no vehicle with pieces), and answers whether it `canBeBuilt` then, from that
/// document and the sizes that the drawing measured or drew: none of its files is opened a second time.
bool mendVehicle(std::string_view name, const SavedVehicle* document);
/// The same, reading its document first.
bool mendVehicle(std::string_view name);

/// Draws again what the carriages of a train lack of their pictures, as a vehicle's, and answers whether the train
/// `canBeBuilt` then, each carriage's files opened once for both. Only then draws the train's own picture, from its
/// carriages' thumbnails, when that is missing or does not load, as `drawMissingPictures` does.
bool mendTrain(const std::string& name, const StoredTrain& train);

/// Whether the vehicle in "data/<name>/", or the train there whose document `train` read, can be built and driven as
/// its gallery card opens it, which the gallery asks of each before it lists it. A vehicle's document must read, with
/// a piece that builds; one of an old grid version must be one that the card can rewrite in today's form, and any
/// other one must have the sizes of its pictures and a body picture that loads. A train must be one that its reader
/// accepts, with each carriage such a vehicle. What keeps one from that is told in the log, naming the file and the
/// key. It only reads, the document and the pictures that it asks of: start-up draws the pictures that can be drawn
/// again first, and asks the same check of what it read then (`mendVehicle`, `mendTrain`).
bool canBeBuilt(std::string_view name, const StoredTrain* train);
/// The same of a vehicle whose document the caller has read (`document`: none when it reads as no vehicle with pieces),
/// so that only the pictures that the check asks of are measured.
bool canBeBuiltAsRead(std::string_view name, const SavedVehicle* document);

}  // namespace dz
