#include "bricks/storage/saved_vehicle.h"

#include "bricks/catalogue/config.h"
#include "bricks/storage/document_notes.h"
#include "bricks/storage/stored_geometry.h"
#include "bricks/storage/vehicle_pictures.h"
#include "bricks/views/piece_factory.h"
#include "engine/render/bitmap.h"
#include "foundation/json/json.h"
#include "foundation/math/numbers.h"

namespace dz {
namespace {

// What no editor comes near; a document that goes beyond is damaged.
constexpr size_t MAX_PIECES = 1000;
constexpr double MIN_GRID_SCALE = 0.25;
constexpr double MAX_GRID_SCALE = 25;
constexpr size_t MAX_CELL_DIGITS = 5;
constexpr int MAX_EDIT_TIMES = 1'000'000'000;

bool isCellIndex(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.size() <= MAX_CELL_DIGITS &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<std::string> parseGridId(const Json& json) {
    const std::string id = json.asInteger() ? std::to_string(json.integer()) : json.text();
    const size_t comma = id.find(',');
    const bool isSound = isCellIndex(id.substr(0, comma)) && (comma == id.npos || isCellIndex(id.substr(comma + 1)));
    return isSound ? std::optional(id) : std::nullopt;
}

/// A side too small to be seen or to roll on is read as the least, facing the way it faced; a zero faces no way.
Vec2 atLeastTheLeastScale(Vec2 scale) {
    const auto side = [](double value) {
        if (std::abs(value) >= Catalogue::minPieceScale) return value;
        return value < 0 ? -Catalogue::minPieceScale : Catalogue::minPieceScale;
    };
    return {side(scale.x), side(scale.y)};
}

std::optional<PieceRecord> parsePiece(const Json& json, const std::string& key, const DocumentNotes& note) {
    const auto leaveOut = [&](std::string_view member, std::string_view problem) {
        note(fmt::format("{}{}", key, member), fmt::format("{}, so the piece is left out", problem));
        return std::optional<PieceRecord>();
    };
    const auto name = json["name"].asText();
    if (!name) return leaveOut(".name", "no text");
    const auto position = readPair(json["position"]);
    if (!position) return leaveOut(".position", "no place that a piece can have");
    const auto type = json.has("blockType") ? parseBlockType(json["blockType"].text()) : getBlockType(*name);
    if (!type) return leaveOut(json.has("blockType") ? ".blockType" : ".name", "no known kind of piece");
    auto scale = json.has("scale") ? readScale(json["scale"][0], json["scale"][1], largestScaleOf(*name)) : Vec2{1, 1};
    if (!scale) return leaveOut(".scale", "no scale that a piece can have");
    const auto gridId = parseGridId(json["gridId"]);
    if (json.has("gridId") && !gridId) return leaveOut(".gridId", "no cell");
    if (const Vec2 least = atLeastTheLeastScale(*scale); least != *scale) {
        note(key + ".scale", fmt::format("a side smaller than a piece can be, read as [{}, {}]", least.x, least.y));
        scale = least;
    }
    // Nothing is built from these; they are kept for a document written again.
    const auto pairOr = [&](const char* member, Vec2 fallback) {
        const auto pair = readPair(json[member]);
        if (!pair && json.has(member))
            note(fmt::format("{}.{}", key, member), "no pair within reach, so it is left out");
        return pair.value_or(fallback);
    };
    if (json.has("rotation") && !json["rotation"].isNumber()) note(key + ".rotation", "no number, so it is left out");
    return PieceRecord{.name = *name,
                       .blockType = *type,
                       .position = *position,
                       .scale = *scale,
                       .gridId = gridId,
                       .rotation = json["rotation"].number(),
                       .anchor = pairOr("anchor", {0.5, 0.5}),
                       .wh = pairOr("wh", {}),
                       .contentWH = pairOr("contentWH", {})};
}

void parsePieces(const Json& list, SavedVehicle& vehicle, const DocumentNotes& note) {
    if (list.isSet() && !list.isArray()) note("children", "no list of pieces");
    for (size_t index = 0; index < list.items().size(); ++index) {
        if (vehicle.children.size() == MAX_PIECES) {
            note("children", fmt::format("more than {} pieces, so the rest are left out", MAX_PIECES));
            break;
        }
        const std::string key = fmt::format("children[{}]", index);
        if (auto piece = parsePiece(list[index], key, note)) vehicle.children.push_back(std::move(*piece));
    }
    if (!list.isArray() || vehicle.children.size() != list.size()) vehicle.isDamaged = true;
}

void parseGrid(const Json& json, SavedVehicle& vehicle, const DocumentNotes& note) {
    const Json& mark = json["_mark"];
    vehicle.gridVersion = getGridVersion(mark);
    vehicle.hasMark = mark.isSet();

    const double scale = json["gridScale"].number();
    if (scale >= MIN_GRID_SCALE && scale <= MAX_GRID_SCALE) vehicle.gridScale = scale;
    const auto origin = readPair(mark["gridOrigin"]);
    vehicle.gridOrigin = origin.value_or(Vec2{});
    if (json.has("gridScale") && !vehicle.gridScale) {
        note("gridScale", fmt::format("not from {} to {}", MIN_GRID_SCALE, MAX_GRID_SCALE));
        vehicle.isDamaged = true;
    }
    if (mark.has("gridOrigin") && !origin) {
        note("_mark.gridOrigin", "no place that a grid can have");
        vehicle.isDamaged = true;
    }
}

/// A box that is written but not within reach is none, and what it would measure is measured instead.
std::optional<Rect> parseBox(const Json& json, std::string_view key, const DocumentNotes& note) {
    const auto box = readBounds(json[key]);
    if (!box && json.has(key)) note(key, "no box that a vehicle can have, so the pieces are measured instead");
    return box;
}

/// The box of a vehicle measures it, so one of no size is none too; its body's may be empty, as of wheels alone.
std::optional<Rect> parseVehicleBox(const Json& json, const DocumentNotes& note) {
    const auto box = parseBox(json, "bounds", note);
    if (!box || (box->width() > 0 && box->height() > 0)) return box;
    note("bounds", "a box of no size, so the pieces are measured instead");
    return std::nullopt;
}

/// A picture of a box that the app draws at a fixed number of pixels a unit: the key of the box, the picture and the
/// box as the log names them, and the least and the most pixels a unit that the app draws it at.
struct DrawnPicture {
    std::string_view boxKey;
    std::string_view picture;
    std::string_view box;
    double leastDrawn;
    double mostDrawn;
};

/// Where the sizes of the pictures that are held to the boxes came from.
enum class SizesFrom { Document, Pictures };

/// Whether a box and the size of its picture give a scale within the largest side from the one that the app draws the
/// picture at, either way, on both axes; if not, what is wrong is named. The box is the one stored or, where none is
/// read, the one of `pieces`; a box of the pieces of no size (a body of wheels alone) tells nothing.
bool isToScale(const std::optional<Rect>& stored, const std::vector<PieceRecord>& pieces, Vec2 pixels,
               const DrawnPicture& drawn, SizesFrom from, const DocumentNotes& note) {
    const Rect box = boxOfPieces(stored, pieces);
    if (!stored && (box.width() <= 0 || box.height() <= 0)) return true;
    const Vec2 scale = pixels / box.size();
    const auto isWithin = [&](double side) {
        return side >= drawn.leastDrawn / MAX_SCALE_SIDE && side <= drawn.mostDrawn * MAX_SCALE_SIDE;
    };
    if (isWithin(scale.x) && isWithin(scale.y)) return true;
    const std::string problem = fmt::format("{} of [{}, {}] pixels a unit of the {}{}", drawn.picture, scale.x, scale.y,
                                            stored ? "" : "pieces' ", drawn.box);
    if (stored) note(drawn.boxKey, problem + ", so the pieces are measured instead");
    if (from == SizesFrom::Document) note("imageWH", problem + ", so they are measured from the pictures");
    return false;
}

/// A vehicle is built at the scale of its thumbnail's pixels to its box, and its body's picture is laid over the body's
/// box by the body picture's pixels to that box: each box the one stored or, where none is read, the one of the pieces
/// (the body's without its wheels), as the carriage builder takes them. A box and sizes that give a scale beyond the
/// largest side from the one that the app draws at would build the vehicle, or its body, as though its pieces were
/// scaled so: a stored box is then measured again from the pieces, and sizes written in the document again from the
/// pictures, which holds them to the box once more. Sizes measured from the pictures are so held whichever way they
/// come, as the document is read or, at start-up, from the pictures that it measured or drew. The body is drawn at the
/// gallery's scale, or at the larger one of a temporary vehicle.
void holdPicturesToScale(SavedVehicle& vehicle, SizesFrom from, const DocumentNotes& note) {
    if (!vehicle.imageWH) return;
    constexpr double thumb = VehiclePictures::THUMB_PIXELS_PER_UNIT;
    constexpr double leastBody = VehiclePictures::GALLERY_BODY.pixelsPerUnit;
    constexpr double mostBody = VehiclePictures::REMOTE_BODY.pixelsPerUnit;
    std::vector<PieceRecord> bodyPieces = vehicle.children;
    std::erase_if(bodyPieces, [](const PieceRecord& piece) { return piece.blockType == BlockType::Wheel; });
    const bool isThumbToScale = isToScale(vehicle.bounds, vehicle.children, vehicle.imageWH->thumb,
                                          {"bounds", "a thumbnail", "box", thumb, thumb}, from, note);
    const bool isBodyToScale =
        isToScale(vehicle.bodyBounds, bodyPieces, vehicle.imageWH->body,
                  {"bodyBounds", "a body picture", "body's box", leastBody, mostBody}, from, note);
    if (!isThumbToScale) vehicle.bounds.reset();
    if (!isBodyToScale) vehicle.bodyBounds.reset();
    // Sizes measured from the pictures stay, where the pieces' box is not to their scale either: nothing else tells
    // them.
    if (from == SizesFrom::Document && (!isThumbToScale || !isBodyToScale)) vehicle.imageWH.reset();
}

/// A count of edits is a whole number within reach; any other is read as the nearest.
int parseEditTimes(const Json& json, const DocumentNotes& note) {
    const std::optional<double> written = json.asNumber();
    const int times = static_cast<int>(std::clamp(std::floor(written.value_or(0)), 0.0, double{MAX_EDIT_TIMES}));
    if (json.isSet() && times != written)
        note("editTimes", fmt::format("no count of edits, so it is read as {}", times));
    return times;
}

std::optional<SavedVehicle::ImageSizes> parseImageSizes(const Json& json, const DocumentNotes& note) {
    const auto thumb = readPair(json["thumb"]), body = readPair(json["body"]);
    auto sizes = thumb && body ? SavedVehicle::ImageSizes::of(*thumb, *body) : std::nullopt;
    if (!sizes && json.isSet()) note("imageWH", "no sizes that pictures can have, so they are left out");
    return sizes;
}

/// Triangles that name a vertex which is not there are left out. A vertex beyond reach is read as the centre of the
/// body, which keeps its triangles a part of the outline.
BodyShapes parseBodyShapes(const Json& json, const DocumentNotes& note) {
    BodyShapes shapes;
    const Json& numbers = json["vertices"];
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) {
        const std::optional<Vec2> vertex = readPosition(numbers[i], numbers[i + 1]);
        if (!vertex) {
            const size_t beyond = readCoordinate(numbers[i]) ? i + 1 : i;
            note(fmt::format("bodyShapes.vertices[{}]", beyond), "no point of an outline, so it is read as its centre");
        }
        shapes.vertices.push_back(vertex.value_or(Vec2{}));
    }
    const Json& indices = json["indices"];
    const auto isVertex = [&](int number) { return number >= 1 && number <= std::ssize(shapes.vertices); };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::array corners = {indices[i].integer(), indices[i + 1].integer(), indices[i + 2].integer()};
        if (!std::ranges::all_of(corners, isVertex)) continue;
        for (const int number : corners) shapes.indices.push_back(number - 1);
    }
    return shapes;
}

/// A save draws a body's outline around the centre of its body pieces, so no point of it lies farther from there than
/// the vehicle's box is wide or high: the box that the vehicle is built by, the one stored or, where none is read or it
/// is measured again for the scale, the one of the pieces. One beyond would make a body far larger than the vehicle,
/// with which its level shows no controls: the outline is left out, and the body takes the outline of its box, as one
/// stored without any. Until the sizes of the pictures are known, either box may yet be the one, so the outline is
/// held to the larger of them, and to the one that is once they are measured.
void checkBodyShapes(SavedVehicle& vehicle, const DocumentNotes& note) {
    if (!vehicle.bodyShapes) return;
    Vec2 reach = boxOfPieces(vehicle.bounds, vehicle.children).size();
    if (!vehicle.imageWH) {
        const Vec2 pieces = boxOfPieces(std::nullopt, vehicle.children).size();
        reach = {std::max(reach.x, pieces.x), std::max(reach.y, pieces.y)};
    }
    const std::vector<Vec2>& vertices = vehicle.bodyShapes->vertices;
    for (size_t index = 0; index < vertices.size(); ++index) {
        const bool isWithinX = std::abs(vertices[index].x) <= reach.x;
        if (isWithinX && std::abs(vertices[index].y) <= reach.y) continue;
        note(fmt::format("bodyShapes.vertices[{}]", 2 * index + (isWithinX ? 1 : 0)),
             "farther from the body's centre than the vehicle's box is large, so the outline is left out");
        vehicle.bodyShapes.reset();
        return;
    }
}

SoundRecord parseSoundRecord(const Json& json) {
    return {
        .name = json["name"].text("default"), .type = json["type"].asInteger(), .volume = json["volume"].asNumber()};
}

Json soundRecordJson(const SoundRecord& sound) {
    Json json = Json::object({{"name", sound.name}});
    if (sound.type) json.set("type", *sound.type);
    if (sound.volume) json.set("volume", *sound.volume);
    return json;
}

Json pieceJson(const PieceRecord& piece) {
    Json json = Json::object({{"name", piece.name},
                              {"blockType", blockTypeName(piece.blockType)},
                              {"position", toJson(piece.position)},
                              {"scale", toJson(piece.scale)},
                              {"rotation", piece.rotation},
                              {"anchor", toJson(piece.anchor)},
                              {"wh", toJson(piece.wh)},
                              {"contentWH", toJson(piece.contentWH)}});
    if (piece.gridId) json.set("gridId", *piece.gridId);
    return json;
}

Json bodyShapesJson(const BodyShapes& shapes) {
    Json json = Json::object({{"vertices", Json::array()}});
    for (const Vec2 vertex : shapes.vertices) {
        json.edit("vertices").push(vertex.x);
        json.edit("vertices").push(vertex.y);
    }
    for (const int index : shapes.indices) json.edit("indices").push(index + 1);
    return json;
}

}  // namespace

