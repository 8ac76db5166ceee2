#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bitmap.h"

namespace dz {

/// A picture in the form that video codecs decode to: a plane of brightness (Y) at full size, and two of colour (U and
/// V) at half the size each way, rounded up, each sample a byte in the studio range of standard-definition video
/// (Y from 16 to 235, U and V from 16 to 240 about 128). The colour planes are interleaved, a U and its V side by side,
/// so that the renderer uploads the picture as two images, one of single bytes and one of pairs, and reads both colours
/// of a pixel at once. Needs no GL.
class YuvPicture {
public:
    /// One plane as GL takes it: rows of `size.width` samples of `bytesPerSample` bytes, one straight after another.
    struct Plane {
        PixelSize size;
        int bytesPerSample = 1;
        const std::uint8_t* bytes = nullptr;
    };

    YuvPicture() = default;
    /// Black.
    explicit YuvPicture(PixelSize size);
    /// Converted on the processor, the colour planes sampling the middle of each square of four pixels.
    static YuvPicture from(const Bitmap& pixels);

    PixelSize size() const { return size_; }
    PixelSize chromaSize() const { return {(size_.width + 1) / 2, (size_.height + 1) / 2}; }
    bool isEmpty() const { return bytes_.empty(); }

    /// The start of a row of the brightness, `size().width` bytes.
    std::uint8_t* y(int row) { return bytes_.data() + yAt(row); }
    const std::uint8_t* y(int row) const { return bytes_.data() + yAt(row); }
    /// The start of a row of the colour planes: for each sample its U, then its V, `2 * chromaSize().width` bytes.
    std::uint8_t* uv(int row) { return bytes_.data() + uvAt(row); }
    const std::uint8_t* uv(int row) const { return bytes_.data() + uvAt(row); }
    std::uint8_t u(int x, int row) const { return uv(row)[2 * x]; }
    std::uint8_t v(int x, int row) const { return uv(row)[2 * x + 1]; }

    Plane luma() const { return {size_, 1, y(0)}; }
    Plane chroma() const { return {chromaSize(), 2, uv(0)}; }

    /// In opaque colours, each colour sample standing for the pixels around it.
    Bitmap toBitmap() const;
    bool operator==(const YuvPicture&) const = default;

private:
    std::size_t yAt(int row) const { return static_cast<std::size_t>(row) * size_.width; }
    std::size_t uvAt(int row) const {
        return yAt(size_.height) + static_cast<std::size_t>(row) * 2 * chromaSize().width;
    }

    PixelSize size_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace dz
