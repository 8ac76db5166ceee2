#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bricks/storage/saved_vehicle.h"
#include "foundation/json/json.h"

// What start-up checks and mends of a vehicle or a train before the gallery lists it.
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
};
FolderDocument readFolderDocument(const std::string& folder);

/// Draws what the folder of a vehicle or of a train's carriage lacks of its pictures, as a save draws them, from the
/// document: the one given, or else the folder's, which is read only when a picture is lacking. A folder that stands in
/// a picture's place is first moved aside under a free name, and kept. The log names each.
void drawMissingPictures(const std::string& folder, std::string_view name, const SavedVehicle* document);

/// Draws again what the carriages of a train lack of their pictures, as a vehicle's, and answers whether the train
/// `canBeBuilt` then. Only then draws the train's own picture, from its carriages' thumbnails, when that is missing or
/// does not load, as `drawMissingPictures` does.
bool mendTrain(const std::string& name, const StoredTrain& train);

/// Whether the vehicle in "data/<name>/", or the train there whose document `train` read, can be built and driven as
/// its gallery card opens it, which the gallery asks of each before it lists it. A vehicle's document must read, with
/// a piece that builds; one of an old grid version must be one that the card can rewrite in today's form, and any
/// other one must have the sizes of its pictures and a body picture that loads. A train must be one that its reader
/// accepts, with each carriage such a vehicle. What keeps one from that is told in the log, naming the file and the
/// key. It only reads: start-up draws the pictures that can be drawn again first.
bool canBeBuilt(std::string_view name, const StoredTrain* train);

}  // namespace dz
