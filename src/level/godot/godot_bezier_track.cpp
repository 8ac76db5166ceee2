/*
 * Builds a terrain from its record: the ground mesh, the road along the curve, and the geometry
 * from which a body can be made. `onCreate` adds the meshes first, then stores the fixture
 * geometry in the meshes' own space, and only then places and recentres the whole. When a body is
 * wanted, `buildBody` picks the shapes for the fixture type, and `bodyPoints` carries the stored
 * points up to the terrain's space at its present scale. The meshes can be given new textures
 * later without touching the stored geometry.
 */
#include "level/godot/godot_bezier_track.h"

#include <algorithm>

#include "engine/display/container.h"
#include "foundation/display/world.h"
#include "foundation/log.h"
#include "graphics/image.h"

namespace dz {
namespace {

using godot::FixtureType;

/// Terrains share a negative group unless they name another, so that they never push each other.
constexpr std::int16_t TERRAIN_GROUP = -11;
// The cross product of two edges is twice the triangle's area, so triangles under half a square
// unit are left out.
constexpr double MIN_DOUBLED_AREA = 1;

// The record's own texture size comes before the one in the image table. If neither is known, the
// mesh keeps the material it was made with and only gets its colour.
template <class MeshType>
MeshType& addMesh(Group& parent, const godot::MeshRecord& record) {
    auto& mesh = parent.add<MeshType>(record.geometry);
    if (!record.texture.empty()) {
        const std::optional<Vec2> size =
            record.textureSize ? record.textureSize : images().getImageInfo(record.texture);
        if (size) mesh.changeMaterial({record.texture, *size});
    }
    mesh.setFillColor(record.color);
    return mesh;
}

// Measures between the highest and lowest curve points, with y growing downwards; an empty curve
// counts as flat.
double heightSpan(const std::vector<CurvePoint>& curve) {
    if (curve.empty()) return 0;
    const auto [top, bottom] = std::ranges::minmax(curve, {}, [](const CurvePoint& point) { return point.position.y; });
    return bottom.position.y - top.position.y;
}

// Without a ground there is no filled area to make a body from, so each type but `Track` falls
// back to an edge.
FixtureType effectiveType(FixtureType type, bool hasGround) {
    return hasGround || type == FixtureType::Track ? type : FixtureType::Edge;
}

// The first fixture's material stands for the whole terrain. Group 0 counts as not named and
// becomes the shared terrain group.
Fixture materialOf(const godot::PhysicProperties& properties) {
    Fixture material = properties.fixtures.empty() ? Fixture{} : properties.fixtures.front().material;
    if (material.filter.groupIndex == 0) material.filter.groupIndex = TERRAIN_GROUP;
    return material;
}

void addTriangles(std::vector<FixtureShape>& shapes, const std::vector<Vec2>& points, const std::vector<int>& indices) {
    // Indices left over after the last full triple are ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        if (std::abs((b - a).cross(c - b)) < MIN_DOUBLED_AREA) {
            logger().D("shape is zero");
        } else {
            shapes.push_back(FixturePolygon{{a, b, c}});
        }
    }
}

}  // namespace

// Bases are initialised before members, so the properties are copied out of `record` before it is
// moved into `godotData_`. With `nophysic` only the base's copy is empty; the record still holds
// its own.
GodotBezierTrack::GodotBezierTrack(godot::TerrainRecord record, TerrainOptions options)
    : BodyBuilder(options.nophysic ? std::nullopt : record.physicProperties),
      godotData_(std::move(record)),
      options_(options) {}

