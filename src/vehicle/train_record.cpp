#include "vehicle/train_record.h"

#include "bricks/storage/document_notes.h"
#include "bricks/storage/saved_vehicle.h"
#include "bricks/storage/stored_geometry.h"
#include "bricks/tables/car_sound_info.h"
#include "foundation/json/json.h"
#include "foundation/storage/path_safety.h"

namespace dz {
namespace {

constexpr int VERSION = 1;
/// From the editor's units to a train's.
constexpr double SINGLE_VEHICLE_SCALE = 0.35;
constexpr Rect DEFAULT_BOUNDS{100, 100, 356, 356};
/// The least size of a carriage on either side, far below what the train page writes: it shrinks its carriages from 0.8
/// to fit its row, to 0.66 for four whose thumbnails are each as wide as the screen's design, 956 pixels, and to 0.32
/// for thumbnails twice as wide. Near no size, a carriage's bodies are given numbers that are not finite.
constexpr double MIN_CARRIAGE_SCALE = 0.01;

struct PoseKeys {
    const char *x, *y, *xScale, *yScale, *rotation;
};
constexpr PoseKeys LOCAL_KEYS{"x", "y", "xScale", "yScale", "rotation"};
constexpr PoseKeys WORLD_KEYS{"worldX", "worldY", "worldScaleX", "worldScaleY", "worldRotation"};

TrainRecord::Pose parsePose(const Json& json, const PoseKeys& keys) {
    return {.position = readPosition(json[keys.x], json[keys.y]).value_or(Vec2{}),
            .scale = readScale(json[keys.xScale], json[keys.yScale]).value_or(Vec2{1, 1}),
            .rotation = json[keys.rotation].number()};
}

void writePose(Json& json, const TrainRecord::Pose& pose, const PoseKeys& keys) {
    json.set(keys.x, pose.position.x);
    json.set(keys.y, pose.position.y);
    json.set(keys.xScale, pose.scale.x);
    json.set(keys.yScale, pose.scale.y);
    json.set(keys.rotation, pose.rotation);
}

/// Whether a carriage's place and size, which its bodies take, are sound: a place written as a number within a vehicle
/// file's reach, and a side of a scale, where it is written, at least the least (a negative side is mirrored). Names
/// what is not.
bool isSoundCarriage(const Json& transform, std::string_view key, const DocumentNotes& note) {
    const auto refuse = [&](const char* member, std::string_view problem) {
        note(fmt::format("{}.transform.{}", key, member), fmt::format("{}, so the train is refused", problem));
        return false;
    };
    // Every train the app keeps places each carriage: one read at the train's origin would stand on the others.
    for (const char* member : {LOCAL_KEYS.x, LOCAL_KEYS.y}) {
        if (!readCoordinate(transform[member])) return refuse(member, "no place that a carriage can have");
    }
    for (const char* member : {LOCAL_KEYS.xScale, LOCAL_KEYS.yScale}) {
        if (!transform.has(member)) continue;
        const std::optional<double> side = readScaleSide(transform[member]);
        if (!side) return refuse(member, "no scale that a carriage can have");
        if (std::abs(*side) < MIN_CARRIAGE_SCALE) {
            return refuse(member, fmt::format("a side smaller than {}, which no carriage is", MIN_CARRIAGE_SCALE));
        }
    }
    return true;
}

TrainRecord::Item parseItem(const Json& json) {
    return {.name = json["name"].text(),
            .local = parsePose(json["transform"], LOCAL_KEYS),
            .world = parsePose(json["transform"], WORLD_KEYS),
            .bounds = readBounds(json["bounds"]).value_or(Rect{})};
}

/// Whether a chain's picture is one that the train page couples with, the only ones that are packaged: any other name
/// would be looked for among the packaged pictures, and one such as "../../x" outside the chains' folder.
bool isShippedChain(std::string_view name) {
    return std::ranges::any_of(carSoundInfo(), [&](const EngineSoundChoice& choice) { return choice.chain == name; });
}

Json itemJson(const TrainRecord::Item& item) {
    Json json = Json::object({{"name", item.name}, {"bounds", toJson(item.bounds)}});
    writePose(json.edit("transform"), item.local, LOCAL_KEYS);
    writePose(json.edit("transform"), item.world, WORLD_KEYS);
    return json;
}

Json carriageJson(const TrainRecord::CarriageEntry& carriage) {
    Json json = itemJson(carriage);
    json.set("isFromDocument", carriage.isFromDocument);
    if (carriage.dataDir) json.set("dataDir", *carriage.dataDir);
    if (carriage.isFromData) {
        json.set("isFromData", true);
        json.set("dir", carriage.dir);
    }
    return json;
}

}  // namespace

TrainRecord TrainRecord::ofSingleVehicle(const SavedVehicle& vehicle) {
    TrainRecord record;
    record.bounds = vehicle.bounds ? Rect::at(vehicle.bounds->topLeft() * SINGLE_VEHICLE_SCALE,
                                              vehicle.bounds->size() * SINGLE_VEHICLE_SCALE)
                                   : DEFAULT_BOUNDS;
    record.carriages.emplace_back().bounds = record.bounds;
    record.sound = vehicle.sound.value_or(VehicleSound{});
    return record;
}

std::optional<TrainRecord> parseTrainRecord(const Json& document, std::string_view fileName) {
    // Its carriage reads the vehicle's document again, and tells what that leaves out.
    if (document["_mark"].isSet()) return TrainRecord::ofSingleVehicle(parseSavedVehicle(document));

    const DocumentNotes note(fileName);
    const Json& data = document["data"];
    TrainRecord record;
    record.bounds = readBounds(data["bounds"]).value_or(Rect{});
    record.sound = parseVehicleSound(data["sound"]).value_or(VehicleSound{});
    record.devicePixels = {data["device"]["pixelWidth"].number(), data["device"]["pixelHeight"].number()};
    const Json& carriages = data["layout"]["carriages"];
    for (size_t index = 0; index < carriages.items().size(); ++index) {
        const Json& json = carriages[index];
        const std::string key = fmt::format("data.layout.carriages[{}]", index);
        if (!isSoundCarriage(json["transform"], key, note)) return std::nullopt;
        record.carriages.push_back({parseItem(json), json["dataDir"].asText(), json["isFromDocument"].boolean(),
                                    json["isFromData"].boolean(), json["dir"].text()});
        const TrainRecord::CarriageEntry& carriage = record.carriages.back();
        // Documents also come from other devices.
        for (const auto& [member, path] :
             {std::pair{".name", carriage.name}, {".dataDir", carriage.dataDir.value_or("")}}) {
            if (staysInFolder(path)) continue;
            note(key + member, "a path that leaves the train's folder, so the train is refused");
            return std::nullopt;
        }
    }
    const Json& chains = data["layout"]["chains"];
    for (size_t index = 0; index < chains.items().size(); ++index) {
        record.chains.push_back(parseItem(chains[index]));
        if (isShippedChain(record.chains.back().name)) continue;
        note(fmt::format("data.layout.chains[{}].name", index),
             "no chain that the train page couples with, so the train is refused");
        return std::nullopt;
    }
    if (record.carriages.empty()) {
        note("data.layout.carriages", "no carriages, so the train is refused");
        return std::nullopt;
    }
    return record;
}

std::string asFolder(std::string_view path) {
    return path.empty() || path.ends_with('/') ? std::string(path) : fmt::format("{}/", path);
}

std::string carriageFolder(const TrainRecord::CarriageEntry& carriage, std::string_view trainFolder) {
    return asFolder(carriage.dataDir.value_or(std::string(trainFolder))) + asFolder(carriage.name);
}

bool isWrittenAsTrain(const Json& document) {
    return document["data"]["layout"].isObject();
}

Json toJson(const TrainRecord& record) {
    Json carriages = Json::array(), chains = Json::array();
    for (const auto& carriage : record.carriages) carriages.push(carriageJson(carriage));
    for (const auto& chain : record.chains) chains.push(itemJson(chain));
    Json data = Json::object({
        {"bounds", toJson(record.bounds)},
        {"layout", Json::object({{"carriages", std::move(carriages)}, {"chains", std::move(chains)}})},
        {"sound", toJson(record.sound)},
        {"device", Json::object({{"pixelWidth", record.devicePixels.x}, {"pixelHeight", record.devicePixels.y}})},
    });
    return Json::object({{"version", VERSION}, {"data", std::move(data)}});
}

}  // namespace dz
