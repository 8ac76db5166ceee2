/*
 * Turns the physics dictionaries of sprites and bezier tracks into JSON body records. A sprite's
 * shapes may come from its own dictionary or from its entry in the shared sprite document, and
 * spriteBody chooses between them, with documentBody building the document's version. To choose,
 * it reduces both sets of shapes to outline forms and compares their polygon counts. A track gets
 * a single fixture of material without geometry. A missing dictionary, or a physics type that
 * means no body, ends in an empty optional.
 */
#include "devtools/level_export/export_bodies.h"

#include <variant>
#include <vector>

#include "level/plist/lh_bezier_track.h"
#include "level/plist/lh_object.h"
#include "level/plist/lh_sprite.h"
#include "level/plist/sh_document_loader.h"

namespace dz::level_export {
namespace {

/// The physics type that means no body.
constexpr double NO_BODY = 3;

/// "static", "kinematic" or "dynamic" for 0, 1, 2; any other type static.
const char* objectType(double type) {
    if (type == 1) return "kinematic";
    if (type == 2) return "dynamic";
    return "static";
}

Json pair(Vec2 point) {
    return Json::array({point.x, point.y});
}

// Holds what belongs to the body as a whole. The fixtures are added by the callers, so the same
// keys can be joined with fixtures from either source.
Json bodyKeys(const LHDictionary& properties) {
    return Json::object({{"object_type", objectType(properties.intForKey("Type"))},
                         {"angular_damping", properties.floatForKey("AngularDamping")},
                         {"angular_velocity", properties.floatForKey("AngularVelocity")},
                         {"can_sleep", properties.boolForKey("CanSleep")},
                         {"fixed_roation", properties.boolForKey("FixedRot")},
                         {"gravity_scale", properties.floatForKey("GravityScale")},
                         {"is_bullet", properties.boolForKey("IsBullet")},
                         {"linear_damping", properties.floatForKey("LinearDamping")},
                         {"linear_velocity", pair(properties.pointForKey("LinearVelocity"))}});
}

/// The material keys of a shape or of a bezier's physics, as the dictionary holds them.
Json material(const LHDictionary& shape) {
    return Json::object({{"bounce", shape.floatForKey("Restitution")},
                         {"category", static_cast<int>(shape.intForKey("Category"))},
                         {"density", shape.floatForKey("Density")},
                         {"friction", shape.floatForKey("Friction")},
                         {"group_index", static_cast<int>(shape.intForKey("Group"))},
                         {"is_sensor", shape.boolForKey("IsSensor")},
                         {"mask", static_cast<int>(shape.intForKey("Mask"))}});
}

// The name comes from the shape and the rest from materialOf, so a document shape can carry the
// material of a level shape. Geometry is left to the caller.
Json fixture(const LHDictionary& shape, const LHDictionary& materialOf) {
    return material(materialOf).set("name", shape.stringForKey("Name"));
}

Json box(double x, double y, double halfWidth, double halfHeight) {
    return Json::object({{"angle", 0}, {"x", x}, {"y", y}, {"halfWidth", halfWidth}, {"halfHeight", halfHeight}});
}

// The list counts from 1. Entries that aren't dictionaries are skipped, so the result may be
// shorter than the list and its positions may differ.
std::vector<LHDictionary> shapesOf(const LHArray& list) {
    std::vector<LHDictionary> shapes;
    for (int i = 1; i <= list.count(); ++i) {
        if (std::optional<LHDictionary> shape = list.dictAtIndex(i)) shapes.push_back(std::move(*shape));
    }
    return shapes;
}

// False for a missing dictionary as well as a missing key, so a caller may dereference the
// optional once this has returned true.
bool hasKey(const std::optional<LHDictionary>& dictionary, std::string_view key) {
    return dictionary && dictionary->objectForKey(key);
}

/// A shape as its outlines: a circle is one marker, any other shape its polygons, each flat with y negated.
struct CircleMarker {};
using OutlineEntry = std::variant<CircleMarker, std::vector<std::vector<double>>>;
using OutlineForm = std::vector<OutlineEntry>;

// Adds one entry for each shape, in order, even when a shape has no "Fixture": that one gets an
// empty polygon list. This keeps the entries lined up with the shapes for matches. A point (3, 5)
// is stored as 3, -5.
OutlineForm outlineForm(const std::vector<LHDictionary>& shapes) {
    OutlineForm form;
    for (const LHDictionary& shape : shapes) {
        if (shape.boolForKey("IsCircle")) {
            form.emplace_back(CircleMarker{});
            continue;
        }
        std::vector<std::vector<double>> polygons;
        if (const LHObject* fixtures = shape.objectForKey("Fixture")) {
            for (const LHObject& polygon : fixtures->arrayValue().value_or(LHArray{}).objects()) {
                const LHArray points = polygon.arrayValue().value_or(LHArray{});
                std::vector<double>& flat = polygons.emplace_back();
                for (int i = 1; i <= points.count(); ++i) {
                    const Vec2 point = points.pointAtIndex(i);
                    flat.insert(flat.end(), {point.x, -point.y});
                }
            }
        }
        form.emplace_back(std::move(polygons));
    }
    return form;
}

// A circle counts as one polygon, so matches treats it as equal to any shape that has exactly one.
size_t polygonCount(const OutlineEntry& entry) {
    const auto* polygons = std::get_if<std::vector<std::vector<double>>>(&entry);
    return polygons ? polygons->size() : 1;
}

/// Point values are not compared: the same number of shapes, each with the same number of polygons.
bool matches(const OutlineForm& a, const OutlineForm& b) {
    // Order matters: polygon counts of 1, 2 agree with 1, 2 but not with 2, 1.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (polygonCount(a[i]) != polygonCount(b[i])) return false;
    }
    return true;
}

std::optional<LHDictionary> documentEntry(const LHSprite& sprite) {
    return SHDocumentLoader::sharedInstance().dictionaryForSpriteNamed(sprite.shSpriteName, sprite.shSheetName,
                                                                       sprite.shSceneName);
}

/// The entry's physics and shapes, when it has a body.
struct DocumentShapes {
    LHDictionary texture, physics;
    std::vector<LHDictionary> shapes;
};

// Empty unless the entry has both texture and physics properties, a type other than NO_BODY and a
// list of complex shapes. The list itself may be empty, so a result doesn't promise any shapes.
std::optional<DocumentShapes> documentShapes(const LHSprite& sprite) {
    const std::optional<LHDictionary> entry = documentEntry(sprite);
    if (!hasKey(entry, "TextureProperties") || !hasKey(entry, "PhysicProperties")) return std::nullopt;
    LHDictionary physics = *entry->dictForKey("PhysicProperties");
    if (physics.intForKey("Type") == NO_BODY || !physics.objectForKey("SH_ComplexShapes")) return std::nullopt;
    // Read out before physics is moved into the result below.
    std::vector<LHDictionary> shapes = shapesOf(physics.arrayForKey("SH_ComplexShapes").value_or(LHArray{}));
    return DocumentShapes{*entry->dictForKey("TextureProperties"), std::move(physics), std::move(shapes)};
}

/// A rectangle of the document: its first polygon read backwards with y negated; the first and third points so read
/// span it. The half sizes are signed, as the differences come.
Json documentBox(const LHDictionary& shape) {
    // For the points (0, 10), (20, 10), (20, 0), (0, 0), reading backwards gives p1 = (0, 0) and
    // p3 = (20, -10). The centre is then (10, -5) and the half sizes are 10 and -5.
    const LHArray polygons = shape.arrayForKey("Fixture").value_or(LHArray{});
    const LHArray first = polygons.arrayAtIndex(1).value_or(LHArray{});
    std::vector<Vec2> points;
    for (int i = first.count(); i >= 1; --i) {
        const Vec2 point = first.pointAtIndex(i);
        points.push_back({point.x, -point.y});
    }
    // With too few points the missing corner is taken as (0, 0), so a box is still returned for an
    // empty polygon, with all its sizes 0.
    const Vec2 p1 = points.empty() ? Vec2{} : points[0];
    const Vec2 p3 = points.size() < 3 ? Vec2{} : points[2];
    return box((p1.x + p3.x) / 2, (p1.y + p3.y) / 2, (p3.x - p1.x) / 2, (p3.y - p1.y) / 2);
}

// Moves the origin from the image's corner to its centre: in an image of 100 by 60, the point
// (100, 0) becomes (50, -30). Unlike documentBox, it keeps both the order of the points and the
// sign of y.
Json documentPolygon(const LHDictionary& shape, Vec2 imageSize) {
    Json flat = Json::array();
    const LHArray points = shape.arrayForKey("ShapePoints").value_or(LHArray{});
    for (int i = 1; i <= points.count(); ++i) {
        const Vec2 point = points.pointAtIndex(i) - imageSize / 2;
        flat.push(point.x).push(point.y);
    }
    return flat;
}

// Takes the keys by value, so spriteBody's own copy stays unchanged.
Json bodyRecord(Json keys, Json fixtures, bool handledBySH, bool isUnique) {
    return keys.set("fixtures", std::move(fixtures)).set("handleBySH", handledBySH).set("isFixturesUnique", isUnique);
}

}  // namespace

