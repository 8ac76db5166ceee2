/*
 * Builds a road block from a path file. The constructor reads the path, resamples it into points_
 * and, for each texture that is named, lays a ground and a band along those points.
 * createGroundMesh also records the ground's triangles in lhFixture_, but no body exists until
 * createGroundPhysics turns that record into fixtures. That call reads the ground's transform as
 * it stands then, so it has to follow the constructor and any change to how the ground sits in the
 * block.
 */
#include "graphics/road/bezier_mesh_road.h"

#include <algorithm>
#include <cmath>

#include "config/app_config.h"
#include "config/layout.h"
#include "engine/physics/physics.h"
#include "foundation/json/json_reader.h"
#include "foundation/storage/assets_manager.h"
#include "foundation/storage/file_util.h"
#include "graphics/geometry/poly.h"
#include "graphics/image.h"

namespace dz {
namespace {

constexpr std::string_view DEFAULT_PATH = "bezier_curve/block300.json";

// At t = 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8; at 0 and 1 just the anchor of that end is
// left.
Vec2 cubic(const BezierMeshRoad::PathNode& from, const BezierMeshRoad::PathNode& to, double t) {
    const double s = 1 - t;
    return from.anchor * (s * s * s) + from.out * (3 * t * s * s) + to.in * (3 * t * t * s) + to.anchor * (t * t * t);
}

/// The ground's texture spans the box around it once, and the tiling makes it repeat at its own size.
class BezierGround final : public TiledMesh {
public:
    using TiledMesh::TiledMesh;

    // The base call has to come first, as it sets the effect that the tiling is written to. A
    // ground of 600 by 300 with a 100 by 150 picture gets a tiling of 6 and 2.
    void changeMaterial(const MeshMaterial& material) override {
        if (material.filename == textureName()) return;
        TiledMesh::changeMaterial(material);
        const Vec2 tiling = size() / material.size;
        effect()->set("tilingX", tiling.x).set("tilingY", tiling.y);
    }
};

}  // namespace

BezierMeshRoad::Path BezierMeshRoad::readPath(const std::string& file, Directory directory) {
    // Outside the resources, a file that cannot be read is parsed as empty text, so that the
    // parser reports it under the file's name.
    const JsonReader document = directory == Directory::Resource
                                    ? readPackagedJson(file)
                                    : JsonReader::parse(file_util::read(file, directory).value_or(""), file);
    Path path;
    for (const JsonReader& node : document[0].required().items()) {
        path.push_back({node[0].vec2(), node[1].vec2(), node[2].vec2()});
    }
    return path;
}

std::vector<Vec2> BezierMeshRoad::calculateEvenlySpacedPoints(const Path& path, double spacing, double resolution) {
    std::vector<Vec2> points;
    if (path.empty()) return points;
    const auto output = [&points](Vec2 point) {
        if (points.empty() || points.back() != point) points.push_back(point);
    };
    output(path.front().anchor);
    Vec2 previous = path.front().anchor;
    double travelled = 0;
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const PathNode& from = path[k];
        const PathNode& to = path[k + 1];
        const double net = from.anchor.distanceTo(from.out) + from.out.distanceTo(to.in) + to.in.distanceTo(to.anchor);
        // The chord plus half the length of the handle polygon: a straight segment of 100 with its
        // handles in line between the anchors gives 150, so 150 samples at a resolution of 1.
        const double estimated = from.anchor.distanceTo(to.anchor) + net * 0.5;
        const double divisions = std::ceil(estimated * resolution);
        // An infinite count would make the step 0 and the loop endless; the negated comparison
        // also catches NaN.
        if (!(divisions > 0) || !std::isfinite(divisions)) continue;  // a segment of no length
        const double step = 1 / divisions;
        for (double t = 0; t < 1;) {
            t += step;
            // The summed steps may miss 1 by a rounding error, so t is clamped here, and the end
            // is output as the anchor itself.
            const Vec2 q = cubic(from, to, std::min(t, 1.0));
            travelled += previous.distanceTo(q);
            if (t >= 1) {
                travelled = 0;
                output(to.anchor);
            } else {
                // With a spacing of 24 and 24.5 travelled, the point goes 0.5 back from q towards
                // the previous sample, and that 0.5 counts towards the next point. A step longer
                // than the spacing yields several points; a spacing of 0 leaves just the anchors.
                while (spacing > 0 && travelled >= spacing) {
                    const double overshoot = travelled - spacing;
                    const Vec2 spaced = q + (previous - q).normalized() * overshoot;
                    output(spaced);
                    travelled = overshoot;
                    previous = spaced;
                }
            }
            previous = q;
        }
    }
    return points;
}

