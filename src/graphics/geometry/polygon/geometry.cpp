/*
 * Helpers that inspect, orient, join and close nested geometries, recursing through lists down to
 * their rings.
 */
#include "graphics/geometry/polygon/geometry.h"

#include <algorithm>

namespace dz::polygon {

bool Geometry::empty() const {
    return isRing() ? ring().empty() : list().empty();
}

Geometries Geometry::asList() const {
    if (isRing()) return {*this};
    return list();
}

bool isEmpty(const Geometry* geometry) {
    return !geometry || geometry->empty();
}

Geometry& orientRings(Geometry& geometry, int depth, bool isHole) {
    if (geometry.isRing()) {
        Ring& ring = geometry.ring();
        double sum = 0;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
            // Adds up twice the signed area. The square (0, 0), (1, 0), (1, 1), (0, 1) gives 2, so
            // it is reversed as an outer ring and kept as a hole.
            sum += a.x * b.y - b.x * a.y;
        }
        if ((!isHole && sum > 0) || (isHole && sum < 0)) std::ranges::reverse(ring);
        return geometry;
    }
    Geometries& list = geometry.list();
    // A nested list ignores the flag it receives and decides afresh for its own elements, so a
    // second polygon's first ring still counts as outer.
    for (std::size_t i = 0; i < list.size(); ++i) orientRings(list[i], depth + 1, i != 0);
    return geometry;
}

Geometry concat(const Geometry& first, const Geometry& second) {
    Geometries joined = first.asList();
    // Moving is harmless to the second geometry, since asList returns a copy.
    for (Geometry& element : second.asList()) joined.push_back(std::move(element));
    return joined;
}

Ring closed(Ring ring) {
    if (!ring.empty() && !equals(ring.front(), ring.back())) ring.push_back(ring.front());
    return ring;
}

}  // namespace dz::polygon
