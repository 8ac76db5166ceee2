#include "graphics/geometry/outline_cache.h"

#include "engine/engine.h"
#include "engine/geometry/outline_tracer.h"
#include "engine/render/bitmap.h"
#include "foundation/storage/assets_manager.h"

#include <cmath>

namespace dz {
namespace {

geometry::Ring trace(const Bitmap& bitmap, Vec2 pictureSize, const Rect& frame, double coarseness) {
    const Vec2 pixels(bitmap.width(), bitmap.height());
    const Vec2 pixelsPerUnit = pixels / pictureSize;
    const Rect part =
        Rect::at(frame.topLeft() * pixelsPerUnit, frame.size() * pixelsPerUnit).intersected(Rect::at({}, pixels));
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
    const auto [entry, isNew] = outlines_.try_emplace(
        {path, {pictureSize.x, pictureSize.y, frame.xMin, frame.yMin, frame.xMax, frame.yMax, coarseness}});
    if (isNew) {
        const auto bitmap = Bitmap::decode(assets().read(path).value_or(""));
        if (bitmap) entry->second = trace(*bitmap, pictureSize, frame, coarseness);
    }
    return entry->second;
}

}  // namespace dz
