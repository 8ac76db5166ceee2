#pragma once

#include "engine/core/rect.h"
#include "engine/render/bitmap.h"

namespace dz::gl {

/// Where a picture is clear, flat or opaque. Software rendering pays for every pixel that it samples, and is spared
/// whatever lies under a draw that needs no blending. Boxes are in UVs, and allow for bilinear filtering.
struct Coverage {
    enum class Kind { FlatOpaque, Opaque, Flat, Mixed };

    struct Patch {
        Rect uv;
        Kind kind;
        /// Of a flat patch.
        Pixel color;
    };

    /// Surveys premultiplied pixels.
    static Coverage of(const Bitmap& bitmap);

    /// Holds everything that is not clear. Its width is 0 when there is nothing.
    Rect visible{0, 0, 1, 1};
    bool isOpaque = false;
    /// Whether anything lies on its outermost pixels, so that the edge of its quad is seen.
    bool reachesEdge = true;
    /// Tile what is not clear, sorted by kind. Only large pictures have them.
    std::vector<Patch> patches;
};

}  // namespace dz::gl
