#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ticket.h"
#include "engine/render/canvas.h"
#include "foundation/display/node.h"

namespace dz {

class CanvasManager;
class RectShape;

/// A canvas texture shown in its parent, painted by a `CanvasManager`. The parent may be moved, scaled or turned.
class ManagedCanvas : public Node {
public:
    explicit ManagedCanvas(Vec2 size);

    Canvas& texture() const { return *texture_; }
    RectShape& view() const { return *view_; }

    CanvasManager* manager = nullptr;
    bool getDirty = false;
    bool stopReceiveTouchEvent = false;
    std::optional<Vec2> currP, lastP;
    int MAX_STEPS = 30;
    bool canDraw = true;
    bool isFocus = false;

private:
    friend class CanvasManager;
    CanvasRef texture_;
    Handle<RectShape> view_;
    Ticket touchTicket_;
};

/// The sound of drawing, when there is one: started on every move of a stroke and stopped when the finger lifts.
struct DrawingSound {
    std::function<void()> play;
    std::function<void()> stop;
};

/// Paints with one brush, a soft round disc in a colour or an eraser, on several canvases at once, each in its own
/// moved, scaled or turned frame. Strokes follow quadratic arcs through the midpoints of the finger's points.
class CanvasManager {
public:
    static constexpr double BASE_RADIUS = 24;

    explicit CanvasManager(std::optional<DrawingSound> sound = {}) : sound_(std::move(sound)) {}
    ~CanvasManager();

    void addCanvas(ManagedCanvas& canvas);
    void removeCanvas(ManagedCanvas& canvas);
    /// Gives every canvas of the list its stroke handling.
    void createTouchEvent();
    void removeTouchEvent();
    /// Lets go of every canvas, and of their touches.
    void clear();

    void onDrawEvent(ManagedCanvas& canvas, Vec2 point);
    /// A disc at the content point, in the canvas's own frame.
    RectShape& draw(ManagedCanvas& canvas, Vec2 point);
    RectShape& onBrushTranslate(RectShape& disc, Vec2 point) const;
    void invalidate();

    void setBrushColor(Color color) { brushColor = color; }
    void setBrushSize(double scale);
    void setBrushType(std::string name) { brushName = std::move(name); }
    /// The diameter of a drawing disc.
    double getBrushSize() const { return brushScale * BASE_RADIUS * 2; }
    bool haveBeenDrawed() const;

    const std::vector<Handle<ManagedCanvas>>& canvasList() const { return canvasList_; }
    ManagedCanvas* currentCanvas() const { return currentCanvas_.get(); }

    std::string brushName = "brushCrayon";
    Color brushColor{0, 0, 0, 0.7};
    double brushScale = 0.15;
    double brushRadius = BASE_RADIUS;
    double brushSoftness = 0.05;
    Vec2 originalPoint;

private:
    bool touch(ManagedCanvas& canvas, const TouchEvent& event);
    void quadraticBezier(ManagedCanvas& canvas, Vec2 control, Vec2 end);

    std::vector<Handle<ManagedCanvas>> canvasList_;
    Handle<ManagedCanvas> currentCanvas_;
    std::optional<DrawingSound> sound_;
};

}  // namespace dz
