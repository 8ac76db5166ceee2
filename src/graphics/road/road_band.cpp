#include "graphics/road/road_band.h"

#include <cmath>

namespace dz {
namespace {

/// Below this cosine between a cross-section and its segment's normal, the band's edges never meet the section.
constexpr double PARALLEL = 1e-6;

/// The two vertices of a band at one point.
struct Section {
    Vec2 lower;
    Vec2 upper;
};

/// The unit directions into and out of a point; zero where an open line ends.
struct Turn {
    Vec2 in;
    Vec2 out;

    Vec2 normal() const { return (in + out).normalized().perpendicular(); }
};

Turn turnAt(std::span<const Vec2> points, size_t i, bool isClosed) {
    const size_t count = points.size();
    Turn turn;
    if (i > 0 || isClosed) turn.in = (points[i] - points[(i + count - 1) % count]).normalized();
    if (i + 1 < count || isClosed) turn.out = (points[(i + 1) % count] - points[i]).normalized();
    return turn;
}

Section square(Vec2 point, Vec2 normal, double height) {
    return {point + normal * (height / 2), point - normal * (height / 2)};
}

/// Runs both edges of `from` along `direction` up to the line through `point` along `normal`. At a U-turn or a repeated
/// point they never get there, and the section is cut square instead.
Section mitre(const Section& from, Vec2 direction, Vec2 point, Vec2 normal, double height) {
    const double slant = direction.cross(normal);
    if (std::abs(slant) < PARALLEL) {
        if (normal == Vec2{}) normal = (from.lower - from.upper).normalized();
        return square(point, normal, height);
    }
    const auto meet = [&](Vec2 start) { return start + direction * ((point - start).cross(normal) / slant); };
    return {meet(from.lower), meet(from.upper)};
}

void begin(MeshGeometry& mesh, const Section& section, double u) {
    mesh.vertices.insert(mesh.vertices.end(), {section.lower, section.upper});
    mesh.uvs.insert(mesh.uvs.end(), {Vec2{u, 1}, Vec2{u, 0}});
}

void extend(MeshGeometry& mesh, const Section& section, double u) {
    const int base = static_cast<int>(mesh.vertices.size()) - 2;
    begin(mesh, section, u);
    mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
}

/// Collects the pieces of a directional band, one buffer for each facing.
class TrackMgr {
public:
    explicit TrackMgr(const PerFacing<Vec2>& cells) : cells_(cells) {}

    Vec2 getTrackCell(RoadFacing facing) const { return cells_[static_cast<size_t>(facing)]; }
    /// Whether the running piece has this facing.
    bool check(RoadFacing facing) const { return facing == lastType_; }
    const Section& lastSection() const { return last_; }

    /// Starts a new piece, with its texture at the beginning.
    void add(RoadFacing facing, const Section& start) {
        lastType_ = facing;
        last_ = start;
        length_ = 0;
        begin(tracks_[static_cast<size_t>(facing)], start, 0);
    }
    void append(const Section& section, double distance) {
        last_ = section;
        length_ += distance;
        extend(tracks_[static_cast<size_t>(*lastType_)], section, length_ / getTrackCell(*lastType_).x);
    }
    PerFacing<MeshGeometry> takeTracks() { return std::move(tracks_); }

private:
    PerFacing<Vec2> cells_;
    PerFacing<MeshGeometry> tracks_;
    std::optional<RoadFacing> lastType_;
    Section last_;
    double length_ = 0;
};

}  // namespace

MeshGeometry roadBand(std::span<const Vec2> points, double height, double repeatLength, bool isClosed) {
    MeshGeometry mesh;
    if (points.empty()) return mesh;

    Vec2 firstNormal = turnAt(points, 0, isClosed).normal();
    if (firstNormal == Vec2{}) firstNormal = {0, 1};
    const Section first = square(points.front(), firstNormal, height);
    begin(mesh, first, 0);

    Section section = first;
    double distance = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Turn turn = turnAt(points, i, isClosed);
        section = mitre(section, turn.in, points[i], turn.normal(), height);
        distance += points[i - 1].distanceTo(points[i]);
        extend(mesh, section, distance / repeatLength);
    }
    if (isClosed) extend(mesh, first, (distance + points.back().distanceTo(points.front())) / repeatLength);
    return mesh;
}

RoadFacing facingOf(Vec2 direction) {
    if (direction == Vec2{}) return RoadFacing::Right;
    if (std::abs(direction.x) >= std::abs(direction.y)) return direction.x > 0 ? RoadFacing::Up : RoadFacing::Down;
    return direction.y > 0 ? RoadFacing::Right : RoadFacing::Left;
}

PerFacing<MeshGeometry> directionalRoadBands(std::span<const Vec2> points, const PerFacing<Vec2>& cells, double height,
                                             bool isClosed) {
    if (points.size() < 2) return {};
    TrackMgr tracks(cells);
    // Makes sure that a piece facing the way of `direction` is running at `from`, and gives that piece's height.
    const auto runFrom = [&tracks](Vec2 from, Vec2 direction) {
        const RoadFacing facing = facingOf(direction);
        const double pieceHeight = tracks.getTrackCell(facing).y;
        if (!tracks.check(facing)) tracks.add(facing, square(from, direction.perpendicular(), pieceHeight));
        return pieceHeight;
    };

    for (size_t i = 1; i < points.size(); ++i) {
        const Turn turn = turnAt(points, i, isClosed);
        const bool isCorner = facingOf(turn.in) != facingOf(turn.out);
        const Vec2 normal = isCorner ? turn.in.perpendicular() : turn.normal();
        const double pieceHeight = runFrom(points[i - 1], turn.in);
        tracks.append(mitre(tracks.lastSection(), turn.in, points[i], normal, pieceHeight),
                      points[i - 1].distanceTo(points[i]));
    }
    if (isClosed) {
        const Turn turn = turnAt(points, 0, true);
        const bool isCorner = facingOf(turn.in) != facingOf(turn.out);
        const double pieceHeight = runFrom(points.back(), turn.in);
        tracks.append(isCorner ? square(points.front(), turn.in.perpendicular(), pieceHeight)
                               : square(points.front(), turn.normal(), height),
                      points.back().distanceTo(points.front()));
    }
    return tracks.takeTracks();
}

}  // namespace dz
