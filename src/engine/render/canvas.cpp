#include "engine/render/canvas.h"

#include "engine/display/group.h"
#include "engine/engine.h"

namespace dz {
namespace {

/// Every GL of the last decade can draw into a texture of this size.
constexpr double MAX_SIDE = 4096;

}  // namespace

CanvasRef Canvas::create(Vec2 size, std::optional<double> pixelScale) {
    const Vec2 pixels = size * pixelScale.value_or(engine().screen().pixelsPerUnit());
    require(pixels.isFinite(), "a canvas cannot be {} x {} pixels", pixels.x, pixels.y);
    const auto side = [](double length) { return static_cast<int>(std::clamp(length + 0.5, 1.0, MAX_SIDE)); };
    auto canvas = std::make_shared<Canvas>(size, PixelSize{side(pixels.x), side(pixels.y)});
    engine().service<CanvasList>().add(canvas);
    return canvas;
}

Canvas::Canvas(Vec2 size, PixelSize pixelSize)
    : Texture(pixelSize, {}), size_(size), cache_(std::make_unique<Group>()) {}

// The last holder may let go from inside a callback of one of the cached objects.
Canvas::~Canvas() {
    if (cache_->numChildren() > 0) engine().finalizeLater(std::move(cache_));
}

void Canvas::draw(DisplayObject& object) {
    cache_->insert(object);
    newObjects_.emplace_back(object);
}

void Canvas::invalidate() {
    for (auto& object : std::exchange(newObjects_, {})) request_.additions.push_back(std::move(object));
}

void Canvas::putBack(Request request) {
    // A whole redraw asked for since takes in what was to be added.
    if (request_.redrawsAll) return;
    request.additions.insert(request.additions.end(), std::make_move_iterator(request_.additions.begin()),
                             std::make_move_iterator(request_.additions.end()));
    request_ = std::move(request);
}

void Canvas::invalidateCache() {
    newObjects_.clear();
    request_ = {.redrawsAll = true};
}

// A canvas can be held by something inside it, or by a service that is older than the ones its objects need.
void CanvasList::emptyAll() {
    for (const CanvasRef& canvas : all()) canvas->cache().removeChildren();
}

void CanvasList::add(const CanvasRef& canvas) {
    std::erase_if(canvases_, [](const auto& known) { return known.expired(); });
    canvases_.push_back(canvas);
}

std::vector<CanvasRef> CanvasList::all() const {
    std::vector<CanvasRef> living;
    for (const auto& known : canvases_) {
        if (CanvasRef canvas = known.lock()) living.push_back(std::move(canvas));
    }
    return living;
}

}  // namespace dz
