// The boolean operations against the clipping library, called directly at a scale where its rounding is far below
// the tolerance, on small grids where shared edges, overlaps, holes and touching corners are common.
#include "graphics/geometry/polygon/boolean_ops.h"

#include "engine/core/random.h"
#include "support/graphics/polygon_shapes.h"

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

/// The library's answer to one operation, and the area it bounds, read two ways. Its rings can come out overlapping
/// where they touch, or turning the wrong way, so that the sum of their signed areas, the plain reading, misses; and
/// made simple from simple inputs and read as a tree of outer rings and holes, which mends those, it has erred on
/// others. Each reading has been seen wrong where the other was right, and where both are wrong as well the check
/// fails.
struct Answer {
    ClipperLib::Paths paths;
    double plain = 0, simple = 0;
};

ClipperLib::Paths execute(const ClipperLib::Paths& subject, const ClipperLib::Paths& clipping,
                          ClipperLib::ClipType type, double* area, bool simple) {
    ClipperLib::Clipper clipper(simple ? ClipperLib::ioStrictlySimple : 0);
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clipping, ClipperLib::ptClip, true);
    ClipperLib::Paths paths;
    if (!simple) {
        clipper.Execute(type, paths, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
        *area = 0;
        for (const auto& path : paths) *area += ClipperLib::Area(path) / (SCALE * SCALE);
        return paths;
    }
    ClipperLib::PolyTree tree;
    clipper.Execute(type, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    *area = 0;
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        *area += (node->IsHole() ? -1 : 1) * std::abs(ClipperLib::Area(node->Contour)) / (SCALE * SCALE);
    }
    ClipperLib::PolyTreeToPaths(tree, paths);
    return paths;
}

Answer reference(const Geometry& subject, const Geometry& clipping, ClipperLib::ClipType type) {
    ClipperLib::Paths subjectPaths, clippingPaths;
    addPaths(subject, subjectPaths);
    addPaths(clipping, clippingPaths);
    Answer answer;
    answer.paths = execute(subjectPaths, clippingPaths, type, &answer.plain, false);
    double ignored;
    const ClipperLib::Paths simpleSubject = execute(subjectPaths, {}, ClipperLib::ctUnion, &ignored, true);
    const ClipperLib::Paths simpleClipping = execute(clippingPaths, {}, ClipperLib::ctUnion, &ignored, true);
    execute(simpleSubject, simpleClipping, type, &answer.simple, true);
    return answer;
}

bool inside(const ClipperLib::Paths& paths, Vec2 point);

/// The library's answer. Its own exclusive-or can give rings that run out and back along shared edges, which no
/// reading measures right, so that one is the union less the intersection.
struct Reference {
    Answer answer, less;

    Reference(const Geometry& subject, const Geometry& clipping, Operation operation) {
        constexpr ClipperLib::ClipType TYPES[] = {ClipperLib::ctIntersection, ClipperLib::ctUnion,
                                                  ClipperLib::ctDifference, ClipperLib::ctUnion};
        answer = reference(subject, clipping, TYPES[int(operation)]);
        if (operation == Operation::XOR) less = reference(subject, clipping, ClipperLib::ctIntersection);
    }
    bool agrees(double area) const {
        return std::abs(area - (answer.plain - less.plain)) <= AREA_TOLERANCE ||
               std::abs(area - (answer.simple - less.simple)) <= AREA_TOLERANCE;
    }
    double area() const { return answer.plain - less.plain; }
    bool contains(Vec2 point) const { return inside(answer.paths, point) && !inside(less.paths, point); }
};

/// Ours are read by the even-odd rule, through the library: a ring of ours may touch itself at a corner, where its
/// two loops can turn opposite ways. United by the library, they come out as rings that turn one way for outer rings
/// and the other for holes.
double area(const std::optional<Geometry>& rings) {
    if (!rings) return 0;
    ClipperLib::Paths paths, normal;
    addPaths(*rings, paths);
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    clipper.Execute(ClipperLib::ctUnion, normal, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    double total = 0;
    for (const auto& path : normal) total += ClipperLib::Area(path);
    return total / (SCALE * SCALE);
}

/// Ours by the even-odd rule, every ring read closed.
bool inside(const std::optional<Geometry>& result, Vec2 point) {
    return result && inside(*result, point);
}

/// The library's by the winding number, as their area is read by the way they turn.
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

/// Whether a side of one runs along a side of the other.
bool sharesASide(const Geometry& a, const Geometry& b) {
    const std::vector<Side> sides = sidesOf(b);
    return std::ranges::any_of(sidesOf(a), [&](const Side& s) {
        return std::ranges::any_of(sides, [&](const Side& t) { return overlap(s.a, s.b, t.a, t.b); });
    });
}

/// Whether a corner of one lies on a corner of the other.
bool sharesACorner(const Geometry& a, const Geometry& b) {
    const std::vector<Side> sides = sidesOf(b);
    return std::ranges::any_of(sidesOf(a), [&](const Side& s) {
        return std::ranges::any_of(sides, [&](const Side& t) { return s.a == t.a; });
    });
}

/// Whether a result ring runs clockwise, as holes do.
bool hasAHole(const Geometry& result) {
    return std::ranges::any_of(ringsOf(result), [](const Ring& ring) {
        double twice = 0;
        for (std::size_t i = 0; i + 1 < ring.size(); ++i) twice += ring[i].cross(ring[i + 1]);
        return twice < 0;
    });
}

TEST(BooleanOpsCheck, AgreesWithTheClippingLibraryOnRandomGrids) {
    Random random(2026);
    constexpr const char* NAMES[] = {"intersection", "union", "difference", "xor"};
    int failures = 0, sharedSides = 0, sharedCorners = 0, withHoles = 0;
    for (int round = 0; round < CASES && failures < 10; ++round) {
        const Geometry subject = randomGeometry(random), clipping = randomGeometry(random);
        sharedSides += sharesASide(subject, clipping);
        sharedCorners += sharesACorner(subject, clipping);
        // Swept results only: one handed back is the subject as given.
        if (const auto differ = diff(subject, clipping); differ && *differ != subject) withHoles += hasAHole(*differ);
        for (const Operation operation :
             {Operation::INTERSECTION, Operation::UNION, Operation::DIFFERENCE, Operation::XOR}) {
            const auto ours = boolean(subject, clipping, operation);
            const Reference theirs(subject, clipping, operation);
            bool agrees = theirs.agrees(area(ours));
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
    // The hard cases are common.
    EXPECT_GT(sharedSides, CASES / 5);
    EXPECT_GT(sharedCorners, CASES / 5);
    EXPECT_GT(withHoles, CASES / 10);
    RecordProperty("shared_sides", sharedSides);
    RecordProperty("shared_corners", sharedCorners);
    RecordProperty("differences_with_holes", withHoles);
}

}  // namespace
}  // namespace dz::polygon
