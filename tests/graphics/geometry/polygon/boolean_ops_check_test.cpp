// The boolean operations against the clipping library, called directly at a scale where its rounding is far below
// the tolerance, on small grids where shared edges, overlaps, holes and touching corners are common.
#include "graphics/geometry/polygon/boolean_ops.h"

#include "engine/core/random.h"

#include <polyclipping/clipper.hpp>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

namespace dz::polygon {
namespace {

constexpr int GRID = 6;
constexpr double SCALE = 0x1p32;
constexpr double AREA_TOLERANCE = 1e-9 * GRID * GRID;
constexpr int CASES = 3000;
constexpr int SAMPLES = 60;
constexpr double RECTANGLES = 0.4;

/// Whether two sides of one geometry run along each other: the operations leave such overlaps alone.
bool overlap(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const Vec2 u = a2 - a1;
    if (u.cross(b1 - a1) != 0 || u.cross(b2 - a1) != 0) return false;
    const double s1 = u.dot(b1 - a1) / u.dot(u), s2 = u.dot(b2 - a1) / u.dot(u);
    return std::max(s1, s2) > 0 && std::min(s1, s2) < 1;
}

struct Side {
    Vec2 a, b;
};

void sidesOf(const Geometry& geometry, std::vector<Side>& sides) {
    if (!geometry.isRing()) {
        for (const Geometry& element : geometry.list()) sidesOf(element, sides);
        return;
    }
    const Ring& ring = geometry.ring();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        if (a != b) sides.push_back({a, b});
    }
}

bool overlapsItself(const Geometry& geometry) {
    std::vector<Side> sides;
    sidesOf(geometry, sides);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        for (std::size_t k = i + 1; k < sides.size(); ++k) {
            if (overlap(sides[i].a, sides[i].b, sides[k].a, sides[k].b)) return true;
        }
    }
    return false;
}

Ring randomRing(Random& random) {
    Ring ring;
    if (random.chance(RECTANGLES)) {
        const double left = random.integer(0, GRID - 1), bottom = random.integer(0, GRID - 1);
        const double right = random.integer(int(left) + 1, GRID), top = random.integer(int(bottom) + 1, GRID);
        ring = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    } else {
        const int count = random.integer(3, 7);
        for (int i = 0; i < count; ++i) ring.push_back(Vec2(random.integer(0, GRID), random.integer(0, GRID)));
    }
    if (random.chance(0.5)) ring.push_back(ring.front());
    if (random.chance(0.1)) ring.insert(ring.begin() + 1, ring[1]);
    return ring;
}

/// A bare ring, a polygon with holes or a multipolygon, none of whose sides run along another of its own.
Geometry randomGeometry(Random& random) {
    while (true) {
        Geometry geometry;
        const int form = random.integer(0, 2);
        if (form == 0) {
            geometry = randomRing(random);
        } else {
            Geometries polygon;
            for (int i = random.integer(1, 3); i > 0; --i) polygon.emplace_back(randomRing(random));
            geometry = std::move(polygon);
            if (form == 2) geometry = Geometries{geometry, Geometries{randomRing(random)}};
        }
        if (!overlapsItself(geometry)) return geometry;
    }
}

void addPaths(const Geometry& geometry, ClipperLib::Paths& paths) {
    if (!geometry.isRing()) {
        for (const Geometry& element : geometry.list()) addPaths(element, paths);
        return;
    }
    ClipperLib::Path& path = paths.emplace_back();
    for (const Vec2 point : geometry.ring())
        path.emplace_back(std::llround(point.x * SCALE), std::llround(point.y * SCALE));
}

ClipperLib::Paths reference(const Geometry& subject, const Geometry& clipping, ClipperLib::ClipType type) {
    ClipperLib::Paths subjectPaths, clippingPaths, result;
    addPaths(subject, subjectPaths);
    addPaths(clipping, clippingPaths);
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subjectPaths, ClipperLib::ptSubject, true);
    clipper.AddPaths(clippingPaths, ClipperLib::ptClip, true);
    clipper.Execute(type, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return result;
}

double area(const ClipperLib::Paths& paths);
bool inside(const ClipperLib::Paths& paths, Vec2 point);

/// The library's answer. Its own exclusive-or can give rings that run out and back along shared edges, which no
/// reading measures right, so that one is the union less the intersection.
struct Reference {
    ClipperLib::Paths paths, less;

