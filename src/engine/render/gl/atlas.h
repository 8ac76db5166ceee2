#pragma once

#include "engine/core/rect.h"
#include "engine/render/gl/surface.h"

namespace dz::gl {

/// Packs small pictures onto shared pages, so that unlike sprites can share a draw call. A page belongs to the
/// pictures on it and is freed with the last of them.
class Atlas {
public:
    struct Slot {
        SurfaceRef page;
        Rect uv;
    };

    explicit Atlas(const Owner& context) : context_(context) {}

    static bool takes(PixelSize size);
    Slot add(const Bitmap& pixels);

private:
    struct Shelf {
        int top;
        int height;
        int usedWidth = 0;
    };

    Shelf* shelfFor(PixelSize size);

    const Owner& context_;
    std::weak_ptr<Surface> page_;
    std::vector<Shelf> shelves_;
};

}  // namespace dz::gl
