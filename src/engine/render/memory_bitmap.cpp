/*
 * Paints into a bitmap of its own and hands copies of it to a stream texture. Pixels are
 * premultiplied and clipped on the way in, and `invalidate` passes them on.
 */
#include "engine/render/memory_bitmap.h"

#include <algorithm>

#include "engine/render/stream_texture.h"

namespace dz {
namespace {

/// The renderer takes a stream's pixels premultiplied.
Pixel premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    const auto times = [a = pixel.a](std::uint8_t value) { return static_cast<std::uint8_t>((value * a + 127) / 255); };
    return {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
}

}  // namespace

MemoryBitmap::MemoryBitmap(PixelSize size)
    : pixels_(size.width, size.height), texture_(std::make_shared<StreamTexture>(size, false)) {
    invalidate();
}

MemoryBitmap::~MemoryBitmap() = default;

void MemoryBitmap::setPixel(int x, int y, Pixel pixel) {
    fill(x, y, x, y, pixel);
}

void MemoryBitmap::fill(int left, int top, int right, int bottom, Pixel pixel) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, pixels_.width() - 1);
    bottom = std::min(bottom, pixels_.height() - 1);
    // Rows need no such check, as their loop simply does not run, but `std::fill` must not get a
    // reversed range.
    if (left > right) return;
    const Pixel stored = premultiplied(pixel);
    for (int y = top; y <= bottom; ++y) std::fill(&pixels_.at(left, y), &pixels_.at(right, y) + 1, stored);
}

Pixel MemoryBitmap::at(int x, int y) const {
    return pixels_.at(x, y);
}

void MemoryBitmap::invalidate() {
    // A copy, not a move, because later writes build on `pixels_`.
    spare_ = pixels_;
    spare_ = texture_->exchange(std::move(spare_));
}

}  // namespace dz
