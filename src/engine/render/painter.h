#pragma once

#include <memory>
#include <span>

#include "engine/render/paint.h"

namespace dz {

class DisplayObject;
class Group;

/// Where an object's own coordinates fall on the picture being drawn, and the alpha it has there.
struct Placement {
    Transform toPixels;
    double alpha = 1;

    /// Pixels to a unit, averaged over both axes.
    double scale() const { return toPixels.meanScale(); }
};

/// Stands for an object's triangles while the object lasts, and counts their changes: of the positions, the UVs or the
/// indices. A painter may keep triangles that have not changed since it last drew them, rather than take them afresh.
class GeometryRevision : public std::enable_shared_from_this<GeometryRevision> {
public:
    unsigned value() const { return value_; }
    void bump() { ++value_; }

private:
    unsigned value_ = 0;
};

/// A view of indexed triangles in an object's own coordinates.
struct Triangles {
    std::span<const Vec2> positions;
    /// When empty, the UV square spans `bounds`.
    std::span<const Vec2> uvs;
    std::span<const int> indices;
    /// Multiply the paint, one for each position. May be empty.
    std::span<const Color> colors;
    /// Holds every position.
    Rect bounds;
    /// Of triangles whose owner says when they change; null for those made afresh for each draw. Triangles with
    /// colours are taken afresh all the same.
    const GeometryRevision* revision = nullptr;
};

/// What a display object draws itself with. Draws that share their state are batched, and what lies off the picture
/// is dropped, so objects need not care about either.
class Painter {
public:
    /// Whether any of the box falls on the picture, for an object that can save real work when it does not.
    virtual bool shows(const Rect& box, const Placement& placement) const = 0;

    /// A box over which the UV square is stretched.
    virtual void drawBox(const Rect& box, const Paint& paint, const Placement& placement) = 0;
    virtual void drawTriangles(const Triangles& triangles, const Paint& paint, const Placement& placement) = 0;
    /// Triangles whose positions are their outline, in order. The edge is anti-aliased.
    virtual void drawOutlined(const Triangles& triangles, const Paint& paint, const Placement& placement) = 0;
    /// An anti-aliased band of `width` units, centred on the path.
    virtual void drawStroke(std::span<const Vec2> path, bool isClosed, double width, const Paint& paint,
                            const Placement& placement) = 0;

    virtual void drawChildren(const Group& group, const Placement& placement) = 0;
    virtual void drawChildrenClipped(const Group& group, const Rect& box, const Placement& placement) = 0;

protected:
    ~Painter() = default;
};

}  // namespace dz
