/*
 * Grows, shrinks and buffers geometries by drawing a round-ended outline about their sides and
 * uniting those outlines. Setting a geometry filters its points, orients its rings and builds
 * edges that mirror its lists, so this comes before any operation on it. The distance operations
 * check the distance, store it in the object and build the outlines from that stored value. The
 * united outlines are then added to the geometry, cut out of it or returned by themselves. A
 * geometry of one point needs no edges and becomes a circle.
 */
#include "graphics/geometry/polygon/offset.h"

#include "engine/core/error.h"
#include "graphics/geometry/polygon/boolean_ops.h"

#include <algorithm>
#include <cmath>

namespace dz::polygon {
namespace {

constexpr double TURN = 2 * PI;

/// The geometry without the points that the boolean operations would leave out.
Geometry usablePart(const Geometry& geometry) {
    if (geometry.isRing()) {
        Ring ring;
        for (const Vec2 point : geometry.ring()) {
            if (usable(point)) ring.push_back(point);
        }
        return ring;
    }
    // An element that loses all its points stays in the list as an empty ring, which later yields
    // no buffer.
    Geometries list;
    for (const Geometry& element : geometry.list()) list.push_back(usablePart(element));
    return list;
}

/// Whether any ring has a side, so that the geometry can bound an area.
bool hasSides(const Geometry& geometry) {
    if (geometry.isRing()) return geometry.ring().size() > 1;
    return std::ranges::any_of(geometry.list(), hasSides);
}

/// A distance beyond the reach of the operations' points, or not a number at all, throws.
void checkDistance(double d) {
    // The test is negated because comparisons with NaN are false: asking for `> MAX_COORDINATE`
    // would let NaN through.
    if (!(std::abs(d) <= MAX_COORDINATE)) fail("Offset error: Distance out of range");
}

/// Where a united result is no geometry, the next buffer starts it afresh.
std::optional<Geometry> unite(std::optional<Geometry> sum, std::optional<Geometry> part) {
    if (!sum) return part;
    if (!part) return sum;
    return union_(*sum, *part);
}

Geometry& closeRings(Geometry& geometry) {
    if (geometry.isRing()) {
        Offset::ensureLastPoint(geometry.ring());
    } else {
        for (Geometry& element : geometry.list()) closeRings(element);
    }
    return geometry;
}

}  // namespace

Offset::Offset(Geometry vertices, int arcSegments) : arcSegments_(arcSegments) {
    data(std::move(vertices));
}

Offset::Offset(Vec2 point, int arcSegments) : arcSegments_(arcSegments) {
    data(point);
}

Offset& Offset::data(Geometry vertices) {
    // The operations branch on `point_`, so one left from an earlier call would make them draw a
    // circle in place of the new geometry.
    edges_ = {};
    point_.reset();
    vertices = usablePart(vertices);
    if (vertices.empty()) fail("Offset error: Offset requires at least one coodinate to work with");
    if (vertices.isRing() && vertices.ring().size() == 1) return data(vertices.ring().front());
    // Orienting may reorder the points, so it precedes the edges: edge i must start at point i of
    // the stored ring.
    vertices_ = std::move(orientRings(vertices));
    edges_ = edgesOf(vertices_);
    return *this;
}

Offset& Offset::data(Vec2 point) {
    edges_ = {};
    if (!usable(point)) fail("Offset error: Offset requires at least one coodinate to work with");
    point_ = point;
    vertices_ = Ring{point};
    return *this;
}

Offset::Edges Offset::edgesOf(const Geometry& geometry) {
    Edges edges;
    if (!geometry.isRing()) {
        for (const Geometry& element : geometry.list()) edges.list.push_back(edgesOf(element));
        return edges;
    }
    const Ring& ring = geometry.ring();
    // A ring of one point, inside a list, has no side: it is buffered as a point.
    if (ring.size() < 2) return edges;
    // A repeated closing point is not counted, or the last edge would run from a point to itself.
    // A, B, C, A counts 3 and gives AB, BC and CA, as A, B, C does.
    std::size_t count = ring.size();
    if (equals(ring.front(), ring.back())) --count;
    for (std::size_t i = 0; i < count; ++i) edges.ring.emplace_back(ring[i], ring[(i + 1) % count]);
    return edges;
}

// The count is read only when an arc or circle is drawn, so changing it needs no rebuilding of the
// edges.
Offset& Offset::arcSegments(int count) {
    arcSegments_ = count;
    return *this;
}

// Stores the value unchecked; the operations that use it call `checkDistance` themselves.
Offset& Offset::distance(double d) {
    distance_ = d;
    return *this;
}

std::optional<Geometry> Offset::offset(double d) {
    checkDistance(d);
    distance(d);
    if (d == 0) return vertices_;
    // For -3, `padding(3)` stores 3 over the -3 kept above, so the buffers are built from a
    // positive distance.
    return d > 0 ? margin(d) : padding(-d);
}

std::optional<Geometry> Offset::margin(double d) {
    checkDistance(d);
    distance(d);
    if (point_) return offsetPoint(d);
    if (d == 0) return vertices_;
    auto buffers = offsetLines(d);
    // Points alone bound no area to add the buffers to.
    std::optional<Geometry> grown = !buffers ? vertices_ : hasSides(vertices_) ? union_(vertices_, *buffers) : buffers;
    if (grown) orientRings(*grown);
    return grown;
}

std::optional<Geometry> Offset::padding(double d) {
    checkDistance(d);
    distance(d);
    if (d == 0) {
        // Closing works in place, so it is done on a copy and the stored rings stay as they are.
        Geometry closed = vertices_;
        return closeRings(closed);
    }
    if (point_) return vertices_;
    const auto buffers = offsetLines(d);
    // Only the inner half of the buffers overlaps the area: a square of side 10 with d = 2 keeps
    // the middle 6.
    std::optional<Geometry> shrunk = buffers ? diff(vertices_, *buffers) : vertices_;
    if (shrunk) orientRings(*shrunk);
    return shrunk;
}

std::optional<Geometry> Offset::offsetLine(double d) {
    checkDistance(d);
    if (d == 0) return vertices_;
    distance(d);
    if (d < 0) fail("Offset error: Cannot apply negative margin to the line");
    // A buffered point is its circle.
    if (point_) return offsetPoint(d);
    auto lines = offsetContour(vertices_, edges_, false);
    if (lines) orientRings(*lines);
    return lines;
}

std::optional<Geometry> Offset::offsetLines(double d) {
    checkDistance(d);
    if (d < 0) fail("Offset error: Cannot apply negative margin to the line");
    distance(d);
    if (point_) return offsetPoint(d);
    return offsetContour(vertices_, edges_, true);
}

std::optional<Geometry> Offset::offsetContour(const Geometry& contour) const {
    checkDistance(distance_);
    // The edges are built from the filtered part, not from `contour`, so that both have the same
    // indices.
    const Geometry part = usablePart(contour);
    return offsetContour(part, edgesOf(part), true);
}

std::optional<Geometry> Offset::offsetContour(const Geometry& contour, const Edges& edges, bool closed) const {
    std::optional<Geometry> united;
    if (!contour.isRing()) {
        for (std::size_t i = 0; i < contour.list().size() && i < edges.list.size(); ++i) {
            united = unite(std::move(united), offsetContour(contour.list()[i], edges.list[i], closed));
        }
        return united;
    }
    const Ring& ring = contour.ring();
    if (ring.empty()) return std::nullopt;
    if (ring.size() == 1) return circle(ring.front(), distance_);
    // Given open, a ring is a line that does not come back to its start, unless the geometry is an area.
    const std::size_t sides = closed ? edges.ring.size() : std::min(edges.ring.size(), ring.size() - 1);
    for (std::size_t i = 0; i < sides; ++i) {
        const Ring around = buffer(edges.ring[i]);
        united = united ? union_(*united, around) : Geometry(Geometries{around});
    }
    return united;
}

// Two arcs make the whole outline: the joins between their ends are its long sides. With 5
// segments each arc has 6 points, so the ring has 12 and the closing one.
Ring Offset::buffer(const Edge& edge) const {
    const double d = distance_;
    const Vec2 p = edge.current, q = edge.next;
    Ring ring;
    createArc(ring, p, d, p + edge.outNormal * d, p + edge.inNormal * d, arcSegments_, true);
    createArc(ring, q, d, q + edge.inNormal * d, q + edge.outNormal * d, arcSegments_, true);
    return ensureLastPoint(ring);
}

std::vector<Vec2>& Offset::createArc(std::vector<Vec2>& vertices, Vec2 centre, double radius, Vec2 start, Vec2 end,
                                     int segments, bool outwards) {
    const auto angleOf = [centre](Vec2 point) {
        const double angle = std::atan2(point.y - centre.y, point.x - centre.x);
        return angle < 0 ? angle + TURN : angle;
    };
    const double startAngle = angleOf(start), endAngle = angleOf(end);
    if (segments % 2 == 0) --segments;
    // The clockwise sweep, a full turn for equal angles. From 270 to 90 degrees it is 180, so 5
    // segments step by -36, through 234, 198, 162 and 126. Counter-clockwise takes the rest of the
    // turn.
    const double swept = endAngle < startAngle ? startAngle - endAngle : startAngle + TURN - endAngle;
    const double step = outwards ? -swept / segments : (TURN - swept) / segments;
    // Both ends are added as given, not recomputed from angles, so rounding cannot shift them.
    vertices.push_back(start);
    for (int i = 1; i < segments; ++i) {
        const double angle = startAngle + i * step;
        vertices.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    vertices.push_back(end);
    return vertices;
}

// Empty and already closed rings are left alone, so repeated calls add nothing.
Ring& Offset::ensureLastPoint(Ring& ring) {
    if (!ring.empty() && !equals(ring.back(), ring.front())) ring.push_back(ring.front());
    return ring;
}

Geometry Offset::validate(const Geometry& contour) {
    if (contour.isRing() && contour.ring().size() > 1 && equals(contour.ring().front(), contour.ring().back())) {
        closed_ = true;
        return Ring(contour.ring());
    }
    return contour;
}

Geometry Offset::offsetPoint(double d) {
    checkDistance(d);
    distance(d);
    return circle(point_.value_or(Vec2{}), d);
}

Geometry Offset::circle(Vec2 centre, double radius) const {
    // Doubling makes the count even, so one is always added: 5 arc segments give 11 points, before
    // the closing one.
    int count = 2 * arcSegments_;
    if (count % 2 == 0) ++count;
    Ring ring;
    for (int k = 1; k <= count; ++k) {
        const double angle = TURN * k / count;
        ring.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    Geometry around{Geometries{ensureLastPoint(ring)}};
    return orientRings(around);
}

// Divides by the length of one degree, so 222.24 kilometers give 2. Unit names must match exactly,
// in lower case.
double degreesToUnits(double value, std::string_view units) {
    if (units == "miles") return value / 69.047;
    if (units == "feet") return value / 364568;
    if (units == "kilometers") return value / 111.12;
    if (units == "metres" || units == "meters") return value / 111120;
    return value;
}

}  // namespace dz::polygon
