#pragma once

#include <optional>
#include <vector>

#include "engine/core/ticket.h"
#include "engine/display/mesh.h"
#include "engine/render/canvas.h"
#include "foundation/display/node.h"
#include "painting/base_brush.h"

namespace dz {

class RectShape;

/// A surface that a child paints on with a finger. The touch points of a stroke become evenly spaced stamps along
/// quadratic arcs between the midpoints of consecutive points; each batch of stamps is one mesh, painted into the
/// surface. Its own surface is a canvas texture centred on its origin; subclasses replace it through the hooks.
///
/// Points and stamps are in content coordinates; `paint` alone places a finished mesh in the surface's own frame,
/// however the canvas is moved, scaled or turned.
class BaseCanvas : public Node {
public:
    /// Without a brush the canvas takes no touch until `setBrush`.
    explicit BaseCanvas(Vec2 size, std::optional<BaseBrush> brush = {});

    // Hooks.

    /// Builds the surface; called once the canvas has its parent.
    virtual void init(Vec2 size);
    /// Places a finished mesh or shape at the content point into the surface, and marks the canvas dirty.
    virtual void paint(DisplayObject& object, Vec2 point);
    virtual void draw(Vec2 point) { onDraw(point); }
    /// Once for every stamp that `drawMeshPoints` places, and for every ribbon point after the first.
    virtual void onDraw(Vec2 /*point*/) {}
    /// At the end of every handled touch.
    virtual void onDrawRelease(Vec2 /*point*/) {}
    virtual void invalidate();
    virtual bool touch(const TouchEvent& event);
    virtual void setMode(const std::string& name);
    virtual void setBrush(const BaseBrush& newBrush);
    virtual void clearData();
    /// Erases the surface under a rect of its size at the canvas's origin.
    virtual void clear();

    void addPoint(Vec2 point) { points.push_back(point); }
    void drawPoints();
    /// The stamps still to draw, or nothing below three points.
    std::optional<std::vector<Vec2>> calculateSmoothLinePoints();
    struct Smoothed {
        std::vector<Vec2> stamps;
        Vec2 last;
    };
    /// Stamps `getDistance` apart along the arcs of the points, measured from `last` (the first point when absent),
    /// appended to `out`; nothing below three points.
    std::optional<Smoothed> calculateSmoothLinePointsDirectly(std::span<const Vec2> line, const BaseBrush& withBrush,
                                                              std::vector<Vec2> out = {},
                                                              std::optional<Vec2> last = {}) const;
    /// One mesh of the stamps, painted.
    void drawMeshPoints(std::span<const Vec2> stamps);
    /// The mesh of a whole line, in `group` (or painted without one); null when no stamp results.
    Mesh* drawPointsDirectly(std::span<const Vec2> line, const BaseBrush& withBrush, Group* group = nullptr);
    /// Null for no stamps. It calls no `onDraw` and leaves `noTracking` alone.
    Mesh* drawMeshPointsDirectly(std::span<const Vec2> stamps, const BaseBrush* withBrush = nullptr,
                                 Group* group = nullptr);
    /// A new mesh with the vertices of one from `drawMeshPointsDirectly`, in `group`, not painted.
    Mesh& cloneMesh(const Mesh& mesh, Group& group, const BaseBrush* withBrush = nullptr) const;
    /// One stamp, painted: the tap.
    void drawMeshElement(Vec2 point);
    /// A ribbon with feathered edges along the points, painted.
    void drawMeshLines(std::span<const Vec2> line);
    static std::vector<Vec2> linearInterpolation(std::span<const Vec2> line, double step);
    std::optional<std::vector<Vec2>> calculateLinearPoints() const;
    /// A red arrow along the last two raw points; a red dot.
    void drawArrow(Vec2 point);
    void drawDebugDot(Vec2 point);

    void setDrawable(bool isDrawable) { drawable = isDrawable; }
    void setDirty(bool isDirty) { isDirty_ = isDirty; }
    bool isDirty() const { return isDirty_; }
    bool listensToTouches() const { return touchTicket_.isActive(); }

    bool drawable = true;
    std::vector<Vec2> points;
    std::vector<Vec2> smoothPoints;
    std::optional<Vec2> lastP;
    bool noTracking = true;
    double spacing = 1;
    bool connectingLine = false;
    double overDraw = 3;
    Vec2 prevC, prevD, prevG, prevI;
    double solid = 1, zero = 0;
    std::string mode = "draw";
    BaseBrush brush;
    bool isFocused = false;

protected:
    void onCreate() override;
    void listen();
    /// The quad mesh of the stamps with the brush's tip, on the stage where the stamps are.
    Mesh& stampMesh(std::span<const Vec2> stamps, const BaseBrush& withBrush, Group* group);
    /// Where a point of the content lies in `frame`'s own coordinates; the stamp turned and scaled to keep its look.
    void placeInto(DisplayObject& object, Vec2 point, const DisplayObject& frame, bool signedScale,
                   bool scaleFirst) const;

    Vec2 size_;
    /// The base's surface.
    CanvasRef texture_;
    /// Shows the surface; its own coordinates are the surface's.
    Handle<DisplayObject> view_;

private:
    bool isDirty_ = false;
    bool hasBrush_;
    Ticket touchTicket_;
};

}  // namespace dz
