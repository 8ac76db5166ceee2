#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/owner.h"
#include "engine/render/texture.h"

namespace dz {

class DisplayObject;
class Group;

using CanvasRef = std::shared_ptr<Canvas>;

/// A texture that display objects are drawn into. Its origin is its centre. It owns those objects: they leave the
/// screen but stay alive and movable, and go when the last holder of the canvas lets go.
///
/// An invalidated canvas is redrawn before the next picture of the screen, which is normally this frame's.
class Canvas final : public Texture {
public:
    /// `pixelScale` is pixels to a content unit, and the screen's when absent.
    static CanvasRef create(Vec2 size, std::optional<double> pixelScale = {});
    Canvas(Vec2 size, PixelSize pixelSize);
    ~Canvas() override;

    /// Moves the object into the cache, keeping its local transform, and marks it as new.
    void draw(DisplayObject& object);
    /// The group of everything drawn so far.
    Group& cache() const { return *cache_; }

    /// Draws the new objects over the old pixels.
    void invalidate();
    /// Clears the canvas and draws the whole cache.
    void invalidateCache();

    /// What the canvas is cleared to; transparent at first.
    Color background() const { return background_; }
    void setBackground(Color color) { background_ = color; }

    Vec2 size() const override { return size_; }
    Bitmap bitmap() const override { return {}; }
    Canvas* asCanvas() override { return this; }

    /// What the renderer has been asked for and has not done yet.
    struct Request {
        bool redrawsAll = false;
        std::vector<Handle<DisplayObject>> additions;
    };
    bool isStale() const { return request_.redrawsAll || !request_.additions.empty(); }
    Request takeRequest() { return std::exchange(request_, {}); }
    /// Hands back a request that could not be done yet, before whatever has been asked since.
    void putBack(Request request);

private:
    Vec2 size_;
    Color background_{0, 0, 0, 0};
    std::unique_ptr<Group> cache_;
    std::vector<Handle<DisplayObject>> newObjects_;
    Request request_;
};

/// The canvases that exist. Owned by the Engine.
class CanvasList {
public:
    void add(const CanvasRef& canvas);
    std::vector<CanvasRef> all() const;
    /// Removes everything that was drawn into them, when the engine shuts down.
    void emptyAll();

private:
    std::vector<std::weak_ptr<Canvas>> canvases_;
};

}  // namespace dz
