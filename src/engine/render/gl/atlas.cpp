/*
 * Packs small pictures into shared pages, so that many can be drawn from one texture. Callers ask
 * takes first; add then borders the picture, finds it a shelf and answers the page with the
 * picture's place as fractions of it. The shelves describe the current page alone, so they are
 * cleared whenever a new one begins.
 */
#include "engine/render/gl/atlas.h"

namespace dz::gl {
namespace {

constexpr int PAGE_SIZE = 2048;
constexpr int MAX_SIDE = 512;
constexpr int MAX_PIXELS = 256 * 256;
/// Shelf heights are multiples of this.
constexpr int SHELF_STEP = 16;
/// Repeats a picture's edge, so that filtering never reads its neighbour.
constexpr int BORDER = 1;

}  // namespace

bool Atlas::takes(PixelSize size) {
    // 512 x 128 just fits, 512 x 256 does not.
    return size.width <= MAX_SIDE && size.height <= MAX_SIDE && size.width * size.height <= MAX_PIXELS;
}

Atlas::Slot Atlas::add(const Bitmap& pixels) {
    const Bitmap bordered = pixels.cropped(-BORDER, -BORDER, pixels.width() + 2 * BORDER, pixels.height() + 2 * BORDER);
    SurfaceRef page = page_.lock();
    // An expired page counts like a full one.
    Shelf* shelf = page ? shelfFor(bordered.size()) : nullptr;
    if (!shelf) {
        page_ = page = std::make_shared<Surface>(context_, PixelSize{PAGE_SIZE, PAGE_SIZE});
        shelves_.clear();
        shelf = shelfFor(bordered.size());
    }

    page->write(shelf->usedWidth, shelf->top, bordered);
    // Skips the border, which the slot leaves out.
    const Vec2 topLeft{1.0 * shelf->usedWidth + BORDER, 1.0 * shelf->top + BORDER};
    shelf->usedWidth += bordered.width();
    return {page, Rect::at(topLeft / PAGE_SIZE, Vec2{1.0 * pixels.width(), 1.0 * pixels.height()} / PAGE_SIZE)};
}

Atlas::Shelf* Atlas::shelfFor(PixelSize size) {
    // Rounds up: 33 becomes 48, which accepts shelves up to 72 high, so low pictures do not waste
    // tall shelves.
    const int height = (size.height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves_) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.usedWidth + size.width <= PAGE_SIZE) return &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > PAGE_SIZE) return nullptr;
    return &shelves_.emplace_back(Shelf{top, height});
}

}  // namespace dz::gl
