#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace dz {

class StreamTexture;

/// A picture held in memory that code paints pixel by pixel and that shapes show as a texture. Writes go to its own
/// pixels and show from the next picture of the screen after `invalidate`. Whatever lies outside it is never written:
/// a pixel outside is dropped, a box is clipped to the picture. Its owner holds it; the texture lives on with whatever
/// still shows it.
class MemoryBitmap {
public:
    /// Transparent.
    explicit MemoryBitmap(PixelSize size);
    ~MemoryBitmap();
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;

    PixelSize size() const { return pixels_.size(); }
    /// `pixel` has straight alpha, as in a file.
    void setPixel(int x, int y, Pixel pixel);
    /// Every pixel from column `left` to `right` and from row `top` to `bottom`, both ends included, that lies inside.
    void fill(int left, int top, int right, int bottom, Pixel pixel);
    /// As written so far, premultiplied.
    Pixel at(int x, int y) const;

    /// Shows what was written.
    void invalidate();
    const std::shared_ptr<StreamTexture>& texture() const { return texture_; }

private:
    Bitmap pixels_;
    std::shared_ptr<StreamTexture> texture_;
    /// The picture the texture showed before, kept to be written into next time.
    Bitmap spare_;
};

}  // namespace dz
