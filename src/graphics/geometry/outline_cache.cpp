/*
 * Keeps one future per picture, size, frame and coarseness, so that equal requests share one
 * trace. Both public calls go through trace(), which adds the entry if it is new; they differ in
 * whether the work starts at once on another thread or waits for the first get(). The map has no
 * lock, so these calls belong on one thread.
 */
#include "graphics/geometry/outline_cache.h"

#include "engine/engine.h"
#include "engine/geometry/outline_tracer.h"
#include "engine/render/bitmap.h"
#include "foundation/storage/assets_manager.h"

#include <cmath>

namespace dz {
namespace {

// For 200x100 pixels shown as 100x50 units there are 2 pixels per unit. A frame at (10,5) starts
// at pixel (20,10), and a traced point (4,6) becomes (24,16) / 2 - (10,5) = (2,3).
geometry::Ring traceBitmap(const Bitmap& bitmap, Vec2 pictureSize, const Rect& frame, double coarseness) {
    const Vec2 pixels(bitmap.width(), bitmap.height());
    const Vec2 pixelsPerUnit = pixels / pictureSize;
    const Rect part =
        Rect::at(frame.topLeft() * pixelsPerUnit, frame.size() * pixelsPerUnit).intersected(Rect::at({}, pixels));
    // Must come before the rounding: a zero picture size gives no finite ratio, and a part of at
    // least one pixel keeps (left, top) inside the bitmap.
    if (!pixelsPerUnit.isFinite() || !(part.width() >= 1 && part.height() >= 1)) return {};

    const int left = int(std::lround(part.xMin));
    const int top = int(std::lround(part.yMin));
    const geometry::AlphaView alpha{.topLeft = &bitmap.at(left, top).a,
                                    .width = int(std::lround(part.xMax)) - left,
                                    .height = int(std::lround(part.yMax)) - top,
                                    .pixelStride = sizeof(Pixel),
                                    .rowStride = sizeof(Pixel) * bitmap.width()};
    geometry::Ring ring = geometry::traceOutline(alpha, coarseness);
    for (Vec2& point : ring) point = (point + Vec2(left, top)) / pixelsPerUnit - frame.topLeft();
    return ring;
}

}  // namespace

OutlineCache& outlines() {
    return engine().service<OutlineCache>();
}

const geometry::Ring& OutlineCache::outlineOf(const std::string& path, Vec2 pictureSize, const Rect& frame,
                                              double coarseness) {
    // If `prepare` came first, this waits for its thread; otherwise the deferred trace runs here,
    // inside get().
    return trace(std::launch::deferred, path, pictureSize, frame, coarseness).get();
}

void OutlineCache::prepare(const std::string& path, Vec2 pictureSize, const Rect& frame, double coarseness) {
    trace(std::launch::async, path, pictureSize, frame, coarseness);
}

std::shared_future<geometry::Ring>& OutlineCache::trace(std::launch launch, const std::string& path, Vec2 pictureSize,
                                                        const Rect& frame, double coarseness) {
    const auto [entry, isNew] = outlines_.try_emplace(
        {path, {pictureSize.x, pictureSize.y, frame.xMin, frame.yMin, frame.xMax, frame.yMax, coarseness}});
    if (isNew) {
        // The captures are made on the calling thread, so the file is read there even for an async
        // launch. Everything is captured by value because the task may outlive the arguments.
        entry->second = std::async(launch, [bytes = assets().read(path).value_or(""), pictureSize, frame, coarseness] {
                            const auto bitmap = Bitmap::decode(bytes);
                            return bitmap ? traceBitmap(*bitmap, pictureSize, frame, coarseness) : geometry::Ring{};
                        }).share();
    }
    return entry->second;
}

}  // namespace dz