std::optional<SavedVehicle::ImageSizes> SavedVehicle::ImageSizes::of(Vec2 thumb, Vec2 body) {
    const auto pixels = [](Vec2 size) { return Vec2{roundHalfUp(size.x), roundHalfUp(size.y)}; };
    const auto isPicture = [](Vec2 size) {
        return size.x >= 1 && size.y >= 1 && size.x <= Bitmap::MAX_SIDE && size.y <= Bitmap::MAX_SIDE;
    };
    const ImageSizes sizes{.thumb = pixels(thumb), .body = pixels(body)};
    return isPicture(sizes.thumb) && isPicture(sizes.body) ? std::optional(sizes) : std::nullopt;
}

Rect boxOfPieces(const std::optional<Rect>& stored, const std::vector<PieceRecord>& pieces) {
    if (stored) return *stored;
    std::optional<Rect> box;
    for (const PieceRecord& piece : pieces) {
        const Vec2 size = getObjectWH(piece.blockType, piece.name, catalogue().cellSize()) * piece.scale;
        const Vec2 corner = piece.position - (piece.blockType == BlockType::Block ? Vec2{0, size.y} : size / 2);
        const Rect own = Rect::at(corner).including(corner + size);
        box = box ? box->united(own) : own;
    }
    return box.value_or(Rect{});
}

