#pragma once

#include "foundation/display/node.h"
#include "graphics/road/tiled_mesh.h"
#include "level/godot/body_builder.h"
#include "level/godot/records/records.h"

namespace dz {

struct TerrainOptions {
    /// For a copy that only shows: it never gets a body.
    bool nophysic = false;
    /// Cuts the ground of an open terrain off this far below the lowest point of its curve.
    std::optional<double> groundHeightOffset = {};
};

/// Geometry for a terrain's body. It is kept in the space of the object that shows it, so it stays true however the
/// terrain is moved.
struct TerrainFixture {
    Handle<DisplayObject> coordinate;
    /// The outline, or the points of the edge chain.
    std::vector<Vec2> vertices;
    /// Three to a triangle, from 0; none for an edge chain.
    std::vector<int> indices = {};
    /// See GroundRecord.
    std::vector<int> holesIndex = {};
};

/// What is absent stays as it is, except that a new ground without a colour is white.
struct TerrainMaterials {
    std::string track = {};
    std::optional<Color> trackColor = {};
    std::string ground = {};
    std::optional<Color> groundColor = {};
};

/// A terrain of a scene export: a filled ground, a road along its curve, or both. Its origin is its centre.
/// `parent.add<GodotBezierTrack>(other.godotData(), TerrainOptions{.nophysic = true})` makes a copy.
class GodotBezierTrack : public Node, public BodyBuilder {
public:
    explicit GodotBezierTrack(godot::TerrainRecord record, TerrainOptions options = {});

    const godot::TerrainRecord& godotData() const { return godotData_; }
    bool isClosed() const { return godotData_.isClosed; }
    /// Null when the terrain has none.
    GroundMesh* ground() const { return ground_.get(); }
    Group* track() const { return track_.get(); }
    std::vector<TiledMesh*> trackPieces() const;
    double trackHeight() const { return godotData_.track ? godotData_.track->trackHeight : 0; }
    /// How far centring moved the origin from the record's position.
    Vec2 anchorOffset() const { return anchorOffset_; }

    /// One entry, or one for each piece of a road that is its own body; none for a terrain without physics.
    const std::vector<TerrainFixture>& lhFixture() const { return lhFixture_; }
    /// The entry's vertices as a body takes them: from the terrain's origin, at its scale.
    std::vector<Vec2> bodyPoints(const TerrainFixture& fixture) const;
    /// What every fixture of the body is made of. Throws for a terrain without physics.
    Fixture fixtureMaterial() const;
    /// A terrain without a ground is an edge, unless its road is the body.
    godot::FixtureType getPhysicsFixtureType() const;

    /// The textures must be in the image-info table.
    void changeMaterial(const TerrainMaterials& materials);

private:
    void onCreate() override;
    void buildBody(const godot::PhysicProperties& properties, const BodyOptions& options) override;

    void createGround(const godot::GroundRecord& record);
    void createTrack(const godot::TrackRecord& record);
    void createFixturesData();
    void reCreateTrackMesh(const std::string& texture, std::optional<Color> color);
    std::vector<Vec2> edgeChain() const;
    std::vector<FixtureShape> bodyShapes(godot::FixtureType type) const;

    godot::TerrainRecord godotData_;
    TerrainOptions options_;
    Handle<GroundMesh> ground_;
    Handle<Group> track_;
    std::vector<TerrainFixture> lhFixture_;
    Vec2 anchorOffset_;
};

using GodotTerrain = GodotBezierTrack;

}  // namespace dz
