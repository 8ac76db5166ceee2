#include "level/godot/records/record_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "level/godot/records/record_fields.h"

namespace dz::godot {
namespace {

/// Level exports of property-list levels say "1.0" at their top. They share the records of scene exports, but place
/// objects in their parents rather than in the root, turn sprites in radians, list a group's joints beside its
/// children and name their bodies by node paths, and describe terrains by their outlines and textures rather than by
/// finished meshes.
constexpr std::string_view LEVEL_EXPORT_VERSION = "1.0";

/// How a record is to be read, and for a level export where its parent lies in the root.
struct Form {
    bool isLevelExport = false;
    Vec2 origin;
    Vec2 scale{1, 1};

    Vec2 inRoot(Vec2 local) const { return origin + scale * local; }
    /// The form of the children of a record that stands at `position` with `ownScale` in its parent.
    Form inside(Vec2 position, Vec2 ownScale) const { return {isLevelExport, inRoot(position), scale * ownScale}; }
};

/// Takes a level export's record from its parent's space into the root's.
void placeInRoot(Record& record, const Form& form) {
    const Vec2 size{std::abs(form.scale.x), std::abs(form.scale.y)};
    std::visit(
        [&](auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, SpriteRecord>) {
                value.position = form.inRoot(value.position);
                value.scale = value.scale * size;
            } else if constexpr (std::is_same_v<T, TerrainRecord> || std::is_same_v<T, NodeRecord>) {
                value.position = form.inRoot(value.position);
            } else if constexpr (std::is_same_v<T, PathRecord>) {
                for (CurvePoint& point : value.motion.curve) {
                    point = {form.inRoot(point.position), point.in * form.scale, point.out * form.scale};
                }
            }
        },
        record.value);
}

Vec2 readPair(const JsonReader& r, std::string_view first, std::string_view second) {
    return {r[first].number(), r[second].number()};
}

Vec2 readPair(const JsonReader& r, std::string_view first, std::string_view second, double fallback) {
    return {r[first].number(fallback), r[second].number(fallback)};
}

bool isSet(const JsonReader& r, std::string_view key) {
    return r[key].json().isSet();
}

/// What follows a ";" tells copies apart in the editor only.
std::string readSpriteName(const JsonReader& r) {
    const std::string name = r["name"].text("");
    const size_t start = name.find_first_not_of(';');
    return start == std::string::npos ? "" : name.substr(start, name.find(';', start) - start);
}

AnimationRecord readAnimation(const JsonReader& r, size_t frameCount) {
    AnimationRecord animation{r["name"].text(""), r["frames"].integers(), Millis{readPositive(r["time"])},
                              r["loopCount"].integer(0)};
    if (animation.frames.empty()) r["frames"].fail("expected a frame");
    for (int& frame : animation.frames) {
        if (frame < 1 || static_cast<size_t>(frame) > frameCount) r["frames"].fail(fmt::format("no frame {}", frame));
        --frame;
    }
    return animation;
}

AnimationSet readAnimationSet(const JsonReader& r) {
    AnimationSet set;
    const JsonReader sheets = r["sheets"];
    set.isSheet = r["texture_type"].text("") == "sprite_sheet";
    for (const JsonReader& frame : sheets["frames"].items()) {
        set.frames.push_back({set.isSheet ? "" : readResourcePath(frame["res_path"]),
                              Rect::at(readPair(frame, "x", "y", 0), readPair(frame, "width", "height"))});
    }
    if (sheets.has("sheetContentWidth")) set.sheetSize = readPair(sheets, "sheetContentWidth", "sheetContentHeight");
    for (const JsonReader& item : r["animations"].items())
        set.animations.push_back(readAnimation(item, set.frames.size()));
    if (set.animations.empty()) r["animations"].fail("expected an animation");
    set.current = r["current"].text("");
    set.frame = r["frame"].integer(0);
    set.playing = isSet(r, "playing");
    set.speedScale = r["speed_scale"].number(1);
    return set;
}

SpriteRecord readSprite(const JsonReader& r, const Form& form) {
    SpriteRecord sprite;
    sprite.name = readSpriteName(r);
    sprite.resPath = readResourcePath(r["res_path"]);
    if (r["type"].text("") == "animated_sprite") sprite.animation = readAnimationSet(r);
    sprite.size = sprite.animation && !r.has("width") ? sprite.animation->frames.front().box.size()
                                                      : readPair(r, "width", "height");
    if (const JsonReader region = r["region"]; region.isPresent()) {
        sprite.region = {readPair(region, "x", "y"), readPair(region, "cw", "ch")};
    }
    sprite.position = readPair(r, "x", "y", 0);
    sprite.scale = readPair(r, "xScale", "yScale");
    sprite.rotation = form.isLevelExport ? toDegrees(r["rotation"].number(0)) : r["rotation"].number(0);
    sprite.localRotation = r["localRotation"].optionalNumber();
    sprite.anchor = readPair(r, "anchorX", "anchorY", 0.5);
    sprite.visible = r["visible"].json().asBoolean();
    sprite.color = readColor(r["color"]);
    sprite.flipH = isSet(r, "flip_h");
    sprite.flipV = isSet(r, "flip_v");
    sprite.tag = r["tag"].integer(0);
    sprite.customInfo = readCustomInfo(r);
    sprite.physicProperties = readPhysicProperties(r);
    return sprite;
}

MeshRecord readMesh(const JsonReader& r, std::string_view textureKey, const JsonReader& color) {
    MeshRecord record;
    MeshGeometry& geometry = record.geometry;
    const JsonReader lists = r["mesh"];
    geometry.vertices = readPoints(lists[0].required());
    geometry.indices = readIndices(lists[1].required(), geometry.vertices.size(), 1);
    geometry.uvs = readPoints(lists[2]);
    if (!geometry.uvs.empty() && geometry.uvs.size() != geometry.vertices.size()) {
        lists[2].fail("expected a pair for each vertex");
    }
    if (r.has(textureKey)) record.texture = readResourcePath(r[textureKey]);
    if (r.has("wh")) record.textureSize = r["wh"].vec2();
    record.color = readColor(color);
    return record;
}

GroundRecord readGround(const JsonReader& r) {
    const JsonReader ringEnds = r["mesh"][3];
    GroundRecord ground{readMesh(r, "res_path", r["color"]), ringEnds.integers()};
    const std::vector<int>& ends = ground.holesIndex;
    if (!ends.empty() && (!std::ranges::is_sorted(ends) || ends.front() < 0 ||
                          static_cast<size_t>(ends.back()) > ground.geometry.vertices.size())) {
        ringEnds.fail("expected rising counts of vertices");
    }
    return ground;
}

TrackRecord readTrack(const JsonReader& r, const Form& form) {
    TrackRecord track{.pieces = {}, .trackHeight = r["track_height"].number(0), .texture = {}};
    if (form.isLevelExport && !r.has("mesh")) {
        track.texture = readResourcePath(r["track"]);
        return track;
    }
    for (const JsonReader& piece : r["mesh"].items()) {
        track.pieces.push_back(readMesh(piece, "texture", piece.has("color") ? piece["color"] : r["color"]));
    }
    return track;
}

TerrainRecord readTerrain(const JsonReader& r, const Form& form) {
    TerrainRecord terrain;
    terrain.name = r["name"].text("");
    terrain.position = readPair(r, "x", "y", 0);
    terrain.scale = readPair(r, "xScale", "yScale", 1);
    terrain.rotation = toDegrees(r["rotation"].number(0));
    terrain.visible = r["visible"].json().asBoolean();
    terrain.customInfo = readCustomInfo(r);
    terrain.physicProperties = readPhysicProperties(r);
    if (terrain.physicProperties && terrain.physicProperties->fixtures.empty()) {
        r["physic_properties"]["fixtures"].fail("expected a fixture");
    }
    const JsonReader curve = r["curve"];
    // A level export lists the outline first and then its holes, which cut nothing here.
    const Json& list = curve.json();
    const bool isOutlines = form.isLevelExport && list.isArray() && list.size() > 0 && list[0].isArray() &&
                            list[0].size() > 0 && list[0][0].isArray();
    terrain.curve = readCurve(isOutlines ? curve[0] : curve);
    terrain.edgePoints = readPoints(r["edge_points"]);
    terrain.spacing = readPositive(r["spacing"], terrain.spacing);
    terrain.isClosed = isSet(r, "is_closed");
    terrain.maxStages = r["tms"].integer(terrain.maxStages);
    terrain.toleranceDegrees = r["tol"].number(terrain.toleranceDegrees);
    // A ground given by its texture alone has no outline to fill: how deep it reaches is not in the file.
    if (isSet(r, "ground") && !(form.isLevelExport && !r["ground"].has("mesh")))
        terrain.ground = readGround(r["ground"]);
    if (isSet(r, "track")) terrain.track = readTrack(r["track"], form);
    return terrain;
}

JointKind readJointKind(const JsonReader& text) {
    using enum JointKind;
    constexpr std::pair<std::string_view, JointKind> KINDS[] = {
        {"pivot", Pivot}, {"fake", Fake},     {"weld", Weld},        {"wheel", Wheel},
        {"rope", Rope},   {"gear", Gear},     {"piston", Piston},    {"distance", Distance},
        {"touch", Touch}, {"pulley", Pulley}, {"friction", Friction}};
    const std::string name = text.text("");
    for (const auto& [known, kind] : KINDS) {
        if (known == name) return kind;
    }
    return Unknown;
}

/// The body's own name, at the end of a node path such as "../batch/sprite".
std::string lastName(const JsonReader& path) {
    const std::string text = path.text();
    return text.substr(text.rfind('/') + 1);
}

JointRecord readJoint(const JsonReader& r) {
    JointRecord joint;
    joint.name = r["name"].text("");
    joint.type = readJointKind(r["type"]);
    joint.jointType = readJointKind(r["joint_type"]);
    joint.a = r.has("node_a") ? lastName(r["node_a"]) : r["a"].text("");
    joint.b = r.has("node_b") ? lastName(r["node_b"]) : r["b"].text("");
    joint.jointA = r["joint_a"].text("");
    joint.jointB = r["joint_b"].text("");
    joint.anchorA = r["anchor_a"].vec2({});
    joint.anchorB = r["anchor_b"].vec2({});
    joint.ropeAnchorA = r["rope_anchor_a"].vec2({});
    joint.ropeAnchorB = r["rope_anchor_b"].vec2({});
    joint.axis = r["axis"].vec2({1, 0});
    joint.collideConnected = isSet(r, "collide_connected");
    joint.isMotorEnabled = isSet(r, "isMotorEnabled");
    joint.motorSpeed = r["motorSpeed"].number(0);
    joint.maxMotorTorque = r["maxMotorTorque"].number(0);
    joint.maxMotorForce = r["maxMotorForce"].number(0);
    joint.isLimitEnabled = isSet(r, "isLimitEnabled");
    const Vec2 limits = r[joint.type == JointKind::Pivot ? "rotationLimit" : "limit"].vec2({});
    joint.lowerLimit = limits.x;
    joint.upperLimit = limits.y;
    const bool isWheel = joint.type == JointKind::Wheel;
    joint.dampingRatio = r[isWheel ? "springDampingRatio" : "dampingRatio"].optionalNumber();
    joint.frequency = r[isWheel ? "springFrequency" : "frequency"].optionalNumber();
    joint.maxLength = r["maxLength"].number(0);
    joint.maxForce = r["maxForce"].number(0);
    joint.maxTorque = r["maxTorque"].number(0);
    joint.ratio = r["ratio"].number(1);
    return joint;
}

PathRecord readPath(const JsonReader& r, const Form& form) {
    PathRecord path;
    PathMotion& motion = path.motion;
    motion.name = r["name"].text("");
    motion.curve = readCurve(r["curve"]);
    if (motion.curve.empty()) r["curve"].fail("expected a point");
    motion.spacing = readPositive(r["spacing"], motion.spacing);
    motion.cubicInterp = isSet(r, "cubicInterp");
    motion.time = std::chrono::duration<double>{readPositive(r["time"])};
    motion.startAtLaunch = isSet(r, "startAtLaunch");
    motion.relativeMove = isSet(r, "relativeMove");
    motion.startAtEndPoint = isSet(r, "startAtEndPoint");
    motion.cyclicMotion = isSet(r, "cyclicMotion");
    motion.restartAtOtherEnd = isSet(r, "restartAtOtherEnd") || isSet(r, "restart_at_other_end");
    motion.flipX = isSet(r, "flipX");
    motion.flipY = isSet(r, "flipY");
    motion.rotate = isSet(r, "rotate");
    // A level export names none: its paths move their sprites without looking ahead.
    motion.lookahead = form.isLevelExport ? r["lookahead"].number(0) : r["lookahead"].number();
    motion.customInfo = readCustomInfo(r);
    return path;
}

NodeRecord readNode(const JsonReader& r) {
    NodeRecord node;
    node.name = r["name"].text("");
    node.visible = r["visible"].json().boolean(true);
    node.alpha = r["alpha"].number(1);
    node.customInfo = readCustomInfo(r);
    node.position = readPair(r, "x", "y", 0);
    node.isPhysicGroup = r["type"].text("") == "physic_group";
    if (node.isPhysicGroup) {
        node.scale = readPair(r, "xScale", "yScale", 1);
        node.physicProperties = readPhysicProperties(r);
    }
    return node;
}

/// The lists of a record that hold records, and whether those hold records in turn: a joint's own lists are not read.
struct RecordList {
    std::string_view key;
    bool isNested;
};
constexpr std::array<RecordList, 2> RECORD_LISTS{{{"children", true}, {"joints", false}}};

const RecordList* recordListOf(std::string_view key) {
    const auto found = std::ranges::find(RECORD_LISTS, key, &RecordList::key);
    return found == RECORD_LISTS.end() ? nullptr : &*found;
}

/// What no scene comes near, and what Box2D and the curve arithmetic still bear with room to spare: positions, sizes,
/// speeds, forces and times alike.
constexpr double LARGEST_NUMBER = 1e7;

/// Refuses a number of the record's own fields, however deep, that is beyond `LARGEST_NUMBER`.
void checkNumbers(const JsonReader& r, bool isRecord) {
    if (r.json().isNumber()) {
        if (!(std::abs(r.json().number()) <= LARGEST_NUMBER)) {
            r.fail(fmt::format("expected a number from {0:g} to {1:g}", -LARGEST_NUMBER, LARGEST_NUMBER));
        }
    } else if (r.json().isArray()) {
        for (const JsonReader& item : r.items()) checkNumbers(item, false);
    } else if (r.json().isObject()) {
        for (const auto& [key, member] : r.members()) {
            if (!isRecord || !recordListOf(key)) checkNumbers(member, false);
        }
    }
}

/// A record without its children. A complaint about it gains the object's name.
Record readOwnFields(const JsonReader& r, const Form& form) {
    try {
        checkNumbers(r, true);
        if (r.has("children")) return r["type"].text("") == "path" ? Record{readPath(r, form)} : Record{readNode(r)};
        if (isSet(r, "ground") || isSet(r, "track")) return {readTerrain(r, form)};
        return isSet(r, "joint") ? Record{readJoint(r)} : Record{readSprite(r, form)};
    } catch (const Error& error) {
        fail("{} (in \"{}\")", error.what(), r["name"].json().text());
    }
}

/// Six times what the largest level has. Far more would cost the physics the square of their number when they lie
/// on top of each other, as copies do.
constexpr int MOST_OBJECTS = 5'000;
/// Forty times the largest level's file, and room for the most objects at three kilobytes each. The decoded document
/// takes several times its text.
constexpr std::uintmax_t MOST_BYTES = 16 << 20;

/// Counts the records of each layout as an export is decoded, as `objectCount` counts them: the layout's root, and
/// every object in one of `RECORD_LISTS` of a record.
class RecordCounter final : public JsonWatcher {
public:
    std::optional<std::string> opening(const std::vector<JsonStep>& way) override {
        if (way.size() < 2 || way[0].key != "layout" || !way[1].index) return std::nullopt;
        // Below the root, each step into a record's list and on to one of its objects.
        for (std::size_t at = 2; at < way.size(); at += 2) {
            const RecordList* list = recordListOf(way[at].key);
            const bool isLast = at + 2 == way.size();
            if (!list || at + 1 == way.size() || !way[at + 1].index || (!list->isNested && !isLast)) {
                return std::nullopt;
            }
        }
        const std::size_t layout = *way[1].index;
        if (++counts_[layout] <= MOST_OBJECTS) return std::nullopt;
        return fmt::format("layout[{}]: expected at most {} objects in a scene", layout, MOST_OBJECTS);
    }

private:
    std::map<std::size_t, int> counts_;
};

/// The record and all those inside it, counted without reading them.
int objectCount(const Json& record) {
    int count = 1;
    if (!record.isObject()) return count;
    for (const RecordList& list : RECORD_LISTS) {
        if (!record[list.key].isArray()) continue;
        for (const Json& child : record[list.key].items()) {
            if (child.isObject()) count += list.isNested ? objectCount(child) : 1;
        }
    }
    return count;
}

/// The children of a record, each complaint about which names the object itself.
std::vector<JsonReader> childrenOf(const JsonReader& r) {
    try {
        return r["children"].items();
    } catch (const Error& error) {
        fail("{} (in \"{}\")", error.what(), r["name"].json().text());
    }
}

/// The joints that a level export lists beside a group's children, each a complaint about which names the joint.
std::vector<JsonReader> jointsOf(const JsonReader& r) {
    if (!r.has("joints")) return {};
    try {
        return r["joints"].items();
    } catch (const Error& error) {
        fail("{} (in \"{}\")", error.what(), r["name"].json().text());
    }
}

Record readRecord(const JsonReader& r, const Form& form) {
    Record record = readOwnFields(r, form);
    Form inner = form;
    if (form.isLevelExport) {
        placeInRoot(record, form);
        inner = form.inside(readPair(r, "x", "y", 0), readPair(r, "xScale", "yScale", 1));
    }
    std::visit(
        [&r, &inner](auto& value) {
            if constexpr (requires { value.children; }) {
                for (const JsonReader& child : childrenOf(r)) value.children.push_back(readRecord(child, inner));
                if (!inner.isLevelExport) return;
                for (const JsonReader& joint : jointsOf(r)) value.children.push_back(readOwnFields(joint, inner));
            }
        },
        record.value);
    return record;
}

}  // namespace

