// The records of a level export, made from a built property-list level.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include "config/layout.h"
#include "devtools/level_export/export_bodies.h"
#include "devtools/level_export/test_level_helper_export.h"
#include "graphics/road/tiled_mesh.h"
#include "level/plist/level_helper_loader.h"
#include "level/plist/lh_batch.h"
#include "level/plist/lh_bezier.h"
#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_layer.h"
#include "level/plist/lh_sprite.h"

namespace dz {
namespace {

constexpr std::string_view VERSION = "1.0";
// "track" must stay first: terrainTextures drops the first entry and takes those left as the
// directional keys.
constexpr std::array<std::string_view, 5> ROAD_KEYS{"track", "up_track", "down_track", "left_track", "right_track"};
/// A wheel's motor in the editors is this many times weaker than ours.
constexpr double WHEEL_MOTOR_FACTOR = 10000;

/// Tag numbers by the document's tag names; anything else is 0.
constexpr std::array<std::pair<std::string_view, int>, 6> TAGS{
    {{"START", 1}, {"END", 2}, {"TEST", 3}, {"1", 4}, {"2", 5}, {"3", 6}}};

// Null when the object is of another type, so the result serves as both test and converted
// pointer. Derived types match too, which makes the order of tests matter where one type derives
// from another.
template <class T>
const T* kind(const DisplayObject& object) {
    return dynamic_cast<const T*>(&object);
}

Json pair(Vec2 point) {
    return Json::array({point.x, point.y});
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// "rrggbbaa", each channel of 0 to 1 times 255 and cut to a whole number.
std::string colorText(double r, double g, double b, double a) {
    // Cutting, not rounding: 0.5 becomes 127.5, then 127, written "7f"; 0.8 becomes 204, written
    // "cc". The clamp keeps each channel to two digits.
    const auto channel = [](double value) { return static_cast<int>(std::clamp(value, 0.0, 1.0) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", channel(r), channel(g), channel(b), channel(a));
}

// Leaves the key out altogether when no value survives the filter, rather than writing an empty
// object.
void setCustomInfo(Json& record, const CustomInfo& info) {
    if (Json kept = filteredCustomInfo(info); !kept.empty()) record.set("custom_info", std::move(kept));
}

/// Each point is its position and its two handles: x, y, in dx, in dy, out dx, out dy.
Json curvePoints(const std::optional<LHArray>& curves, Vec2 offset) {
    // N segments give N + 1 points. A single segment from (0, 0) to (100, 0) with controls (10, 0)
    // and (80, 0) gives 0, 0, 0, 0, 10, 0 and then 100, 0, -20, 0, 0, 0. The offset is taken off
    // positions only, because the handles are already relative to their point.
    const std::vector<BezierSegment> segments = curveSegments(curves);
    Json points = Json::array();
    const auto add = [&](Vec2 at, Vec2 in, Vec2 out) {
        points.push(Json::array({at.x - offset.x, at.y - offset.y, in.x, in.y, out.x, out.y}));
    };
    for (size_t i = 0; i < segments.size(); ++i) {
        const BezierSegment& segment = segments[i];
        if (i == 0) add(segment.start, {}, segment.startControl - segment.start);
        // An inner point joins two segments: its in handle comes from the segment that ends there,
        // its out handle from the next one. The next segment's start isn't read, so segments are
        // taken to follow on from each other. The last point has no out handle.
        const Vec2 out = i + 1 < segments.size() ? segments[i + 1].startControl - segment.end : Vec2{};
        add(segment.end, segment.endControl - segment.end, out);
    }
    return points;
}

// Layers and batches are asked first because their name is read from the node itself; for other
// nodes it comes from the level object attached to them.
std::string nameOf(const DisplayObject& node) {
    if (const auto* layer = kind<LHLayer>(node)) return layer->lhUniqueName;
    if (const auto* batch = kind<LHBatch>(node)) return batch->lhUniqueName;
    return levelObject(node).lhUniqueName;
}

/// "..", then the names of the sprite's ancestors below the main layer, outermost first, then its own.
std::string nodePath(const DisplayObject& sprite, const DisplayObject* mainLayer) {
    // Names are gathered from the sprite upwards and written in reverse: a sprite "wheel" in a
    // batch "cars" directly under the main layer gives "../cars/wheel". The main layer's own name
    // is left out, and the walk also stops at a node without a parent.
    std::vector<std::string> names{nameOf(sprite)};
    for (const Group* up = sprite.parent(); up && up != mainLayer; up = up->parent()) names.push_back(nameOf(*up));
    std::string path = "..";
    for (auto name = names.rbegin(); name != names.rend(); ++name) path += "/" + *name;
    return path;
}

// A sprite without information gives 0, as does a tag name not in the table, so 0 can't tell the
// two apart.
int tagNumber(const LHSprite& sprite) {
    if (!sprite.spriteInfo) return 0;
    const std::string name =
        sprite.spriteInfo->dictForKey("TextureProperties").value_or(LHDictionary{}).stringForKey("TagName");
    for (const auto& [known, tag] : TAGS) {
        if (known == name) return tag;
    }
    return 0;
}

std::string resourcePath(std::string_view kind, const std::string& file) {
    return fmt::format("{}{}{}/{}", TestLevelHelperExport::RESOURCE_ROOT, TestLevelHelperExport::PROJECT_FOLDER, kind,
                       file);
}

}  // namespace

// Drops the entries whose value is empty. The result may be an empty object, which callers must
// check for if they want no key at all.
Json filteredCustomInfo(const CustomInfo& info) {
    Json kept = Json::object();
    for (const auto& [key, value] : info) {
        if (!value.empty()) kept.set(key, value);
    }
    return kept;
}

// The joints must be stored on the main layer before groupToData runs, since that method picks
// them up from the layer's fields while writing the record. The loader must already have a main
// layer, because the pointer is dereferenced without a test.
Json TestLevelHelperExport::toData(LevelHelperLoader& loader) {
    LHLayer& main = *loader.mainLayer();
    main.ensure<LevelExportFields>().jointsData = jointsToData(loader);
    const Layout& screen = layout();
    return Json::object({{"contentWidth", screen.W},
                         {"contentHeight", screen.H},
                         {"version", VERSION},
                         {"layout", Json::array({groupToData(main)})}});
}

// Calls itself for nested layers and batches, and hands sprites and bezier tracks to their own
// methods, so the record tree follows the display tree in child order. Children of other kinds are
// left out along with whatever they contain.
Json TestLevelHelperExport::groupToData(const DisplayObject& node) {
    Json record = Json::object({{"type", "group"},
                                {"name", nameOf(node)},
                                {"x", node.x()},
                                {"y", node.y()},
                                {"xScale", node.xScale()},
                                {"yScale", node.yScale()}});
    const auto* fields = node.find<LevelExportFields>();
    // Scene name and custom information go together: without an inserted scene's name, the custom
    // information held in these fields isn't written.
    if (fields && !fields->insertedSceneName.empty()) {
        record.set("scene_name", fields->insertedSceneName);
        if (fields->customInfo && !fields->customInfo->empty()) record.set("custom_info", *fields->customInfo);
    }
    if (const auto* layer = kind<LHLayer>(node); layer && layer->lhTag) record.set("tag", *layer->lhTag);
    Json children = Json::array();
    if (const auto* group = kind<Group>(node)) {
        for (const DisplayObject& child : group->children()) {
            if (kind<LHLayer>(child) || kind<LHBatch>(child)) {
                children.push(groupToData(child));
            } else if (const auto* sprite = kind<LHSprite>(child)) {
                // Placeholder sprites are skipped here, so neither they nor their bodies or paths
                // reach the export.
                if (!sprite->isLevelPlaceholder) children.push(spriteToData(*sprite));
            } else if (const auto* track = kind<LHBezierTrack>(child)) {
                children.push(bezierTrackToData(*track));
            }
        }
    }
    record.set("children", std::move(children));
    // Written only where the fields hold joints. toData puts them on the main layer.
    if (fields && fields->jointsData) record.set("joints", *fields->jointsData);
    return record;
}

// Returns the sprite's record, or, for a sprite that follows a path, a path record with the sprite
// as its only child. A caller must therefore not count on the type being "sprite".
Json TestLevelHelperExport::spriteToData(const LHSprite& sprite) {
    const Color fill = sprite.fillColor();
    std::string document = sprite.shSceneName;
    // Cuts the five characters of the extension, so "cars.pshs" becomes the folder "cars" in
    // res_path. A name without that ending is used as it is.
    if (document.ends_with(".pshs")) document.resize(document.size() - 5);
    // Scale is split into sign and size: an xScale of -1.5 is written as flip_h true and xScale
    // 1.5. Opacity combines two sources, the fill's alpha times the sprite's own, so 0.5 and 0.5
    // give 0.25.
    Json record = Json::object({{"type", "sprite"},
                                {"name", levelObject(sprite).lhUniqueName},
                                {"visible", sprite.isVisible()},
                                {"color", colorText(fill.r, fill.g, fill.b, fill.a * sprite.alpha())},
                                {"flip_h", sprite.xScale() < 0},
                                {"flip_v", sprite.yScale() < 0},
                                {"width", sprite.width()},
                                {"height", sprite.height()},
                                {"x", sprite.x()},
                                {"y", sprite.y()},
                                {"xScale", std::abs(sprite.xScale())},
                                {"yScale", std::abs(sprite.yScale())},
                                {"rotation", radians(sprite.rotation())},
                                {"res_path", fmt::format("{}{}{}/{}/{}.png", RESOURCE_ROOT, PROJECT_FOLDER, document,
                                                         sprite.shSheetName, sprite.shSpriteName)},
                                {"tag", tagNumber(sprite)}});
    setCustomInfo(record, levelObject(sprite).lhUserCustomInfo);
    if (std::optional<Json> body = level_export::spriteBody(sprite)) record.set("physic_properties", std::move(*body));
    std::optional<Json> path = pathToData(sprite);
    if (!path) return record;
    // The record is moved into the path here, so it must be finished by now: custom information
    // and body are already set.
    path->set("children", Json::array({std::move(record)}));
    return *path;
}

// Empty for a sprite without a path name. Once there is a name, a record is returned even if the
// loader or the bezier can't be found; the curve is then made from no data, while the motion
// settings still come from the sprite.
std::optional<Json> TestLevelHelperExport::pathToData(const LHSprite& sprite) {
    if (sprite.lhPathUniqueName.empty()) return std::nullopt;
    fmt::print("pathToData {}\n", sprite.lhPathUniqueName);
    const auto* loader = dynamic_cast<const LevelHelperLoader*>(levelObject(sprite).loaderID.get());
    const LHBezier* bezier = loader ? loader->bezierWithUniqueName(sprite.lhPathUniqueName) : nullptr;
    const auto* fields = sprite.find<LevelExportFields>();
    // Taken off each curve position in curvePoints; zero when the sprite has no export offset.
    const Vec2 offset = fields && fields->exportOffset ? *fields->exportOffset : Vec2{};
    return Json::object(
        {{"type", "path"},
         {"name", "PATH_" + sprite.lhPathUniqueName},
         {"curve",
          curvePoints(bezier && bezier->lhBezierDict ? bezier->lhBezierDict->arrayForKey("Curves") : std::nullopt,
                      offset)},
         {"version", 1},
         {"time", sprite.pathDefaultSpeed},
         {"startAtLaunch", sprite.pathDefaultStartAtLaunch},
         {"relativeMove", sprite.pathDefaultRelativeMove},
         {"startAtEndPoint", sprite.pathDefaultStartPoint != 0},
         {"cyclicMotion", sprite.pathDefaultIsCyclic},
         {"restart_at_other_end", sprite.pathDefaultRestartOtherEnd},
         {"flipX", sprite.pathDefaultFlipX},
         {"flipY", sprite.pathDefaultFlipY},
         {"orientation", sprite.pathDefaultOrientation},
         {"x", 0},
         {"y", 0},
         {"rotation", 0},
         {"xScale", 1},
         {"yScale", 1}});
}

// The track's own curve comes first in "curve" and its holes follow, so readers can tell the
// outline by its position in the list.
Json TestLevelHelperExport::bezierTrackToData(const LHBezierTrack& track) {
    const TrackOptions& options = track.lhProp;
    Json curves = Json::array({curvePoints(track.lhCurves, {})});
    // A missing list of holes becomes an empty one, so the loop simply doesn't run. A hole whose
    // handle no longer refers to an object is passed over, and either kind of bezier may serve as
    // a hole.
    for (const Handle<Group>& hole : track.holes ? *track.holes : std::vector<Handle<Group>>{}) {
        if (const auto* plain = hole ? kind<LHBezier>(*hole) : nullptr) curves.push(curvePoints(plain->lhCurves, {}));
        if (const auto* road = hole ? kind<LHBezierTrack>(*hole) : nullptr)
            curves.push(curvePoints(road->lhCurves, {}));
    }
    // The curve points keep their original coordinates, so only the movement since the start is
    // written: from (10, 20) to (15, 20) gives (5, 0). With no initial position recorded, the
    // difference is zero.
    const Vec2 moved = track.position() - track.lhInitPosition.value_or(track.position());
    Json record = Json::object({{"type", "terrian"},
                                {"version", 0},
                                {"name", track.lhUniqueName},
                                {"tag", track.lhTag},
                                {"visible", track.isVisible()},
                                {"is_closed", options.isOne("isClosed")},
                                {"spacing", track.spacing},
                                {"curve", std::move(curves)},
                                {"x", moved.x},
                                {"y", moved.y},
                                {"xScale", 1},
                                {"yScale", 1}});
    setCustomInfo(record, levelObject(track).lhUserCustomInfo);
    record = terrainTextures(track, std::move(record));
    if (std::optional<Json> body = level_export::terrainBody(track)) record.set("physic_properties", std::move(*body));
    return record;
}

// Takes the finished part of the record and returns it with "ground" and "track" added where the
// options ask for them. Both are independent: a track may have either, both or neither. Textures
// that are named in the record are also passed to copyTexture.
Json TestLevelHelperExport::terrainTextures(const LHBezierTrack& track, Json record) {
    const TrackOptions& options = track.lhProp;
    if (options.has("ground")) {
        const std::string& file = options.text("ground");
        copyTexture("ground", file);
        // A colour that is absent or can't be parsed falls back to the default Color.
        const Color tint = options.has("color") ? Color::parseHex(options.text("color")).value_or(Color{}) : Color{};
        const LHGroundMesh* mesh = track.ground();
        const bool isTextured = mesh && !mesh->textureName().empty();
        Json ground = Json::object({{"res_path", resourcePath("ground", file)},
                                    {"color", colorText(tint.r, tint.g, tint.b, tint.a * track.alpha())},
                                    {"isGroundColoredPolygon", !isTextured}});
        // isTextured also guarantees that mesh isn't null, so it may be dereferenced inside.
        // Tiling is written as reciprocals: a scale of 0.25 becomes 4.
        if (isTextured) {
            ground.set("tiling", Json::array({1 / mesh->tilingScaleX, 1 / mesh->tilingScaleY}));
            ground.set("tiling_scale", Json::array({1 / track.groundTilingScaleX, 1 / track.groundTilingScaleY}));
            ground.set("tiling_rotation", track.groundRotation);
        }
        record.set("ground", std::move(ground));
    }
    // Ground is already in the record by this point, so returning early drops only the road band.
    if (std::ranges::none_of(ROAD_KEYS, [&](std::string_view key) { return options.has(key); })) return record;
    // One of the directional keys is enough to have the band written as opaque white, in place of
    // the track's own colour and alpha.
    const bool isDirectional =
        std::ranges::any_of(ROAD_KEYS | std::views::drop(1), [&](std::string_view key) { return options.has(key); });
    // The rectangle serves as a colour here: origin holds red and green, size holds blue and
    // alpha.
    const LHRect& color = track.lhColor;
    const RoadMesh* road = track.track() ? kind<RoadMesh>(*track.track()) : nullptr;
    // The track object may be the road mesh itself or a group of pieces. For a group, the first
    // child stands for the whole road, so its height is the one written. If no mesh is found, the
    // height is 0.
    if (!road && track.track()) {
        if (const auto* pieces = kind<Group>(*track.track()); pieces && pieces->numChildren() > 0) {
            road = kind<RoadMesh>(pieces->child(0));
        }
    }
    Json band = Json::object({{"color", isDirectional ? "ffffffff"
                                                      : colorText(color.origin.x, color.origin.y, color.size.x,
                                                                  color.size.y * track.alpha())},
                              {"track_height", road ? road->roadHeight : 0.0}});
    for (std::string_view key : ROAD_KEYS) {
        if (!options.has(key)) continue;
        copyTexture("track", options.text(key));
        band.set(key, resourcePath("track", options.text(key)));
    }
    return record.set("track", std::move(band));
}

// Empty when the level has no joint list and also when no joint could be turned into a record, so
// the "joints" key is left out in both cases.
std::optional<Json> TestLevelHelperExport::jointsToData(const LevelHelperLoader& loader) {
    if (!loader.lhJoints) return std::nullopt;
    Json joints = Json::array();
    for (int i = 1; i <= loader.lhJoints->count(); ++i) {
        const std::optional<LHDictionary> joint = loader.lhJoints->dictAtIndex(i);
        if (!joint) continue;
        if (std::optional<Json> record = jointToData(loader, *joint)) joints.push(std::move(*record));
    }
    if (joints.empty()) return std::nullopt;
    return joints;
}

// Both ends must be found and be sprites. A cast from null gives null, so an unknown name and an
// object of another kind are handled by the same test, and the joint is left out.
std::optional<Json> TestLevelHelperExport::jointToData(const LevelHelperLoader& loader, const LHDictionary& joint) {
    const auto* a = dynamic_cast<const LHSprite*>(loader.spriteWithUniqueName(joint.stringForKey("ObjectA")));
    const auto* b = dynamic_cast<const LHSprite*>(loader.spriteWithUniqueName(joint.stringForKey("ObjectB")));
    if (!a || !b) return std::nullopt;
    const bool atCentres = joint.boolForKey("CenterOfMass");
    // Anchors are scaled by the sprite's own factors: (10, 4) on a sprite scaled by 2 and 1
    // becomes (20, 4). A joint at the centres of mass ignores the stored anchors and uses (0, 0)
    // for both ends.
    const Vec2 anchorA = atCentres ? Vec2{} : joint.pointForKey("AnchorA") * Vec2{a->lhScaleWidth, a->lhScaleHeight};
    const Vec2 anchorB = atCentres ? Vec2{} : joint.pointForKey("AnchorB") * Vec2{b->lhScaleWidth, b->lhScaleHeight};
    const DisplayObject* main = loader.mainLayer();
    Json record = Json::object({{"joint", true},
                                {"name", joint.stringForKey("UniqueName")},
                                {"node_a", nodePath(*a, main)},
                                {"node_b", nodePath(*b, main)},
                                {"anchor_a", pair(anchorA)},
                                {"anchor_b", pair(anchorB)}});
    // Turns the sign of the speed around as well as scaling it: a stored speed of 2 is written as
    // -2 with a factor of 1, and as -20000 for a wheel.
    const auto motor = [&](double speedFactor) {
        record.set("isMotorEnabled", joint.boolForKey("EnableMotor"));
        record.set("motorSpeed", -joint.floatForKey("MotorSpeed") * speedFactor);
    };
    switch (static_cast<int>(joint.intForKey("Type"))) {
        case 0:
        // Distance and weld share this branch because they use the same keys; only the type name
        // differs.
        case 6:
            record.set("type", joint.intForKey("Type") == 0 ? "distance" : "weld");
            record.set("frequency", joint.floatForKey("Frequency"));
            record.set("dampingRatio", joint.floatForKey("Damping"));
            break;
        case 1:
            record.set("type", "pivot");
            motor(1);
            record.set("maxMotorTorque", joint.floatForKey("MaxTorque"));
            record.set("isLimitEnabled", joint.boolForKey("EnableLimit"));
            record.set("rotationLimit",
                       Json::array({joint.floatForKey("LowerAngle"), joint.floatForKey("UpperAngle")}));
            break;
        case 2:
            record.set("type", "piston");
            record.set("axis", pair(joint.pointForKey("Axis")));
            motor(1);
            record.set("maxMotorForce", joint.floatForKey("MaxMotorForce"));
            record.set("isLimitEnabled", joint.boolForKey("EnableLimit"));
            // Both limits are halved: a range of -40 to 60 is written as -20 to 30. The rotation
            // limits of a pivot are written unchanged.
            record.set("limit", Json::array({joint.floatForKey("LowerTranslation") / 2,
                                             joint.floatForKey("UpperTranslation") / 2}));
            break;
        case 3:
            record.set("type", "pulley");
            record.set("ratio", joint.floatForKey("Ratio"));
            record.set("rope_anchor_a", pair(joint.pointForKey("GroundAnchorRelativeA")));
            record.set("rope_anchor_b", pair(joint.pointForKey("GroundAnchorRelativeB")));
            break;
        // A gear gets nothing beyond the common keys set above: names, nodes and anchors.
        case 4: record.set("type", "gear"); break;
        case 5:
            record.set("type", "wheel");
            record.set("springFrequency", joint.floatForKey("Frequency"));
            record.set("springDampingRatio", joint.floatForKey("Damping"));
            motor(WHEEL_MOTOR_FACTOR);
            // The torque is raised by the same factor as the speed, unlike a pivot's, which is
            // copied as stored.
            record.set("maxMotorTorque", joint.floatForKey("MaxTorque") * WHEEL_MOTOR_FACTOR);
            break;
        case 8:
            record.set("type", "friction");
            record.set("maxForce", joint.floatForKey("MaxForce"));
            record.set("maxTorque", joint.floatForKey("MaxTorque"));
            break;
        // A joint of a type not listed is still returned, with the common keys but no "type".
        default: break;
    }
    return record;
}

}  // namespace dz
