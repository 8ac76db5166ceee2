/*
 * Decodes a picture file and traces the outline of its alpha channel, either from the top-left
 * corner or from the centre.
 */
#include "graphics/geometry/image_shapes.h"

#include "engine/geometry/outline_tracer.h"
#include "engine/render/bitmap.h"
#include "foundation/math/polygons.h"
#include "foundation/storage/file_util.h"

namespace dz {
namespace {

constexpr double COARSENESS = 2;

}  // namespace

geometry::Ring getImgPolygonShape(const std::string& path, Directory directory) {
    const std::optional<Bitmap> bitmap = Bitmap::decode(file_util::read(path, directory).value_or(""));
    if (!bitmap) return {};
    // The view points into the bitmap's own pixels, so the bitmap must live until the trace is
    // done. Strides count bytes, from one alpha value to the next.
    const geometry::AlphaView alpha{.topLeft = &bitmap->at(0, 0).a,
                                    .width = bitmap->width(),
                                    .height = bitmap->height(),
                                    .pixelStride = sizeof(Pixel),
                                    .rowStride = sizeof(Pixel) * bitmap->width()};
    return geometry::traceOutline(alpha, COARSENESS);
}

geometry::Ring getImgEdgeShape(const std::string& path, Vec2 size, Directory directory) {
    return centrePolygon(getImgPolygonShape(path, directory), size / 2);
}

}  // namespace dz