void takeMeasuredImageSizes(SavedVehicle& vehicle, const SavedVehicle::ImageSizes& measured,
                            std::string_view fileName) {
    const DocumentNotes note(fileName);
    vehicle.imageWH = measured;
    note("imageWH", "measured from the pictures");
    holdPicturesToScale(vehicle, SizesFrom::Pictures, note);
    checkBodyShapes(vehicle, note);
}

std::string getGridVersion(const Json& mark) {
    if (!mark.isSet()) return "1.0";
    if (mark.text() == "Tag:fixed-gap") return "2.0";
    return mark["girdVersion"].text(CURRENT_GRID_VERSION);
}

SavedVehicle parseSavedVehicle(const Json& json, std::string_view fileName) {
    const DocumentNotes note(fileName);
    SavedVehicle vehicle;
    parsePieces(json["children"], vehicle, note);
    parseGrid(json, vehicle, note);
    vehicle.bounds = parseVehicleBox(json, note);
    vehicle.bodyBounds = parseBox(json, "bodyBounds", note);
    vehicle.blockBounds = parseBox(json, "blockBounds", note);
    vehicle.imageWH = parseImageSizes(json["imageWH"], note);
    holdPicturesToScale(vehicle, SizesFrom::Document, note);
    if (json.has("bodyShapes")) vehicle.bodyShapes = parseBodyShapes(json["bodyShapes"], note);
    checkBodyShapes(vehicle, note);
    vehicle.devicePixels = {json["device"]["pixelWidth"].number(), json["device"]["pixelHeight"].number()};
    vehicle.fromTpl = json["fromTpl"].asText();
    vehicle.editTimes = parseEditTimes(json["editTimes"], note);
    vehicle.sound = parseVehicleSound(json["sound"]);
    return vehicle;
}

