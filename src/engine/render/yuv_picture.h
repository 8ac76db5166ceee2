#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bitmap.h"

namespace dz {

/// A picture in the form that video codecs decode to: a plane of brightness (Y) at full size, and two of colour (U and
/// V) at half the size each way, rounded up, each sample a byte in the studio range of standard-definition video
/// (Y from 16 to 235, U and V from 16 to 240 about 128). The three planes lie in one single-channel image, as the
/// renderer uploads it: Y in the top rows, and U beside V in the rows below, so that the image is twice the colour
/// planes' width across. Needs no GL.
class YuvPicture {
public:
    YuvPicture() = default;
    /// Black.
    explicit YuvPicture(PixelSize size);
    /// Converted on the processor, the colour planes sampling the middle of each square of four pixels.
    static YuvPicture from(const Bitmap& pixels);

    PixelSize size() const { return size_; }
    PixelSize chromaSize() const { return {(size_.width + 1) / 2, (size_.height + 1) / 2}; }
    /// Of the image that holds all three planes.
    PixelSize packedSize() const { return {2 * chromaSize().width, size_.height + chromaSize().height}; }
    bool isEmpty() const { return bytes_.empty(); }

    /// The start of a row of each plane; a row of the packed image is `packedSize().width` bytes.
    std::uint8_t* y(int row) { return bytes_.data() + yAt(row); }
    std::uint8_t* u(int row) { return bytes_.data() + uAt(row); }
    std::uint8_t* v(int row) { return bytes_.data() + uAt(row) + chromaSize().width; }
    const std::uint8_t* y(int row) const { return bytes_.data() + yAt(row); }
    const std::uint8_t* u(int row) const { return bytes_.data() + uAt(row); }
    const std::uint8_t* v(int row) const { return bytes_.data() + uAt(row) + chromaSize().width; }
    const std::uint8_t* data() const { return bytes_.data(); }

    /// In opaque colours, each colour sample standing for the pixels around it.
    Bitmap toBitmap() const;
    bool operator==(const YuvPicture&) const = default;

private:
    std::size_t yAt(int row) const { return static_cast<std::size_t>(row) * packedSize().width; }
    std::size_t uAt(int row) const { return yAt(size_.height + row); }

    PixelSize size_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace dz