void GodotBezierTrack::onCreate() {
    const godot::TerrainRecord& record = godotData_;
    logger().D("Create terrian: " + record.name);
    setName(record.name);
    attach<LevelObject>(LevelObject{.lhUniqueName = record.name, .lhUserCustomInfo = record.customInfo});
    if (record.ground) createGround(*record.ground);
    if (record.track) createTrack(*record.track);
    if (physicProperties) createFixturesData();
    if (record.visible) setVisible(*record.visible);

    setPosition(record.position);
    setScaleXY(record.scale);
    setRotation(record.rotation);
    // Recentring moves the origin, so the shift is measured straight after it. With a record
    // position of (100, 50) and a centre at (130, 40), `anchorOffset_` is (30, -10). `GodotJoint`
    // subtracts it from anchors that the record gives from the old origin.
    display::resetGroupCenter(*this);
    anchorOffset_ = position() - record.position;
}

void GodotBezierTrack::createGround(const godot::GroundRecord& record) {
    ground_ = addMesh<GroundMesh>(*this, record);
    if (!options_.groundHeightOffset || isClosed()) return;

    const Rect whole = Rect::around(ground_->position(), ground_->size());
    // The window keeps the ground's top left corner and width; only its height changes. A curve
    // from y 20 to y 120 with an offset of 200 gives a height of 300.
    const Rect shown =
        Rect::at(whole.topLeft(), {whole.width(), heightSpan(godotData_.curve) + *options_.groundHeightOffset});
    auto& window = add<Container>(shown.size());
    window.setPosition(shown.center());
    window.insert(*ground_);
    // Cancels the window's own position, so that the ground stays where it was within the terrain.
    ground_->translate(-shown.center());
}

void GodotBezierTrack::createTrack(const godot::TrackRecord& record) {
    track_ = add<Group>();
    for (const godot::MeshRecord& piece : record.pieces) addMesh<TiledMesh>(*track_, piece);
    // A road is generated from the curve only when the export brought no finished pieces. A height
    // of 0 or less is passed on as no height.
    if (record.pieces.empty() && !record.texture.empty()) {
        createRoadMesh(*track_, edgeChain(), record.texture,
                       record.trackHeight > 0 ? record.trackHeight : std::optional<double>{}, isClosed());
    }
}

std::vector<TiledMesh*> GodotBezierTrack::trackPieces() const {
    std::vector<TiledMesh*> pieces;
    if (!track_) return pieces;
    for (DisplayObject& child : track_->children()) {
        if (auto* piece = child.as<TiledMesh>()) pieces.push_back(piece);
    }
    return pieces;
}

std::vector<Vec2> GodotBezierTrack::edgeChain() const {
    // Exported edge points take precedence; the curve is sampled only when there are none.
    if (!godotData_.edgePoints.empty()) return godotData_.edgePoints;
    return calculateEvenlySpacedPoints(Curve(godotData_.curve).segments(), godotData_.spacing);
}

// A ground takes precedence over a road, and gives either an edge chain or its triangles. A road
// alone gives one entry per exported piece for type `Track`, and otherwise a single chain.
void GodotBezierTrack::createFixturesData() {
    const FixtureType type = getPhysicsFixtureType();
    if (ground_) {
        const godot::GroundRecord& record = *godotData_.ground;
        TerrainFixture fixture = type == FixtureType::Edge ? TerrainFixture{ground_, edgeChain()}
                                                           : TerrainFixture{ground_, record.geometry.vertices,
                                                                            record.geometry.indices, record.holesIndex};
        // Takes the points from the record's space into that of the mesh, which is where
        // `bodyPoints` starts.
        for (Vec2& vertex : fixture.vertices) vertex -= ground_->vertexOffset();
        lhFixture_.push_back(std::move(fixture));
    } else if (track_ && type == FixtureType::Track) {
        for (const godot::MeshRecord& piece : godotData_.track->pieces) {
            lhFixture_.push_back({track_, piece.geometry.vertices, piece.geometry.indices});
        }
    } else if (track_) {
        lhFixture_.push_back({track_, edgeChain()});
    }
}

