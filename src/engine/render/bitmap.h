#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

/// A picture in memory, top row first. Its alpha is straight, as in a file, unless its maker says otherwise.
/// Needs no GL.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 16384;
    static constexpr std::int64_t MAX_PIXELS = 1 << 26;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// From the bytes of a PNG or JPEG file. Empty when they are neither, are damaged or claim an absurd size.
    static std::optional<Bitmap> decode(std::string_view bytes);
    static std::optional<Bitmap> load(const std::filesystem::path& file);
    /// The size of the picture in such bytes, without decoding it. A PNG's checksums are verified, and a JPEG's
    /// segments followed to its end.
    static std::optional<PixelSize> measure(std::string_view bytes);
    static bool isSane(PixelSize size);

    /// Empty on failure.
    std::string encodePng() const;
    /// Replaces the file in one step, so a failed save leaves the old one.
    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    PixelSize size() const { return {width_, height_}; }
    bool isEmpty() const { return pixels_.empty(); }
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }
    bool operator==(const Bitmap&) const = default;

    /// The part of the box that lies outside this bitmap repeats its edge pixels.
    Bitmap cropped(int x, int y, int width, int height) const;
    /// Half the size, rounded up, each pixel the mean of the area it stands for. For premultiplied pixels.
    Bitmap halved() const;
    void premultiply();
    void unpremultiply();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace dz
