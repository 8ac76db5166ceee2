#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bricks/tables/car_sound_info.h"
#include "engine/core/rect.h"

namespace dz {

class Json;
struct SavedVehicle;

/// The document of an assembled train: where its carriages and chains stand, and how it sounds. A single vehicle is
/// shown as a train of one carriage.
struct TrainRecord {
    struct Pose {
        Vec2 position;
        Vec2 scale{1, 1};
        double rotation = 0;
    };
    /// What carriages and chains have in common. Only `name` and `local` are needed to show one.
    struct Item {
        /// A carriage's sub-folder, empty for the folder itself; a chain's picture file.
        std::string name;
        Pose local;
        Pose world;
        Rect bounds;
    };
    struct CarriageEntry : Item {
        /// The folder that holds the sub-folder, when that is not the train's own.
        std::optional<std::string> dataDir;
        bool isFromDocument = true;
        /// It lies inside another saved train, the one named by `dir`.
        bool isFromData = false;
        std::string dir;
    };

    static TrainRecord ofSingleVehicle(const SavedVehicle& vehicle);

    Rect bounds;
    std::vector<CarriageEntry> carriages;  ///< The head first.
    std::vector<Item> chains;
    VehicleSound sound;
    Vec2 devicePixels;
};

/// Reads a train's document or a single vehicle's. Nothing when it is neither, names a path outside its directory or a
/// chain that the train page does not couple with, or places or sizes a carriage so that it cannot make sound bodies.
/// Given the document's file, it says in the log which carriage's key refused the train, naming the file.
std::optional<TrainRecord> parseTrainRecord(const Json& document, std::string_view fileName = {});
/// The path of a folder with its closing "/", which an empty path, the documents' own folder, goes without.
std::string asFolder(std::string_view path);
/// The folder of a carriage's files, with a closing "/", in a train kept in that folder (with or without its "/").
std::string carriageFolder(const TrainRecord::CarriageEntry& carriage, std::string_view trainFolder);
/// Whether the document is written as a train's, with a layout of carriages, whatever their values: one that
/// `parseTrainRecord` refuses may still be the child's.
bool isWrittenAsTrain(const Json& document);
Json toJson(const TrainRecord& record);

}  // namespace dz
