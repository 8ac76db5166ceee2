/*
 * Reads the JSON values that several record kinds share and checks them before they reach the
 * level's structures. The smallest readers turn flat number lists into points and vertex indices;
 * curves, triangles and fixtures are built on these. readPhysicProperties() ties most of them
 * together, going from the body type to the fixture type and then through each fixture. Bad values
 * are reported through the fail() of the reader that holds them, and the code after such a call
 * relies on it not returning.
 */
#include "level/godot/records/record_fields.h"

#include "config/app_config.h"
#include "foundation/text/string_ext.h"

namespace dz::godot {
namespace {

constexpr std::string_view LEVEL_PICTURES = "res://kestro/";
constexpr std::string_view RESOURCES = "res://";

Vec2 readCenter(const JsonReader& shape) {
    return {shape["x"].number(0), shape["y"].number(0)};
}

Triangles readTriangles(const JsonReader& fixture) {
    const std::vector<Vec2> points = readPoints(fixture["vertices"]);
    // Fixture indices count from 0, unlike those of meshes. readIndices() has already checked the
    // range and the multiple of three, so the loop below can index without checks of its own.
    const std::vector<int> indices = readIndices(fixture["indices"].required(), points.size(), 0);
    Triangles triangles;
    for (size_t i = 0; i < indices.size(); i += 3) {
        triangles.push_back({points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]});
    }
    return triangles;
}

FixtureRecord readFixture(const JsonReader& r) {
    FixtureRecord fixture;
    Fixture& material = fixture.material;
    // Each fallback is the value the material already holds, so an absent field keeps the default
    // of the structure.
    material.density = r["density"].number(material.density);
    material.friction = r["friction"].number(material.friction);
    material.bounce = r["bounce"].number(material.bounce);
    material.isSensor = r["is_sensor"].boolean(false);
    CollisionFilter& filter = material.filter;
    filter.categoryBits = static_cast<std::uint16_t>(r["category"].integer(filter.categoryBits));
    // The cast keeps the low 16 bits, so a mask of -1 becomes 65535, which has every bit set.
    filter.maskBits = static_cast<std::uint16_t>(r["mask"].integer(filter.maskBits));
    filter.groupIndex = static_cast<std::int16_t>(r["group_index"].integer(0));
    fixture.isCustomed = r["isCustomed"].json().isSet();

    // The first key found decides the shape, so a fixture with both "vertices" and "polygon"
    // becomes triangles. With none of the keys, the shape stays as it was constructed.
    if (r.has("vertices")) {
        fixture.shape = readTriangles(r);
    } else if (r.has("polygon")) {
        // A single outline is stored as a list of one, in the same form as "polygons".
        fixture.shape = Polygons{{readPoints(r["polygon"])}};
    } else if (r.has("polygons")) {
        Polygons& polygons = fixture.shape.emplace<Polygons>();
        for (const JsonReader& outline : r["polygons"].items()) polygons.push_back({readPoints(outline)});
    } else if (const JsonReader box = r["box"]; box.isPresent()) {
        fixture.shape =
            FixtureBox{box["halfWidth"].number(), box["halfHeight"].number(), readCenter(box), box["angle"].number(0)};
    } else if (const JsonReader circle = r["circle"]; circle.isPresent()) {
        fixture.shape = FixtureCircle{circle["radius"].number(), readCenter(circle)};
    } else if (r.has("radius")) {
        fixture.shape = Radius{r["radius"].number()};
    } else if (r.has("chain")) {
        fixture.shape = FixtureChain{readPoints(r["chain"])};
    }
    return fixture;
}

FixtureType readFixtureType(const JsonReader& text) {
    constexpr std::pair<std::string_view, FixtureType> TYPES[] = {
        {"polygon", FixtureType::Polygon}, {"edge", FixtureType::Edge},     {"edge_godot", FixtureType::Edge},
        {"box", FixtureType::Box},         {"circle", FixtureType::Circle}, {"track", FixtureType::Track}};
    // A record that names no type counts as an edge, while a name outside the table is an error.
    const std::string name = text.text("edge");
    for (const auto& [known, type] : TYPES) {
        if (known == name) return type;
    }
    text.fail("unknown fixture type " + name);
}

}  // namespace

