#include "graphics/geometry/clipping.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

namespace dz::clipping {
namespace {

/// A power of two, so that results convert back exactly and points that lay on one line still do.
constexpr double STEPS_PER_UNIT = 256;
/// Farther out than any level, and well within the library's range.
constexpr double MAX_COORDINATE = 1e12;

enum class Side { Outer, Hole };

void addRing(ClipperLib::Clipper& clipper, const geometry::Ring& ring, ClipperLib::PolyType role, Side side) {
    ClipperLib::Path path;
    path.reserve(ring.size());
    for (const Vec2 point : ring) {
        if (!(std::abs(point.x) < MAX_COORDINATE && std::abs(point.y) < MAX_COORDINATE)) return;
        path.emplace_back(std::llround(point.x * STEPS_PER_UNIT), std::llround(point.y * STEPS_PER_UNIT));
    }
    // Under the non-zero rule a mirrored outline would otherwise cancel the ones it overlaps.
    if (ClipperLib::Orientation(path) != (side == Side::Outer)) std::ranges::reverse(path);
    clipper.AddPath(path, role, true);
}

void addArea(ClipperLib::Clipper& clipper, const Area& area, ClipperLib::PolyType role) {
    for (const geometry::Polygon& polygon : area) {
        addRing(clipper, polygon.outer, role, Side::Outer);
        for (const geometry::Ring& hole : polygon.holes) addRing(clipper, hole, role, Side::Hole);
    }
}

geometry::Ring toRing(const ClipperLib::Path& path) {
    geometry::Ring ring;
    ring.reserve(path.size());
    for (const auto& point : path) ring.push_back({double(point.X) / STEPS_PER_UNIT, double(point.Y) / STEPS_PER_UNIT});
    return ring;
}

/// Whether a hole lies in an outer ring that it does not cross, but may touch with every corner.
bool liesIn(const geometry::Ring& hole, const geometry::Ring& outer) {
    constexpr double HAIR = 1e-5;
    const Vec2 edge = hole[1] - hole[0];
    // A point just inside the hole, which runs anticlockwise.
    return geometry::contains(outer, hole[0] + edge * 0.5 + Vec2{edge.y, -edge.x} * (HAIR / edge.length()));
}

/// Ties holes by where they lie: the library's own nesting goes astray where rings share edges.
Area execute(ClipperLib::Clipper& clipper, ClipperLib::ClipType operation) {
    ClipperLib::Paths paths;
    clipper.Execute(operation, paths, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    Area area;
    std::vector<geometry::Ring> holes;
    for (const ClipperLib::Path& path : paths) {
        const double size = ClipperLib::Area(path);
        if (size > 0) area.push_back({.outer = toRing(path)});
        if (size < 0) holes.push_back(toRing(path));
    }
    for (geometry::Ring& hole : holes) {
        const double holeSize = -geometry::signedArea(hole);
        geometry::Polygon* smallest = nullptr;
        for (geometry::Polygon& polygon : area) {
            const double size = geometry::signedArea(polygon.outer);
            if (size < holeSize || (smallest && size >= geometry::signedArea(smallest->outer))) continue;
            if (liesIn(hole, polygon.outer)) smallest = &polygon;
        }
        if (smallest) smallest->holes.push_back(std::move(hole));
    }
    return area;
}

}  // namespace

Area unite(std::span<const geometry::Ring> rings) {
    ClipperLib::Clipper clipper;
    for (const geometry::Ring& ring : rings) addRing(clipper, ring, ClipperLib::ptSubject, Side::Outer);
    return execute(clipper, ClipperLib::ctUnion);
}

Area subtract(const Area& subject, std::span<const geometry::Ring> cutters) {
    ClipperLib::Clipper clipper;
    addArea(clipper, subject, ClipperLib::ptSubject);
    for (const geometry::Ring& cutter : cutters) addRing(clipper, cutter, ClipperLib::ptClip, Side::Outer);
    return execute(clipper, ClipperLib::ctDifference);
}

Area subtract(const Area& subject, const geometry::Ring& cutter) {
    return subtract(subject, std::span(&cutter, 1));
}

Area subtract(const Area& subject, const Area& cutter) {
    ClipperLib::Clipper clipper;
    addArea(clipper, subject, ClipperLib::ptSubject);
    addArea(clipper, cutter, ClipperLib::ptClip);
    return execute(clipper, ClipperLib::ctDifference);
}

Area intersect(const Area& subject, const geometry::Ring& window) {
    ClipperLib::Clipper clipper;
    addArea(clipper, subject, ClipperLib::ptSubject);
    addRing(clipper, window, ClipperLib::ptClip, Side::Outer);
    return execute(clipper, ClipperLib::ctIntersection);
}

}  // namespace dz::clipping