std::vector<Vec2> GodotBezierTrack::bodyPoints(const TerrainFixture& fixture) const {
    std::vector<Vec2> points = fixture.vertices;
    // Climbs from the mesh to the terrain, leaving out the terrain itself. A ground inside a
    // cut-off window thus passes through two transforms, its own and the window's.
    for (const DisplayObject* space = &*fixture.coordinate; space && space != this; space = space->parent()) {
        const Transform toParent = space->transform();
        for (Vec2& point : points) point = toParent.apply(point);
    }
    // Only the terrain's scale is applied, not its position or rotation, since the points are
    // meant relative to its origin.
    for (Vec2& point : points) point = point * scaleXY();
    return points;
}

Fixture GodotBezierTrack::fixtureMaterial() const {
    require(physicProperties, "the terrain {} has no physics", name());
    return materialOf(*physicProperties);
}

FixtureType GodotBezierTrack::getPhysicsFixtureType() const {
    // Reads the record, not `physicProperties`, so a `nophysic` copy reports the same type as its
    // source.
    const auto& properties = godotData_.physicProperties;
    return effectiveType(properties ? properties->fixtureType : FixtureType::Edge, godotData_.ground.has_value());
}

std::vector<FixtureShape> GodotBezierTrack::bodyShapes(FixtureType type) const {
    // Absolute scales keep the half sizes positive under a flip: a size of 200 by 100 at scale
    // (-0.5, 1) gives 50 and 50. Box and circle ignore the stored geometry.
    const Vec2 half = size() * Vec2{std::abs(xScale()), std::abs(yScale())} / 2;
    if (type == FixtureType::Box) return {FixtureBox{half.x, half.y}};
    if (type == FixtureType::Circle) return {FixtureCircle{half.x}};

    std::vector<FixtureShape> shapes;
    for (const TerrainFixture& fixture : lhFixture_) {
        if (type == FixtureType::Edge) {
            shapes.push_back(FixtureChain{bodyPoints(fixture), isClosed()});
        } else {
            addTriangles(shapes, bodyPoints(fixture), fixture.indices);
        }
    }
    return shapes;
}

void GodotBezierTrack::buildBody(const godot::PhysicProperties& properties, const BodyOptions& /*options*/) {
    const Fixture material = materialOf(properties);
    std::vector<Fixture> fixtures;
    for (FixtureShape& shape : bodyShapes(effectiveType(properties.fixtureType, godotData_.ground.has_value()))) {
        fixtures.emplace_back(material).shape = std::move(shape);
    }
    godot::addBody(*this, properties, fixtures);
}

void GodotBezierTrack::changeMaterial(const TerrainMaterials& materials) {
    if (!materials.track.empty() && track_) {
        const std::vector<TiledMesh*> pieces = trackPieces();
        // The first piece speaks for the whole road: if it already shows this texture, nothing is
        // rebuilt.
        if (pieces.empty() || pieces.front()->textureName() != materials.track) {
            reCreateTrackMesh(materials.track, materials.trackColor);
        }
    }
    if (!materials.ground.empty() && ground_) {
        ground_->changeMaterial(MeshMaterial::listed(materials.ground));
        ground_->setFillColor(materials.groundColor.value_or(Color{}));
    }
}

void GodotBezierTrack::reCreateTrackMesh(const std::string& texture, std::optional<Color> color) {
    const godot::TerrainRecord& record = godotData_;
    const std::vector<Vec2> points = record.edgePoints.empty()
                                         ? Curve(record.curve).tessellate(record.maxStages, record.toleranceDegrees)
                                         : record.edgePoints;
    // The old children are listed before the new mesh joins the same group, so that the loop below
    // removes only them. `track_` itself stays, and with it the space that the stored fixtures
    // refer to.
    const auto oldPieces = track_->childHandles();
    createRoadMesh(*track_, points, texture, {}, isClosed()).setFillColor(color.value_or(Color{}));
    for (const auto& piece : oldPieces) piece->removeSelf();
}

}  // namespace dz