// Given keys replace those of the document's physics, and a given material is used for each
// fixture, while names and geometry still come from the document's shapes. "handleBySH" and
// "isFixturesUnique" are not set here: spriteBody adds them, as only it knows which way the body
// was chosen.
std::optional<Json> documentBody(const LHSprite& sprite, const std::optional<Json>& givenKeys,
                                 const LHDictionary* givenMaterial) {
    const std::optional<DocumentShapes> document = documentShapes(sprite);
    if (!document) return std::nullopt;
    Json body = givenKeys ? *givenKeys : bodyKeys(document->physics);
    const Vec2 imageSize = document->texture.sizeForKey("OriginalSize");
    Json fixtures = Json::array();
    for (const LHDictionary& shape : document->shapes) {
        Json record = fixture(shape, givenMaterial ? *givenMaterial : shape);
        // The circle test comes first, so a shape flagged as both circle and rectangle gets a
        // radius. An LHWidth of 40 gives a radius of 20.
        if (shape.boolForKey("IsCircle")) {
            record.set("radius", shape.floatForKey("LHWidth") / 2);
        } else if (shape.boolForKey("IsRectangle")) {
            record.set("box", documentBox(shape));
        } else {
            record.set("polygon", documentPolygon(shape, imageSize));
        }
        fixtures.push(std::move(record));
    }
    return body.set("fixtures", std::move(fixtures));
}

