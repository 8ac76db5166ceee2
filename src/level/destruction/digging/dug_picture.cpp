/*
 * Draws a dug terrain from plain triangles: a soil patch and a rim patch for each grid cell, and
 * stretches of road or outline that are cut down triangle by triangle. The constructor builds
 * these and hides the terrain's meshes, but keeps handles to them because draw() still paints with
 * their fills. After a cut, update() remakes the changed cells from the grid, subtracts the
 * removed rings from the bands, and lets soil and crumbs fall beside the terrain. The grid must
 * have made the cut first, since update() reads its new state.
 */
#include "level/destruction/digging/dug_picture.h"

#include "engine/display/outline_shapes.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/time/tweens.h"
#include "level/godot/godot_bezier_track.h"

namespace dz {
namespace {

using geometry::Ring;

/// A band no wider than this is an outline rather than a road.
constexpr double WIDEST_OUTLINE = 24;
constexpr double RIM_SHADE = 0.7;
/// UVs across an outline's picture.
constexpr Vec2 ABOVE{0.5, 0}, MIDDLE{0.5, 0.5}, BELOW{0.5, 1};
constexpr int JOIN_CORNERS = 8;
constexpr size_t SCRAPS_PER_STRETCH = 16;

constexpr Millis FALL_TIME = 500ms;
constexpr double FALL_DEPTH = 260;
constexpr size_t CRUMBS_PER_CUT = 2;
constexpr double CRUMB_RADIUS = 13;
constexpr double CRUMB_SPREAD = 170;
constexpr double CRUMB_TOSS = 420;

/// Lets something fall, fade and go. `toss` is how far it would drift and rise if it weighed nothing.
void letFall(DisplayObject& object, Vec2 toss = {}) {
    const auto fly = [&object, toss, start = object.position()](double share) {
        // The toss is spent evenly while the fall grows with the square, so the object ends
        // FALL_DEPTH below its start whatever toss.y is. With toss.y = -420 the offset is -420s +
        // 680s², which peaks about 65 up at s = 0.31 and ends 260 down.
        object.setPosition(start + toss * share + Vec2{0, (FALL_DEPTH - toss.y) * share * share});
        object.setAlpha(1 - std::pow(share, 3));
    };
    tweens().add(object, {.time = FALL_TIME, .onUpdate = fly, .onComplete = [&object] { object.removeSelf(); }});
}

/// Takes the unit triangle to a, b, c.
Transform basis(Vec2 a, Vec2 b, Vec2 c) {
    return {b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y, a.x, a.y};
}

Ring triangleOf(const Mesh& mesh, const std::vector<Vec2>& points, size_t first) {
    const int* corner = &mesh.indices()[first];
    return {points[corner[0]], points[corner[1]], points[corner[2]]};
}

/// From points to UVs, as the triangle that starts at that index has it.
Transform uvMapOf(const Mesh& mesh, const std::vector<Vec2>& points, size_t first) {
    const int* corner = &mesh.indices()[first];
    const Ring p = triangleOf(mesh, points, first);
    // The inverse takes a point back to the unit triangle, and the other basis takes it on to the
    // UVs. With points (0,0), (100,0), (0,100) and UVs (0,0), (1,0), (0,1), the point (50,50) gets
    // (0.5,0.5). A triangle without area has no inverse, so a default transform stands in.
    return basis(mesh.uv(corner[0]), mesh.uv(corner[1]), mesh.uv(corner[2])) *
           basis(p[0], p[1], p[2]).inverse().value_or(Transform{});
}

/// A ground's texture lies evenly over it, so its largest triangle tells for all.
Transform uvMapOf(const Mesh& mesh, const std::vector<Vec2>& points) {
    Transform toUv;
    double largest = 0;
    for (size_t first = 0; first < mesh.indices().size(); first += 3) {
        const double area = std::abs(geometry::signedArea(triangleOf(mesh, points, first)));
        if (area > largest) std::tie(largest, toUv) = std::pair(area, uvMapOf(mesh, points, first));
    }
    return toUv;
}

/// Whether a scrap of a band still has soil under it, or hangs in the air.
bool liesOnSoil(const geometry::Polygon& scrap, const SoilGrid& grid) {
    Vec2 middle;
    for (const Vec2 corner : scrap.outer) middle += corner / double(scrap.outer.size());
    // Corners are tried one unit in towards the middle, because one right on the soil's edge could
    // be judged either way. A single hit keeps the scrap.
    return grid.contains(middle) || std::ranges::any_of(scrap.outer, [&](Vec2 corner) {
               return grid.contains(corner + (middle - corner).normalized());
           });
}

}  // namespace

std::vector<Vec2> bodyPointsOf(Mesh& mesh, const GodotBezierTrack& terrain) {
    TerrainFixture vertices{mesh, {}};
    for (int i = 0; i < mesh.numVertices(); ++i) vertices.vertices.push_back(mesh.vertex(i) - mesh.vertexOffset());
    return terrain.bodyPoints(vertices);
}

void DugPicture::Patch::append(const geometry::Triangulation& triangles, const Transform& toUv) {
    // Indices go in before the points, while positions.size() is still the offset: with 4 points
    // already there, index 2 becomes 6.
    for (const int index : triangles.indices) indices.push_back(int(positions.size()) + index);
    for (const Vec2 point : triangles.vertices) {
        bounds = positions.empty() ? Rect::at(point) : bounds.including(point);
        positions.push_back(point);
        uvs.push_back(toUv.apply(point));
    }
}

void DugPicture::Patch::appendFan(std::span<const Vec2> corners, std::span<const Vec2> cornerUvs) {
    const int first = int(positions.size());
    bounds = positions.empty() ? Rect::enclosing(corners) : bounds.united(Rect::enclosing(corners));
    positions.insert(positions.end(), corners.begin(), corners.end());
    uvs.insert(uvs.end(), cornerUvs.begin(), cornerUvs.end());
    for (int i = 2; i < std::ssize(corners); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

// The quad straddles the edge, half its width on either side. Minus `side` points away from the
// soil, as in SoilGrid's justOutside(), so the top of the outline's picture faces outwards.
void DugPicture::Patch::appendRim(const SoilGrid::Edge& edge, double width) {
    const Vec2 side = (edge.to - edge.from).normalized().perpendicular() * (width / 2);
    appendFan(std::array{edge.from - side, edge.to - side, edge.to + side, edge.from + side},
              std::array{ABOVE, ABOVE, BELOW, BELOW});
}

void DugPicture::Patch::appendJoin(Vec2 center, double width) {
    // Holds the centre, eight corners and the first corner again: i = 9 turns by 405 degrees, the
    // same as the 45 of i = 1, which closes the fan. The disc fills the gap where two rims meet at
    // an angle.
    std::array<Vec2, JOIN_CORNERS + 2> disc{center}, discUvs{MIDDLE};
    for (size_t i = 1; i < disc.size(); ++i) {
        disc[i] = center + Vec2{width / 2, 0}.rotatedDegrees(360.0 * double(i) / JOIN_CORNERS);
        discUvs[i] = ABOVE;
    }
    appendFan(disc, discUvs);
}

void DugPicture::Patch::draw(Painter& painter, const Paint& paint, const Placement& placement) const {
    if (indices.empty()) return;
    painter.drawTriangles({.positions = positions, .uvs = uvs, .indices = indices, .bounds = bounds}, paint, placement);
}

void DugPicture::Stretch::rebuild() {
    patch = {};
    for (const Scrap& scrap : scraps) patch.append(geometry::triangulate(scrap.area), scrap.toUv);
}

/// Soil on its way down.
class DugPicture::Landslip final : public DisplayObject {
public:
    Landslip(Patch soil, Handle<Mesh> ground) : soil_(std::move(soil)), ground_(std::move(ground)) {}

    std::optional<Rect> localBounds() const override { return std::nullopt; }
    void draw(Painter& painter, const Placement& placement) const override {
        if (ground_) soil_.draw(painter, ground_->fill(), placement);
    }

private:
    Patch soil_;
    Handle<Mesh> ground_;
};

DugPicture::DugPicture(GodotBezierTrack& terrain, const SoilGrid& grid, Color mudColor)
    : mudColor_(mudColor), ground_(terrain.ground()), soil_(grid.cells().size()), rims_(grid.cells().size()) {
    // Undoes the parent's scale, which the body's points already include: under a terrain scaled
    // by 2 this is scaled by 0.5.
    setScaleXY(Vec2{1, 1} / terrain.scaleXY());
    rimPaint_.color = {mudColor.r * RIM_SHADE, mudColor.g * RIM_SHADE, mudColor.b * RIM_SHADE, 1};
    if (ground_) {
        groundToUv_ = uvMapOf(*ground_, bodyPointsOf(*ground_, terrain));
        ground_->setVisible(false);
        // On an uncut grid this makes no rims, so the rim width can wait for the loop below.
        for (int index = 0; index < std::ssize(soil_); ++index) updateCell(grid, index);
    }
    for (TiledMesh* band : terrain.trackPieces()) {
        // Outlines are bands too, but the last one found also dresses the cut faces. One of zero
        // width lends its fill and leaves the default rim width.
        if (const double width = band->material().size.y; width <= WIDEST_OUTLINE) {
            outline_ = band;
            if (width > 0) rimWidth_ = width;
        }
        addBand(*band, bodyPointsOf(*band, terrain));
        band->setVisible(false);
    }
    for (Stretch& stretch : bands_) stretch.rebuild();
}

void DugPicture::addBand(Mesh& mesh, const std::vector<Vec2>& points) {
    for (size_t first = 0; first < mesh.indices().size(); first += 3) {
        if (first / 3 % SCRAPS_PER_STRETCH == 0) bands_.push_back({mesh});
        const Ring triangle = triangleOf(mesh, points, first);
        // A band's picture follows its bends, so each triangle keeps its own UV map. The box stays
        // that of the whole triangle, which still encloses whatever cuts leave of it.
        bands_.back().scraps.push_back({Rect::enclosing(triangle), uvMapOf(mesh, points, first), {{triangle}}});
    }
}

void DugPicture::update(const SoilGrid& grid, const SoilGrid::Cut& cut) {
    if (ground_) {
        for (const int index : cut.changedCells) updateCell(grid, index);
    }
    // Runs even if no cell changed, since a band may reach beyond the soil or have no ground at
    // all.
    cutBands(grid, cut.removed);
    if (ground_ && !cut.fallen.empty()) dropSoil(cut.fallen);
    if (!cut.changedCells.empty()) throwCrumbs(grid, cut);
}

void DugPicture::dropSoil(const clipping::Area& fallen) {
    Patch soil;
    soil.append(geometry::triangulate(fallen), groundToUv_);
    // The terrain must itself have a parent, because the soil is added there. The landslip takes
    // the terrain's position and rotation but not its scale, which the body's points already have.
    const Group& terrain = *parent();
    auto& landslip = terrain.parent()->add<Landslip>(std::move(soil), ground_);
    landslip.setPosition(terrain.position());
    landslip.setRotation(terrain.rotation());
    letFall(landslip);
}

void DugPicture::throwCrumbs(const SoilGrid& grid, const SoilGrid::Cut& cut) {
    // They fly from the face that the cutter has left.
    const Ring& cutter = cut.removed.front();
    const Vec2 middle = Rect::enclosing(cutter).center();
    Ring face;
    for (const Vec2 corner : cutter) {
        // A corner is on the face if there is still soil CRUMB_RADIUS further out from the middle.
        // If no corner is, nothing gets thrown.
        if (grid.contains(corner + (corner - middle).normalized() * CRUMB_RADIUS)) face.push_back(corner);
    }
    Group& layer = *parent()->parent();
    Random& random = engine().random();
    for (size_t i = 0; i < std::min(CRUMBS_PER_CUT, face.size()); ++i) {
        const Vec2 from = face[size_t(random.between(0, double(face.size()))) % face.size()];
        auto& crumb = layer.add<CircleShape>(CRUMB_RADIUS * random.between(0.6, 1.4));
        crumb.setFillColor(i % 2 == 0 ? mudColor_ : rimPaint_.color);
        crumb.setPosition(layer.contentToLocal(localToContent(from)));
        letFall(crumb, {CRUMB_SPREAD * random.between(-1, 1), -CRUMB_TOSS * random.between(0.5, 1.5)});
    }
}

void DugPicture::updateCell(const SoilGrid& grid, int index) {
    const SoilGrid::Cell& cell = grid.cells()[index];
    soil_[index] = rims_[index] = {};
    soil_[index].append(cell.triangles, groundToUv_);
    const std::vector<SoilGrid::Edge> edges = grid.cutEdges(cell);
    for (size_t i = 0; i < edges.size(); ++i) {
        rims_[index].appendRim(edges[i], rimWidth_);
        rims_[index].appendJoin(edges[i].from, rimWidth_);
        // Each edge has a disc at its start, so its end needs one only where the chain breaks.
        // Edges A-B, B-C, C-D get discs at A, B, C and D.
        if (edges[(i + 1) % edges.size()].from != edges[i].to) rims_[index].appendJoin(edges[i].to, rimWidth_);
    }
}

void DugPicture::cutBands(const SoilGrid& grid, const std::vector<Ring>& cutters) {
    Rect reach = Rect::enclosing(cutters.front());
    for (const Ring& cutter : cutters) reach = reach.united(Rect::enclosing(cutter));
    for (Stretch& stretch : bands_) {
        if (!stretch.patch.bounds.overlaps(reach)) continue;
        for (Scrap& scrap : stretch.scraps) {
            if (!scrap.box.overlaps(reach)) continue;
            scrap.area = clipping::subtract(scrap.area, cutters);
            // Parts left in the air go as well, judged by the grid as it is after the cut. Without
            // a ground there is no soil to judge by, and only the cutters count.
            if (ground_) std::erase_if(scrap.area, [&](const auto& part) { return !liesOnSoil(part, grid); });
        }
        std::erase_if(stretch.scraps, [](const Scrap& scrap) { return scrap.area.empty(); });
        stretch.rebuild();
    }
}

void DugPicture::draw(Painter& painter, const Placement& placement) const {
    if (ground_) {
        for (const Patch& patch : soil_) patch.draw(painter, ground_->fill(), placement);
    }
    for (const Stretch& stretch : bands_) {
        if (stretch.mesh) stretch.patch.draw(painter, stretch.mesh->fill(), placement);
    }
    for (const Patch& patch : rims_) patch.draw(painter, outline_ ? outline_->fill() : rimPaint_, placement);
}

}  // namespace dz