bool SpriteRecord::isLevelTag() const {
    return std::ranges::any_of(std::array{"/_tags", "/tags", "/npcs"},
                               [this](const char* folder) { return resPath.find(folder) != std::string::npos; });
}

NodeRecord readScene(const JsonReader& document) {
    const JsonReader root = document["layout"][0].required();
    root["children"].required();
    if (const int count = objectCount(root.json()); count > MOST_OBJECTS) {
        root.fail(fmt::format("expected at most {} objects in a scene, not {}", MOST_OBJECTS, count));
    }
    const Form form{
        .isLevelExport = document["version"].json().text() == LEVEL_EXPORT_VERSION, .origin = {}, .scale = {1, 1}};
    Record record = readRecord(root, form);
    auto* node = std::get_if<NodeRecord>(&record.value);
    if (!node) root.fail("expected a group");
    return std::move(*node);
}

void requireSceneSize(std::string_view file, std::uintmax_t bytes) {
    require(bytes <= MOST_BYTES, "{}: expected at most {} bytes in a scene, not {}", file, MOST_BYTES, bytes);
}

JsonReader decodeScene(std::string_view text, std::string file) {
    requireSceneSize(file, text.size());
    RecordCounter counter;
    return JsonReader::parse(text, std::move(file), &counter);
}

}  // namespace dz::godot
