#include "vehicle/train_record.h"

#include "bricks/storage/document_notes.h"
#include "bricks/storage/saved_vehicle.h"
#include "bricks/storage/stored_geometry.h"
#include "foundation/json/json.h"
#include "foundation/storage/path_safety.h"

namespace dz {
namespace {

constexpr int VERSION = 1;
/// From the editor's units to a train's.
constexpr double SINGLE_VEHICLE_SCALE = 0.35;
constexpr Rect DEFAULT_BOUNDS{100, 100, 356, 356};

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

TrainRecord::Item parseItem(const Json& json) {
    return {.name = json["name"].text(),
            .local = parsePose(json["transform"], LOCAL_KEYS),
            .world = parsePose(json["transform"], WORLD_KEYS),
            .bounds = readBounds(json["bounds"]).value_or(Rect{})};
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
    for (const Json& json : data["layout"]["chains"].items()) record.chains.push_back(parseItem(json));
    if (record.carriages.empty()) return std::nullopt;
    return record;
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