BezierMeshRoad::BezierMeshRoad(Options options) : options_(std::move(options)) {
    const std::string roads = appConfig().game.roadAssetsDir;
    if (options_.data.empty()) options_.data = roads + std::string(DEFAULT_PATH);
    points_ = calculateEvenlySpacedPoints(readPath(options_.data, options_.baseDir), options_.spacing);
    require(points_.size() >= 2, "{}: the first path has no length", options_.data);
    if (!options_.ground.empty()) {
        ground_ = &createGroundMesh(points_, options_.ground, options_.groundStep,
                                    options_.groundHeight.value_or(layout().RH), options_.isClosed);
    }
    if (!options_.track.empty()) {
        track_ = &createRoadMesh(points_, options_.track, options_.trackHeight, options_.isClosed);
    }
}

RoadMesh& BezierMeshRoad::createRoadMesh(const std::vector<Vec2>& points, const std::string& texture,
                                         std::optional<double> width, bool isClosed) {
    return dz::createRoadMesh(*this, points, texture, width, isClosed);
}

TiledMesh& BezierMeshRoad::createGroundMesh(const std::vector<Vec2>& points, const std::string& texture, int step,
                                            double depth, bool isClosed) {
    require(points.size() >= 2, "a ground needs two points, not {}", points.size());
    const double lowest = std::ranges::max(points, {}, &Vec2::y).y;
    const double bottom = lowest + depth;
    // The step counts coordinates, so 8 gives a stride of 4 points. At least 1, since a stride of
    // 0 would never end the loop below.
    const std::size_t stride = std::size_t(std::max(step / 2, 1));
    geometry::Ring outline;
    for (std::size_t i = 0; i < points.size(); i += stride) outline.push_back(points[i]);
    // With 10 points and a stride of 4 the loop takes 0, 4 and 8; point 9 is added here so that
    // the ground reaches the road's end.
    if (outline.back() != points.back()) outline.push_back(points.back());
    // The bottom corners go under the last point and then under the first, which carries the ring
    // on in the same direction.
    if (!isClosed) outline.insert(outline.end(), {{outline.back().x, bottom}, {outline.front().x, bottom}});

    const IndexedTriangles triangles = Poly(outline, nullptr).convertToMesh();
    MeshGeometry geometry{.vertices = triangles.vertices};
    // The triangles count their vertices from 1 and the mesh from 0. The physics record below
    // keeps the count from 1.
    for (const int index : triangles.indices) geometry.indices.push_back(index - 1);
    auto& mesh = add<BezierGround>(std::move(geometry));
    // An unlisted picture leaves the ground without a material instead of throwing.
    if (const std::optional<Vec2> size = images().getImageInfo(texture)) mesh.changeMaterial({texture, *size});

    GroundPhysics physics{options_.body};
    physics.indices = triangles.indices;
    for (const Vec2 vertex : triangles.vertices) physics.vertices.push_back(vertex - mesh.position());
    lhFixture_ = std::move(physics);
    return mesh;
}

void BezierMeshRoad::createGroundPhysics() {
    if (!lhFixture_ || !ground_) return;
    const Transform toRoad = ground_->transform();
    std::vector<Fixture> fixtures;
    const std::vector<int>& indices = lhFixture_->indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        FixturePolygon triangle;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            // From the mesh's own coordinates to the block's, since the body belongs to the block.
            // Index 1 is vertices[0].
            triangle.points.push_back(toRoad.apply(lhFixture_->vertices[std::size_t(indices[i + corner] - 1)]));
        }
        fixtures.push_back(lhFixture_->fixture(std::move(triangle)));
    }
    physics().addBody(*this, lhFixture_->type, fixtures);
}

Vec2 BezierMeshRoad::getLeftTop() const {
    return contentBounds().topLeft();
}

}  // namespace dz
