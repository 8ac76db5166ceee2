#pragma once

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