// Decides in steps: a sprite handled by its document takes everything from there; otherwise its
// own shapes are turned into fixtures; and if these yield none, the document's geometry is used
// with the sprite's own body keys.
std::optional<Json> spriteBody(const LHSprite& sprite) {
    if (!hasKey(sprite.spriteInfo, "PhysicProperties")) return std::nullopt;
    const LHDictionary own = *sprite.spriteInfo->dictForKey("PhysicProperties");
    // This is asked before the sprite's own type and shapes are looked at, so neither can stop a
    // body that the document supplies.
    if (own.boolForKey("HandledBySH")) {
        std::optional<Json> body = documentBody(sprite);
        if (!body) return std::nullopt;
        return body->set("handleBySH", true).set("isFixturesUnique", false);
    }
    if (own.intForKey("Type") == NO_BODY || !own.objectForKey("SH_ComplexShapes")) return std::nullopt;

    const Json keys = bodyKeys(own);
    const std::vector<LHDictionary> shapes = shapesOf(own.arrayForKey("SH_ComplexShapes").value_or(LHArray{}));
    // May be empty even for a sprite with shapes of its own. There is then nothing to compare
    // with, and the loop below makes its records from the shapes' sizes alone.
    const std::optional<DocumentShapes> document = documentShapes(sprite);
    const std::optional<OutlineForm> documentForm =
        document ? std::optional{outlineForm(document->shapes)} : std::nullopt;
    const OutlineForm levelForm = outlineForm(shapes);

    Json fixtures = Json::array();
    bool isUnique = false;
    for (const LHDictionary& shape : shapes) {
        const LHObject* points = shape.objectForKey("Fixture");
        const bool hasPoints = points && points->arrayValue() && points->arrayValue()->count() > 0;
        const double width = shape.floatForKey("LHWidth");
        // Without points, or without a document form, the record is centred on the sprite and
        // sized by halves: an LHWidth of 60 and an LHHeight of 20 give a box of half sizes 30 and
        // 10.
        if (!hasPoints || !documentForm) {
            Json record = fixture(shape, shape);
            if (!hasPoints && shape.boolForKey("IsCircle")) {
                record.set("radius", width / 2);
            } else {
                record.set("box", box(0, 0, width / 2, shape.floatForKey("LHHeight") / 2));
            }
            // When the two forms agree, a shape with points adds no fixture. If that holds for
            // each shape, the list stays empty and the document's geometry is used after the loop.
            fixtures.push(std::move(record));
        } else if (!matches(levelForm, *documentForm)) {
            // Each such shape adds the polygons of the whole level outline, with its own material.
            isUnique = true;
            // Two such shapes of one polygon each therefore give four fixtures. Circle markers
            // have no points to write and are passed over.
            for (const OutlineEntry& entry : levelForm) {
                const auto* polygons = std::get_if<std::vector<std::vector<double>>>(&entry);
                if (!polygons) continue;
                for (const std::vector<double>& polygon : *polygons) {
                    fixtures.push(fixture(shape, shape).set("polygon", Json::arrayOf(polygon)));
                }
            }
        }
    }
    if (!fixtures.empty()) return bodyRecord(keys, std::move(fixtures), false, isUnique);

    // The last shape's material goes to each of the document's fixtures. With no shapes the
    // pointer is null, and each document shape keeps its own material.
    std::optional<Json> body = documentBody(sprite, keys, shapes.empty() ? nullptr : &shapes.back());
    if (!body) return std::nullopt;
    return body->set("handleBySH", false).set("isFixturesUnique", false);
}

// Nothing comes back for a track without options, without its full properties, without physics, or
// with a type of NO_BODY.
std::optional<Json> terrainBody(const LHBezierTrack& track) {
    if (track.lhProp.values.empty() || track.lhFullProperties.isEmpty()) return std::nullopt;
    const std::optional<LHDictionary> properties = track.lhFullProperties.objectForKey("PhysicsProperties")
                                                       ? track.lhFullProperties.dictForKey("PhysicsProperties")
                                                       : std::nullopt;
    if (!properties || properties->intForKey("Type") == NO_BODY) return std::nullopt;
    const TrackOptions& options = track.lhProp;
    // The first test that holds wins, so a track marked both as edge and as rectangle is written
    // as "edge".
    const char* type = options.isOne("isEdge")   ? "edge"
                       : options.has("isRect")   ? "box"
                       : options.has("isCircle") ? "circle"
                                                 : "polygon";
    return bodyKeys(*properties).set("fixture_type", type).set("fixtures", Json::array({material(*properties)}));
}

}  // namespace dz::level_export