    Reference(const Geometry& subject, const Geometry& clipping, Operation operation) {
        constexpr ClipperLib::ClipType TYPES[] = {ClipperLib::ctIntersection, ClipperLib::ctUnion,
                                                  ClipperLib::ctDifference, ClipperLib::ctUnion};
        paths = reference(subject, clipping, TYPES[int(operation)]);
        if (operation == Operation::XOR) less = reference(subject, clipping, ClipperLib::ctIntersection);
    }
    double area() const { return polygon::area(paths) - polygon::area(less); }
    bool contains(Vec2 point) const { return inside(paths, point) && !inside(less, point); }
};

/// The library's results are read by the way their rings turn, outer rings one way and holes the other: a ring of
/// theirs may run out and back along itself, which the even-odd rule would miscount.
double area(const ClipperLib::Paths& paths) {
    double total = 0;
    for (const auto& path : paths) total += ClipperLib::Area(path);
    return total / (SCALE * SCALE);
}

/// Ours are read by the even-odd rule: a ring of ours may touch itself at a corner, where its two loops can turn
/// opposite ways.
double area(const std::optional<Geometry>& rings) {
    if (!rings) return 0;
    ClipperLib::Paths paths, normal;
    addPaths(*rings, paths);
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    clipper.Execute(ClipperLib::ctUnion, normal, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return area(normal);
}

bool crosses(Vec2 a, Vec2 b, Vec2 point) {
    return (a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
}

void ringsOf(const Geometry& geometry, std::vector<Ring>& rings) {
    if (geometry.isRing()) {
        rings.push_back(geometry.ring());
        return;
    }
    for (const Geometry& element : geometry.list()) ringsOf(element, rings);
}

/// Every ring closed, as the inputs may give them open.
bool inside(const std::optional<Geometry>& result, Vec2 point) {
    bool in = false;
    if (!result) return false;
    std::vector<Ring> rings;
    ringsOf(*result, rings);
    for (const Ring& points : rings) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            in ^= crosses(points[i], points[(i + 1) % points.size()], point);
        }
    }
    return in;
}

/// By the winding number, for the same reason.
bool inside(const ClipperLib::Paths& paths, Vec2 point) {
    int winding = 0;
    for (const auto& path : paths) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Vec2 a = Vec2(path[i].X, path[i].Y) / SCALE;
            const Vec2 b = Vec2(path[(i + 1) % path.size()].X, path[(i + 1) % path.size()].Y) / SCALE;
            if (crosses(a, b, point)) winding += b.y > a.y ? 1 : -1;
        }
    }
    return winding != 0;
}

std::string describe(const Geometry& geometry) {
    if (!geometry.isRing()) {
        std::string text = "[";
        for (const Geometry& element : geometry.list()) text += describe(element) + " ";
        return text + "]";
    }
    std::string text = "(";
    for (const Vec2 point : geometry.ring()) text += fmt::format("{},{} ", point.x, point.y);
    return text + ")";
}

TEST(BooleanOpsCheck, AgreesWithTheClippingLibraryOnRandomGrids) {
    Random random(2026);
    constexpr const char* NAMES[] = {"intersection", "union", "difference", "xor"};
    int failures = 0;
    for (int round = 0; round < CASES && failures < 10; ++round) {
        const Geometry subject = randomGeometry(random), clipping = randomGeometry(random);
        for (const Operation operation :
             {Operation::INTERSECTION, Operation::UNION, Operation::DIFFERENCE, Operation::XOR}) {
            const auto ours = boolean(subject, clipping, operation);
            const Reference theirs(subject, clipping, operation);
            bool agrees = std::abs(area(ours) - theirs.area()) <= AREA_TOLERANCE;
            EXPECT_TRUE(agrees) << "round " << round << " " << NAMES[int(operation)] << ": area " << area(ours)
                                << " against " << theirs.area() << "\n  " << describe(subject) << "\n  "
                                << describe(clipping) << "\n  " << (ours ? describe(*ours) : "none");
            for (int sample = 0; sample < SAMPLES && agrees; ++sample) {
                const Vec2 point{random.between(-0.5, GRID + 0.5), random.between(-0.5, GRID + 0.5)};
                agrees = inside(ours, point) == theirs.contains(point);
                EXPECT_TRUE(agrees) << "round " << round << " " << NAMES[int(operation)] << " at " << point.x << ","
                                    << point.y;
            }
            failures += !agrees;
        }
    }
}

}  // namespace
}  // namespace dz::polygon