std::vector<Vec2> readPoints(const JsonReader& list) {
    const std::vector<double> numbers = list.numbers();
    // An odd count would make the loop below read one number past the end.
    if (numbers.size() % 2 != 0) list.fail("expected pairs of numbers");
    std::vector<Vec2> points;
    for (size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

std::vector<int> readIndices(const JsonReader& list, size_t vertexCount, int base) {
    std::vector<int> indices = list.integers();
    if (indices.size() % 3 != 0) list.fail("expected three corners for each triangle");
    for (int& index : indices) {
        // The lower bound is tested first, so the subtraction cannot go negative before the cast
        // to an unsigned type. With base 1 and 4 vertices, 1 to 4 pass and become 0 to 3.
        if (index < base || static_cast<size_t>(index - base) >= vertexCount) {
            list.fail(fmt::format("there is no vertex {}", index));
        }
        // Shifted only after the check, so that the message shows the number as the file has it.
        index -= base;
    }
    return indices;
}

std::vector<CurvePoint> readCurve(const JsonReader& list) {
    std::vector<CurvePoint> curve;
    for (const JsonReader& item : list.items()) {
        const std::vector<Vec2> values = readPoints(item);
        // Each item holds six numbers, in the order position, incoming handle, outgoing handle,
        // which is also the field order of CurvePoint.
        if (values.size() != 3) item.fail("expected a position and two handles");
        curve.push_back({values[0], values[1], values[2]});
    }
    return curve;
}

Color readColor(const JsonReader& text) {
    const std::string hex = text.text();
    try {
        return Color::fromHex(hex);
    } catch (const Error& error) {
        // Raises the parser's message again on this field's reader, so that the complaint belongs
        // to the JSON value and not just to the colour code.
        text.fail(error.what());
    }
}

// Zero is refused as well as negatives, which matters for spacings that loops step by. The
// fallback goes through the same check.
double readPositive(const JsonReader& number, std::optional<double> fallback) {
    const double value = fallback ? number.number(*fallback) : number.number();
    if (value <= 0) number.fail("expected a number above 0");
    return value;
}

CustomInfo readCustomInfo(const JsonReader& record) {
    CustomInfo info;
    for (const auto& [key, text] : record["custom_info"].members()) info[key] = text.text();
    return info;
}

std::string readResourcePath(const JsonReader& text) {
    const std::string path = string_ext::replaceAll(text.text(), LEVEL_PICTURES, appConfig().game.roadAssetsDir);
    return string_ext::replaceAll(path, RESOURCES, "");
}

std::optional<PhysicProperties> readPhysicProperties(const JsonReader& record) {
    const JsonReader r = record["physic_properties"];
    // A missing, non-object or empty entry means no body, just as the type "nophysic" does below;
    // an unknown type is an error instead.
    if (!r.json().isObject() || r.size() == 0) return std::nullopt;
    const std::string typeName = r["object_type"].text();
    if (typeName == "nophysic") return std::nullopt;
    const std::optional<BodyType> type = parseBodyType(typeName);
    if (!type) r["object_type"].fail("unknown body type " + typeName);

    PhysicProperties properties;
    properties.objectType = *type;
    properties.fixtureType = readFixtureType(r["fixture_type"]);
    // A list without fixtures passes here; readTerrain() refuses it for terrains, while sprites
    // and groups may have none.
    for (const JsonReader& fixture : r["fixtures"].items()) properties.fixtures.push_back(readFixture(fixture));
    properties.fixedRotation = r["fixed_roation"].boolean(false);
    properties.isBullet = r["is_bullet"].boolean(false);
    // Sleeping and gravity default to on, with a scale of 1, whereas the damping, velocities and
    // other flags default to zero or false.
    properties.canSleep = r["can_sleep"].boolean(true);
    properties.linearDamping = r["linear_damping"].number(0);
    properties.angularDamping = r["angular_damping"].number(0);
    properties.angularVelocity = r["angular_velocity"].number(0);
    properties.gravityScale = r["gravity_scale"].number(1);
    properties.linearVelocity = r["linear_velocity"].vec2({});
    return properties;
}

}  // namespace dz::godot
