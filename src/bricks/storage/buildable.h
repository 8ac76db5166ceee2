#pragma once

#include <string>
#include <string_view>

// What start-up checks and mends of a vehicle or a train before the gallery lists it.
namespace dz {

struct SavedVehicle;
struct StoredTrain;

/// Draws what the folder of a vehicle or of a train's carriage lacks of its pictures, as a save draws them, from the
/// document: the one given, or else the folder's, which is read only when a picture is lacking. A folder that stands in
/// a picture's place is first moved aside under a free name, and kept. The log names each. Answers whether the body
/// picture, which a carriage is built from, loads now.
bool drawMissingPictures(const std::string& folder, std::string_view name, const SavedVehicle* document);

/// Whether a carriage has what a train's carriage is built from: a document with pieces and the sizes of its pictures,
/// and a body picture that loads, as its check has told. What it lacks is told in the log, naming the file.
bool isBuildableCarriage(const std::string& folder, bool isBodyLoading);

/// Draws again what the carriages of a train lack of their pictures, as a vehicle's, and answers whether the train can
/// be built. What keeps it from that is told in the log, naming the file. Then draws the train's own picture again,
/// from its carriages' thumbnails, when that is missing or does not load.
bool mendTrain(const std::string& name, const StoredTrain& train);

}  // namespace dz
