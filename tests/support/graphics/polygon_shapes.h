#pragma once

// Readings of polygon geometries that the tests make for themselves, apart from the operations under test.
#include "graphics/geometry/polygon/geometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace dz::polygon {

/// Whether two sides run along each other for more than a point.
inline bool overlap(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const Vec2 u = a2 - a1;
    if (u.cross(b1 - a1) != 0 || u.cross(b2 - a1) != 0) return false;
    const double s1 = u.dot(b1 - a1) / u.dot(u), s2 = u.dot(b2 - a1) / u.dot(u);
    return std::max(s1, s2) > 0 && std::min(s1, s2) < 1;
}

/// Every ring, at any depth, in order.
inline void ringsOf(const Geometry& geometry, std::vector<Ring>& rings) {
    if (geometry.isRing()) {
        rings.push_back(geometry.ring());
        return;
    }
    for (const Geometry& element : geometry.list()) ringsOf(element, rings);
}

inline std::vector<Ring> ringsOf(const Geometry& geometry) {
    std::vector<Ring> rings;
    ringsOf(geometry, rings);
    return rings;
}

struct Side {
    Vec2 a, b;
};

/// The sides of every ring, each ring read closed.
inline std::vector<Side> sidesOf(const Geometry& geometry) {
    std::vector<Side> sides;
    for (const Ring& ring : ringsOf(geometry)) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
            if (a != b) sides.push_back({a, b});
        }
    }
    return sides;
}

/// The operations leave overlaps within one geometry alone, so random test geometries avoid them.
inline bool overlapsItself(const Geometry& geometry) {
    const std::vector<Side> sides = sidesOf(geometry);
    for (std::size_t i = 0; i < sides.size(); ++i) {
        for (std::size_t k = i + 1; k < sides.size(); ++k) {
            if (overlap(sides[i].a, sides[i].b, sides[k].a, sides[k].b)) return true;
        }
    }
    return false;
}

/// Whether a ray from `point` to the right crosses the side from `a` to `b`.
inline bool crosses(Vec2 a, Vec2 b, Vec2 point) {
    return (a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
}

/// Membership by the even-odd rule over all rings, each read closed.
inline bool inside(const Geometry& geometry, Vec2 point) {
    bool in = false;
    for (const Side& side : sidesOf(geometry)) in ^= crosses(side.a, side.b, point);
    return in;
}

/// How far the point lies from the nearest side.
inline double distanceToBoundary(const Geometry& geometry, Vec2 point) {
    double nearest = INFINITY;
    for (const Side& side : sidesOf(geometry)) {
        const Vec2 along = side.b - side.a;
        const double t = std::clamp((point - side.a).dot(along) / along.dot(along), 0.0, 1.0);
        nearest = std::min(nearest, point.distanceTo(side.a + along * t));
    }
    return nearest;
}

inline bool allFinite(const Geometry& geometry) {
    return std::ranges::all_of(ringsOf(geometry), [](const Ring& ring) {
        return std::ranges::all_of(ring, [](Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
    });
}

/// The geometry as text, rings in parentheses and lists in brackets, for failure messages.
inline std::string describe(const Geometry& geometry) {
    std::string text;
    if (geometry.isRing()) {
        for (const Vec2 point : geometry.ring()) text += fmt::format("{},{} ", point.x, point.y);
        return "(" + text + ")";
    }
    for (const Geometry& element : geometry.list()) text += describe(element) + " ";
    return "[" + text + "]";
}

}  // namespace dz::polygon
