#include "engine/geometry/triangulate.h"

#include "engine/geometry/corner_loops.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace dz::geometry {
namespace {

/// Cuts ears off one loop after another, writing each as three point numbers.
class EarClipper {
public:
    EarClipper(CornerLoops& loops, std::vector<int>& indices) : loops_(loops), indices_(indices) {}

    void clip(int corner) {
        corner = loops_.dropFlatCorners(corner);
        if (corner == CornerLoops::NONE) return;
        reflex_ = loops_.cornersOf(corner);
        while (corner != CornerLoops::NONE) {
            std::erase_if(reflex_, [this](int other) { return loops_[other].isRemoved || loops_.turnAt(other) > 0; });
            const int ear = findEar(corner);
            if (ear == CornerLoops::NONE) return;
            corner = cut(ear);
        }
    }

private:
    int findEar(int start) const {
        // Only a ring that crosses itself has no ear; cutting any convex corner keeps the work finite.
        int convex = CornerLoops::NONE;
        int corner = start;
        do {
            if (loops_.turnAt(corner) > 0) {
                if (isEmpty(corner)) return corner;
                convex = corner;
            }
            corner = loops_[corner].next;
        } while (corner != start);
        return convex;
    }

    bool isEmpty(int corner) const {
        const Vec2 a = loops_[loops_[corner].previous].position;
        const Vec2 b = loops_[corner].position;
        const Vec2 c = loops_[loops_[corner].next].position;
        return std::ranges::none_of(reflex_, [&](int other) {
            const Vec2 point = loops_[other].position;
            return inTriangle(point, a, b, c) && point != a && point != b && point != c;
        });
    }

    /// Returns the corner to go on from, or NONE when the loop is used up.
    int cut(int ear) {
        const int previous = loops_[ear].previous;
        const int next = loops_[ear].next;
        indices_.insert(indices_.end(), {loops_[previous].point, loops_[ear].point, loops_[next].point});
        loops_.remove(ear);
        const int rest = loops_.dropFlatCornersAround(previous);
        // Stepping past the neighbour avoids a fan of needles.
        return rest == CornerLoops::NONE ? rest : loops_[loops_[rest].next].next;
    }

    CornerLoops& loops_;
    std::vector<int>& indices_;
    std::vector<int> reflex_;
};

/// Whether d lies clearly inside the circle through the clockwise triangle a, b, c.
bool inCircumcircle(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Without a margin, rounding would flip the diagonal of a rectangle to and fro.
    constexpr double MARGIN = 1e-10;
    const double da = (a - d).lengthSquared();
    const double db = (b - d).lengthSquared();
    const double dc = (c - d).lengthSquared();
    const double size = da + db + dc;
    return da * turn(d, b, c) + db * turn(d, c, a) + dc * turn(d, a, b) > MARGIN * size * size;
}

/// Flips inner edges towards a Delaunay triangulation. Physics drops needles, which would leave gaps in the ground.
void fatten(const std::vector<Vec2>& points, std::vector<int>& indices) {
    const auto key = [](int from, int to) { return uint64_t(from) << 32 | uint32_t(to); };
    const auto after = [](size_t slot) { return slot % 3 == 2 ? slot - 2 : slot + 1; };

    std::unordered_map<uint64_t, size_t> slotOfEdge;
    std::vector<size_t> pending;
    const auto enter = [&](size_t slot) {
        slotOfEdge[key(indices[slot], indices[after(slot)])] = slot;
        pending.push_back(slot);
    };
    for (size_t slot = 0; slot < indices.size(); ++slot) enter(slot);

    for (size_t flipsLeft = indices.size() * indices.size(); flipsLeft > 0 && !pending.empty();) {
        const size_t slot = pending.back();
        pending.pop_back();
        const int a = indices[slot];
        const int b = indices[after(slot)];
        const auto found = slotOfEdge.find(key(b, a));
        if (found == slotOfEdge.end()) continue;
        const size_t twin = found->second;
        if (indices[twin] != b || indices[after(twin)] != a) continue;  // that edge has been flipped away
        const int c = indices[after(after(slot))];
        const int d = indices[after(after(twin))];
        if (!inCircumcircle(points[a], points[b], points[c], points[d])) continue;
        if (turn(points[a], points[d], points[c]) <= 0 || turn(points[b], points[c], points[d]) <= 0) continue;

        indices[after(slot)] = d;
        indices[after(twin)] = c;
        for (const size_t changed : {slot, after(slot), twin, after(twin)}) enter(changed);
        pending.push_back(after(after(slot)));
        pending.push_back(after(after(twin)));
        --flipsLeft;
    }
}

void append(Triangulation& result, std::span<const Vec2> outer, std::span<const Ring> holes) {
    CornerLoops loops(outer, holes);
    std::vector<int> indices;
    EarClipper clipper(loops, indices);
    for (const int corner : loops.outlines()) clipper.clip(corner);
    fatten(loops.points(), indices);

    const int base = int(result.vertices.size());
    result.vertices.insert(result.vertices.end(), loops.points().begin(), loops.points().end());
    for (const int index : indices) result.indices.push_back(base + index);
}

}  // namespace

std::vector<Triangle> Triangulation::triangles() const {
    std::vector<Triangle> result;
    result.reserve(indices.size() / 3);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        result.push_back({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    }
    return result;
}

Triangulation triangulate(std::span<const Vec2> ring) {
    Triangulation result;
    append(result, ring, {});
    return result;
}

Triangulation triangulate(const Polygon& polygon) {
    return triangulate(std::span(&polygon, 1));
}

Triangulation triangulate(std::span<const Polygon> polygons) {
    Triangulation result;
    for (const Polygon& polygon : polygons) append(result, polygon.outer, polygon.holes);
    return result;
}

}  // namespace dz::geometry
