/*
 * Makes and transforms bitmaps: cropping, halving, and converting to and from premultiplied alpha.
 * Halving works on one axis at a time: footprints worked out beforehand say which source pixels
 * count and how much, three rows blend into a scratch line, and that line blends into the output
 * row.
 */
#include "engine/render/bitmap.h"

#include <algorithm>

#include "engine/core/error.h"

namespace dz {
namespace {

/// The three source pixels that one pixel of a halved line covers, with weights that sum to WHOLE. An odd line
/// needs the third, or the picture would shift by up to a pixel.
struct Footprint {
    // A power of two, so that `blend` can divide by taking the high byte.
    static constexpr unsigned WHOLE = 256;
    int index[3];
    unsigned weight[3];
};

// Going from 5 pixels to 3, each result covers 5/3 of a pixel. The first gets the weights 154, 102
// and 0, and the middle one 51, 154 and 51.
std::vector<Footprint> footprints(int from, int to) {
    std::vector<Footprint> result(to);
    const double stride = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * stride;
        const int first = static_cast<int>(begin);
        const auto shareUpTo = [&](int edge) {
            return static_cast<unsigned>(std::min((edge - begin) / stride, 1.0) * Footprint::WHOLE + 0.5);
        };
        const unsigned one = shareUpTo(first + 1), two = shareUpTo(first + 2);
        // The running shares are rounded before they are subtracted, so the weights sum to exactly
        // WHOLE. Indices are clamped because a pixel of zero weight is still read.
        result[i] = {{first, std::min(first + 1, from - 1), std::min(first + 2, from - 1)},
                     {one, two - one, Footprint::WHOLE - two}};
    }
    return result;
}

/// Spreads the four channels over 16 bits each, so that one multiplication weights them all.
std::uint64_t spread(Pixel p) {
    return p.r | std::uint64_t{p.g} << 16 | std::uint64_t{p.b} << 32 | std::uint64_t{p.a} << 48;
}

inline Pixel blend(Pixel first, Pixel second, Pixel third, const Footprint& by) {
    // A shortcut for flat areas that gives the same result, since the weights sum to WHOLE.
    if (first == second && first == third) return first;
    constexpr std::uint64_t ROUNDING = 0x0080'0080'0080'0080;
    // A channel reaches at most 255 * 256 + 128 = 65408, which fits its 16 bits, so nothing
    // carries into the next one.
    const std::uint64_t sum =
        spread(first) * by.weight[0] + spread(second) * by.weight[1] + spread(third) * by.weight[2] + ROUNDING;
    const auto channel = [sum](int shift) { return static_cast<std::uint8_t>(sum >> shift); };
    return {channel(8), channel(24), channel(40), channel(56)};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill) : width_(width), height_(height) {
    require(isSane({width, height}), "a bitmap cannot be {} x {} pixels", width, height);
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

bool Bitmap::isSane(PixelSize size) {
    return size.width > 0 && size.height > 0 && size.width <= MAX_SIDE && size.height <= MAX_SIDE &&
           std::int64_t{size.width} * size.height <= MAX_PIXELS;
}

Bitmap Bitmap::cropped(int x, int y, int width, int height) const {
    Bitmap result(width, height);
    for (int row = 0; row < height; ++row) {
        // Places outside the source repeat its nearest edge: with x = -2, the first three columns
        // all show column 0.
        const Pixel* source = &at(0, std::clamp(y + row, 0, height_ - 1));
        for (int column = 0; column < width; ++column) {
            result.at(column, row) = source[std::clamp(x + column, 0, width_ - 1)];
        }
    }
    return result;
}

Bitmap Bitmap::halved() const {
    // Rounding up keeps a side of 1 at 1, and turns 5 into 3.
    Bitmap result((width_ + 1) / 2, (height_ + 1) / 2);
    const auto columns = footprints(width_, result.width_);
    const auto rows = footprints(height_, result.height_);
    std::vector<Pixel> line(width_);
    for (int y = 0; y < result.height_; ++y) {
        const Footprint& row = rows[y];
        const Pixel *top = &at(0, row.index[0]), *middle = &at(0, row.index[1]), *bottom = &at(0, row.index[2]);
        for (int x = 0; x < width_; ++x) line[x] = blend(top[x], middle[x], bottom[x], row);
        Pixel* out = &result.at(0, y);
        for (const Footprint& column : columns) {
            *out++ = blend(line[column.index[0]], line[column.index[1]], line[column.index[2]], column);
        }
    }
    return result;
}

void Bitmap::premultiply() {
    for (Pixel& p : pixels_) {
        if (p.a == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100.
        const auto scaled = [a = p.a](std::uint8_t c) { return static_cast<std::uint8_t>((c * a + 127) / 255); };
        p = {scaled(p.r), scaled(p.g), scaled(p.b), p.a};
    }
}

void Bitmap::unpremultiply() {
    for (Pixel& p : pixels_) {
        if (p.a == 255) continue;
        const auto restored = [a = p.a](std::uint8_t c) {
            // Rounding loses detail, so 100 at alpha 128 comes back as 199, not 200. The cap holds
            // a colour that exceeds its alpha, and alpha zero gives black without a division.
            return static_cast<std::uint8_t>(a == 0 ? 0 : std::min((c * 255 + a / 2) / a, 255));
        };
        p = {restored(p.r), restored(p.g), restored(p.b), p.a};
    }
}

}  // namespace dz
