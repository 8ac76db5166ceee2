/*
 * Settles the simple cases of a polygon operation directly and sends the rest through the sweep.
 * Empty inputs are answered first, then inputs whose boxes lie apart; otherwise the sweep divides
 * the segments and connectEdges joins the chosen ones into rings.
 */
#include "graphics/geometry/polygon/boolean_ops.h"

namespace dz::polygon {
namespace {

std::optional<Geometry> unlessEmpty(Geometry geometry) {
    if (geometry.empty()) return std::nullopt;
    return geometry;
}

bool apart(const Box& a, const Box& b) {
    // The comparisons are strict, so boxes that merely touch, one ending at x = 4 where the other
    // starts, still go through the sweep.
    return a.minX > b.maxX || b.minX > a.maxX || a.minY > b.maxY || b.minY > a.maxY;
}

}  // namespace

std::optional<Geometry> boolean(const Geometry& subject, const Geometry& clipping, Operation operation) {
    if (subject.empty() || clipping.empty()) {
        switch (operation) {
            case Operation::INTERSECTION: return std::nullopt;
            case Operation::DIFFERENCE: return unlessEmpty(subject);
            case Operation::UNION:
            case Operation::XOR: return unlessEmpty(subject.empty() ? clipping : subject);
        }
    }
    Sweep sweep(operation);
    // Must come before the boxes are read and the segments divided, as it gives the sweep its
    // input.
    sweep.fillQueue(subject, clipping);
    if (apart(sweep.subjectBox(), sweep.clippingBox())) {
        switch (operation) {
            case Operation::INTERSECTION: return std::nullopt;
            case Operation::DIFFERENCE: return unlessEmpty(subject);
            case Operation::UNION:
            case Operation::XOR: return unlessEmpty(concat(subject, clipping));
        }
    }
    // When no ring remains, this returns an empty geometry rather than nullopt, so callers must
    // allow for both.
    return Geometry(connectEdges(sweep.subdivideSegments()));
}

std::optional<Geometry> union_(const Geometry& subject, const Geometry& clipping) {
    return boolean(subject, clipping, Operation::UNION);
}
std::optional<Geometry> intersection(const Geometry& subject, const Geometry& clipping) {
    return boolean(subject, clipping, Operation::INTERSECTION);
}
std::optional<Geometry> diff(const Geometry& subject, const Geometry& clipping) {
    return boolean(subject, clipping, Operation::DIFFERENCE);
}
std::optional<Geometry> xor_(const Geometry& subject, const Geometry& clipping) {
    return boolean(subject, clipping, Operation::XOR);
}

}  // namespace dz::polygon
