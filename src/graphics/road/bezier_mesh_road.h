#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/directories.h"
#include "foundation/display/node.h"
#include "graphics/road/road_body.h"
#include "graphics/road/tiled_mesh.h"

namespace dz {

/// A placeable road block: a cubic Bézier path read from a file, resampled at an even spacing, with a textured road
/// band along it and a filled, textured ground below it. The ground's physics body is added only by
/// `createGroundPhysics`, once the block stands where it belongs.
///
/// A path file is `[[node, ...], ...]`, of which the first path is used. A node is `[anchor, out, in]`, each `[x, y]`:
/// its anchor, the handle that leaves it towards the next node, and the one that arrives from the previous node.
class BezierMeshRoad : public Node {
public:
    struct PathNode {
        Vec2 anchor;
        Vec2 out;
        Vec2 in;
    };
    using Path = std::vector<PathNode>;

    struct Options {
        /// The path file; the block of 300 when empty.
        std::string data;
        Directory baseDir = Directory::Resource;
        double spacing = 24;
        /// The band joins its end to its start, and the ground is not closed down to the bottom.
        bool isClosed = false;
        /// The band's width across the path; its texture's height when absent.
        std::optional<double> trackHeight;
        /// How far the ground reaches below the lowest road point; the usable screen height when absent.
        std::optional<double> groundHeight;
        /// The ground's outline takes every one of this many coordinates, two to a point: 8 is every fourth point.
        int groundStep = 8;
        /// Textures; without one there is no band, or no ground and no physics.
        std::string track;
        std::string ground;
        RoadBody body{};
    };

    /// What `createGroundPhysics` builds: the ground's triangles in the ground mesh's own coordinates.
    struct GroundPhysics : RoadBody {
        std::vector<Vec2> vertices;
        /// Three a triangle, counted from 1.
        std::vector<int> indices;
    };

    /// Throws, naming the file, when the path file is missing or broken, or its first path has no length.
    explicit BezierMeshRoad(Options options);

    static Path readPath(const std::string& file, Directory directory = Directory::Resource);
    /// Points `spacing` apart along the sampled curve. Every anchor is among them, and the count starts again at each,
    /// so the last step before an anchor is shorter. Segments of no length and repeated points are left out.
    static std::vector<Vec2> calculateEvenlySpacedPoints(const Path& path, double spacing, double resolution = 1);

    /// A band along the points, as wide as its texture unless a width is given, over which the texture repeats.
    RoadMesh& createRoadMesh(const std::vector<Vec2>& points, const std::string& texture, std::optional<double> width,
                             bool isClosed);
    /// The ground below the points down to `depth` below the lowest of them, with its physics record. Throws for fewer
    /// than two points.
    TiledMesh& createGroundMesh(const std::vector<Vec2>& points, const std::string& texture, int step, double depth,
                                bool isClosed);
    void createGroundPhysics();
    /// The top left of the block, in content coordinates, by which a picker snaps it to its grid.
    Vec2 getLeftTop() const;

    const Options& options() const { return options_; }
    const std::vector<Vec2>& points() const { return points_; }
    RoadMesh* track() const { return track_.get(); }
    TiledMesh* ground() const { return ground_.get(); }
    const std::optional<GroundPhysics>& groundPhysics() const { return lhFixture_; }

private:
    Options options_;
    std::vector<Vec2> points_;
    Handle<RoadMesh> track_;
    Handle<TiledMesh> ground_;
    std::optional<GroundPhysics> lhFixture_;
};

}  // namespace dz
