#pragma once

#include "graphics/geometry/polygon/edge.h"
#include "graphics/geometry/polygon/geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace dz::polygon {

/// Grows a polygon geometry by a distance, shrinks it, or buffers it as lines, with round corners and ends: it
/// unites a rounded buffer around every side and adds that to the geometry or takes it away. Rings are read closed,
/// so every side of a ring is buffered for `margin` and `padding`; `offsetLine` leaves a ring given open as an open
/// line. The geometry may also be a single point, which grows into a circle. Errors throw, with a message that
/// begins "Offset error: ".
class Offset {
public:
    static constexpr int DEFAULT_ARC_SEGMENTS = 5;

    Offset() = default;
    explicit Offset(Geometry vertices, int arcSegments = DEFAULT_ARC_SEGMENTS);
    explicit Offset(Vec2 point, int arcSegments = DEFAULT_ARC_SEGMENTS);

    /// Sets the geometry, its rings oriented (outer rings clockwise, holes counter-clockwise), and builds its edges.
    /// Points that the boolean operations cannot take (not finite, or farther out than `MAX_COORDINATE`) are left
    /// out. A bare ring of one point is that point; a ring of one point inside a list is buffered as a circle. Throws
    /// for an empty geometry and for a ring with two equal points in a row. Every operation that takes a distance
    /// throws for one that is not finite or is farther than `MAX_COORDINATE`.
    Offset& data(Geometry vertices);
    Offset& data(Vec2 point);
    Offset& arcSegments(int count);
    Offset& distance(double d = 0);

    /// `margin` (d) for a positive d, `padding` (-d) for a negative one, the geometry itself for 0.
    std::optional<Geometry> offset(double d);
    std::optional<Geometry> margin(double d);
    std::optional<Geometry> padding(double d);
    /// The buffer of the rings as lines, oriented. Throws for a negative d.
    std::optional<Geometry> offsetLine(double d);
    /// The united buffers of every side, not oriented. Throws for a negative d.
    std::optional<Geometry> offsetLines(double d);
    /// The united buffers of every side of one ring, or of each element of a list, at the current distance.
    std::optional<Geometry> offsetContour(const Geometry& contour) const;
    /// The circle of radius d around the single point.
    Geometry offsetPoint(double d);

    /// Appends to `vertices` an arc around `centre` from `start` to `end`, both on the circle: clockwise when
    /// `outwards`, else counter-clockwise. An even segment count is lowered by one.
    static std::vector<Vec2>& createArc(std::vector<Vec2>& vertices, Vec2 centre, double radius, Vec2 start, Vec2 end,
                                        int segments, bool outwards);
    static Ring& ensureLastPoint(Ring& ring);
    /// A single point as a ring of that point; a closed ring of more than one point as a copy of itself, noting that
    /// it came closed; anything else as it is.
    Geometry validate(const Geometry& contour);
    Geometry validate(Vec2 point) const { return Ring{point}; }
    static Geometry& orientRings(Geometry& geometry) { return polygon::orientRings(geometry); }

    const Geometry& vertices() const { return vertices_; }
    bool isPoint() const { return point_.has_value(); }

private:
    /// Mirrors the geometry: one edge for each side of a ring, one element for each element of a list.
    struct Edges {
        std::vector<Edge> ring;
        std::vector<Edges> list;
    };

    static Edges edgesOf(const Geometry& geometry);
    Ring buffer(const Edge& edge) const;
    /// A list of one ring, the points of `offsetPoint` around `centre`.
    Geometry circle(Vec2 centre, double radius) const;
    std::optional<Geometry> offsetContour(const Geometry& contour, const Edges& edges, bool closed) const;

    Geometry vertices_;
    std::optional<Vec2> point_;
    Edges edges_;
    double distance_ = 0;
    int arcSegments_ = DEFAULT_ARC_SEGMENTS;
    bool closed_ = false;
};

/// A length in the unit named converted to degrees of latitude; degrees, pixels and unknown units are left as they
/// are.
double degreesToUnits(double value, std::string_view units);

}  // namespace dz::polygon
