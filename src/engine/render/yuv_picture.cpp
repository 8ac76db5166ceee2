/*
 * Converts pictures between RGB pixels and studio-range colour planes. All samples share one byte
 * vector, the brightness rows first and the interleaved colour rows after them.
 */
#include "engine/render/yuv_picture.h"

#include <algorithm>
#include <cmath>

namespace dz {
namespace {

// The clamp matters for samples outside the studio range: a Y of 255 comes to about 278 and is
// held at 255.
std::uint8_t byte(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

YuvPicture::YuvPicture(PixelSize size) : size_(size) {
    // The offset just past the last colour row is the whole size. A 3 by 3 picture takes 9 bytes
    // of Y and 2 rows of 4 for colour, 17 in all.
    bytes_.assign(uvAt(chromaSize().height), 128);
    std::fill_n(bytes_.begin(), yAt(size_.height), 16);
}

YuvPicture YuvPicture::from(const Bitmap& pixels) {
    YuvPicture picture(pixels.size());
    for (int row = 0; row < pixels.height(); ++row) {
        for (int x = 0; x < pixels.width(); ++x) {
            const Pixel p = pixels.at(x, row);
            // The weights add up to 219, so white gives 235 and black 16.
            picture.y(row)[x] = byte(16 + (65.481 * p.r + 128.553 * p.g + 24.966 * p.b) / 255);
        }
    }
    const PixelSize chroma = picture.chromaSize();
    for (int row = 0; row < chroma.height; ++row) {
        for (int x = 0; x < chroma.width; ++x) {
            double r = 0, g = 0, b = 0;
            // With an odd side the last square reaches past the edge, so the edge pixels are
            // counted twice.
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                const Pixel p =
                    pixels.at(std::min(2 * x + dx, pixels.width() - 1), std::min(2 * row + dy, pixels.height() - 1));
                r += p.r / 4.0;
                g += p.g / 4.0;
                b += p.b / 4.0;
            }
            // The weights add up to 0 in both formulas, so any grey gives 128.
            picture.uv(row)[2 * x] = byte(128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255);
            picture.uv(row)[2 * x + 1] = byte(128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255);
        }
    }
    return picture;
}

Bitmap YuvPicture::toBitmap() const {
    Bitmap pixels(size_.width, size_.height);
    for (int row = 0; row < size_.height; ++row) {
        for (int x = 0; x < size_.width; ++x) {
            const double luma = 1.164 * (y(row)[x] - 16);
            const double blue = u(x / 2, row / 2) - 128, red = v(x / 2, row / 2) - 128;
            pixels.at(x, row) = {byte(luma + 1.596 * red), byte(luma - 0.392 * blue - 0.813 * red),
                                 byte(luma + 2.017 * blue), 255};
        }
    }
    return pixels;
}

}  // namespace dz
