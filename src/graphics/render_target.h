#pragma once

#include "engine/core/signal.h"
#include "engine/core/vec2.h"
#include "engine/render/canvas.h"

namespace dz {

class RectShape;

struct RenderTargetOptions {
    /// Pixels to a content unit; the screen's when absent.
    std::optional<double> pixelScale;
};

/// Draws objects into a canvas and shows that through one view, so that an effect covers them all at once: the soft
/// shadow under a toolbar's bricks. Held by whoever makes it; the view goes with it.
class RenderTarget : public Owner {
public:
    /// The view starts at the parent's origin, and the target stopped.
    RenderTarget(Vec2 size, Group& parent, const RenderTargetOptions& options = {});
    ~RenderTarget() override;

    /// Moves the object into the canvas, keeping its origin where it is on screen, and draws it.
    void add(DisplayObject& object);
    void translate(Vec2 offset);
    /// Hands the view to `apply`; without one, gives it the default drop shadow.
    void setShader(const std::function<void(RectShape&)>& apply = {});

    /// While started, every frame emits `onUpdate` and then redraws the canvas.
    void start();
    void stop() { frameListener_.cancel(); }
    void removeSelf();

    /// Throws once removed.
    RectShape& view() const { return *view_; }
    /// Null once removed.
    const CanvasRef& texture() const { return texture_; }

    Signal<> onUpdate;

private:
    void enterFrame();

    CanvasRef texture_;
    Handle<RectShape> view_;
    Subscription frameListener_;
};

}  // namespace dz
