#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/group.h"
#include "engine/physics/body.h"
#include "engine/physics/fixture.h"
#include "foundation/math/bezier.h"
#include "graphics/road/tiled_mesh.h"
#include "level/plist/lh_bezier_look.h"
#include "level/plist/lh_custom_classes.h"
#include "level/plist/lh_object.h"

namespace dz {

/// The settings of one action of an "onLoad" text, key by key, all texts.
using OnLoadAction = std::map<std::string, std::string, std::less<>>;

/// An "onLoad" text read as actions: white space goes, brace groups are set aside whole, actions part at ";" and their
/// pieces at ",", each further piece at its last "=". A repeated action name keeps its last action.
std::map<std::string, OnLoadAction, std::less<>> parseOnLoadActions(std::string_view text);

/// What a bezier's "prop" action says of the road and ground that it draws.
struct TrackOptions {
    OnLoadAction values;
    /// It names a road or a ground texture.
    bool isBezierTrack = false;

    bool has(std::string_view key) const { return values.contains(key); }
    /// Exactly "1".
    bool isOne(std::string_view key) const;
    /// The text; empty when absent.
    const std::string& text(std::string_view key) const;
    /// A text that reads as a number; nothing otherwise.
    std::optional<double> number(std::string_view key) const;
};

/// The track options of a bezier node whose custom class has an "onLoad" text with a "prop" action; nothing otherwise.
std::optional<TrackOptions> detectTrack(const LHDictionary& node);

/// Turns a closed line clockwise on screen, or counter-clockwise with `reverse`, judged at its leftmost point against
/// the nearest points either side that differ from it.
void orientOutline(std::vector<Vec2>& points, bool reverse);

/// The segments of a "Curves" list of curve dictionaries.
std::vector<BezierSegment> curveSegments(const std::optional<LHArray>& curves);

/// What a road's or ground's body is made of, kept so that the body can be built once the node stands where it
/// belongs. The vertices lie in `coordinate`'s own space.
struct LHTrackFixture {
    enum class Shape { Box, Circle, Shapes };

    Handle<DisplayObject> coordinate;
    BodyType type{};
    double density = 0;
    /// Always 1, whatever the editor says.
    double friction = 1;
    double bounce = 0;
    bool isSensor = false;
    /// A group of 0 is written as -11.
    CollisionFilter filter;
    std::vector<Vec2> vertices;
    /// Three a triangle, from 1; none for a chain along the vertices.
    std::vector<int> indices;
    Shape shapeType = Shape::Shapes;
};

/// A ground that a repeating texture covers across its box, scaled and turned as the track asks.
class LHGroundMesh : public TiledMesh {
public:
    using TiledMesh::TiledMesh;

    /// One repeat covers the texture's size times the editor's tiling factors, turned by `tilingRotation` degrees.
    void changeMaterial(const MeshMaterial& material) override;

    double tilingScaleX = 1;
    double tilingScaleY = 1;
    double tilingRotation = 0;
};

/// A road, a filled ground, or both, drawn in the editor as a bezier marked by its custom class's "prop" action.
/// `bezierWithDictionary` keeps the points; the scene loader builds the view once it knows the holes, and the level
/// entry builds the body. Its layer owns it.
class LHBezierTrack : public Group, public LHBezierLook {
public:
    using Holes = std::shared_ptr<std::vector<Handle<Group>>>;

    /// Made on top of `parent`, without a view.
    static LHBezierTrack& bezierWithDictionary(Group& parent, const LHDictionary& node, TrackOptions options);

    LHBezierTrack(const LHDictionary& node, TrackOptions options);

    /// The ground with its holes cut out, the road above it, and what the body will be made of.
    void createViewWithHole();
    /// A body from `lhFixture`; nothing without one. Any earlier body is replaced.
    void createPhysicObjectForSprite();
    /// The "color" option tints the ground alone.
    void setFillColor(Color) {}

    void removeSelf() override;

    LHGroundMesh* ground() const { return ground_.get(); }
    DisplayObject* track() const { return track_.get(); }

    std::string lhNodeType = "LHBezierTrack";
    std::optional<LHCustomClass> lhUserCustomInfo;
    std::string lhUserClassName;
    double groundRotation = 0;
    double groundTilingScaleX = 1;
    double groundTilingScaleY = 1;
    double spacing = 512;
    LHDictionary lhFullProperties;
    std::optional<LHArray> lhCurves;
    /// The evenly spaced points; the scene loader drops them after the view when there are no holes.
    std::optional<std::vector<Vec2>> lhBezierEvenlyPoints;
    TrackOptions lhProp;
    /// Beziers cut out of the ground; clones share the list.
    Holes holes;
    /// Where the scene loader left it after centring it on its content.
    std::optional<Vec2> lhInitPosition;
    std::optional<LHTrackFixture> lhFixture;

private:
    Handle<LHGroundMesh> ground_;
    Handle<DisplayObject> track_;
};

/// The body data of a track whose vertices are given in the track's space; nothing with `nophysic` or a body "Type"
/// of 3.
std::optional<LHTrackFixture> createTrackFixture(const LHBezierTrack& track, const DisplayObject& coordinate,
                                                 const std::vector<Vec2>& points, std::vector<int> indices = {});

/// The points, every `step`-th with the last always among them; an open line is closed down to `depth` below its
/// lowest point.
std::vector<Vec2> createGroundOutline(const std::vector<Vec2>& points, int step, double depth, bool isClosed);

/// The ground below (or, closed, inside) the points, made inside the track; sets the track's `lhFixture`.
/// `depth` is how far an open ground reaches below the line.
LHGroundMesh* createGroundMesh(LHBezierTrack& track, const std::vector<Vec2>& points, const std::string& texture,
                               int step, double depth, bool isClosed, bool isEdge);
/// The same with the track's holes cut out. Null, without a fixture, when nothing is left.
LHGroundMesh* createGroundMeshWithHoles(LHBezierTrack& track, const std::vector<Vec2>& points,
                                        const std::string& texture, int step, double depth, bool isClosed, bool isEdge);

}  // namespace dz