Json toJson(const SavedVehicle& vehicle) {
    Json children = Json::array();
    for (const PieceRecord& piece : vehicle.children) children.push(pieceJson(piece));
    Json json = Json::object({
        {"children", std::move(children)},
        {"_mark", Json::object({{"girdVersion", vehicle.gridVersion}, {"gridOrigin", toJson(vehicle.gridOrigin)}})},
        {"version", 1},
        {"ipadPro", true},
        {"device", Json::object({{"pixelWidth", vehicle.devicePixels.x}, {"pixelHeight", vehicle.devicePixels.y}})},
        {"editTimes", vehicle.editTimes},
    });
    if (vehicle.gridScale) {
        json.set("gridScale", *vehicle.gridScale);
        json.edit("_mark").set("gridScale", *vehicle.gridScale);
    }
    if (vehicle.bounds) json.set("bounds", toJson(*vehicle.bounds));
    if (vehicle.bodyBounds) json.set("bodyBounds", toJson(*vehicle.bodyBounds));
    if (vehicle.blockBounds) json.set("blockBounds", toJson(*vehicle.blockBounds));
    if (const auto& sizes = vehicle.imageWH) {
        json.set("imageWH", Json::object({{"thumb", toJson(sizes->thumb)}, {"body", toJson(sizes->body)}}));
    }
    if (vehicle.bodyShapes) json.set("bodyShapes", bodyShapesJson(*vehicle.bodyShapes));
    if (vehicle.fromTpl) json.set("fromTpl", *vehicle.fromTpl);
    if (vehicle.sound) json.set("sound", toJson(*vehicle.sound));
    return json;
}

std::optional<VehicleSound> parseVehicleSound(const Json& json) {
    if (!json.isObject()) return std::nullopt;
    VehicleSound sound{parseSoundRecord(json), std::nullopt};
    if (json["beep"].isObject()) sound.beep = parseSoundRecord(json["beep"]);
    return sound;
}

Json toJson(const VehicleSound& sound) {
    Json json = soundRecordJson(sound);
    if (sound.beep) json.set("beep", soundRecordJson(*sound.beep));
    return json;
}

std::string vehicleFolder(std::string_view name) {
    return fmt::format("data/{}/", name);
}

}  // namespace dz
