#pragma once

#include <memory>
#include <string>

#include "engine/core/vec2.h"
#include "engine/render/bitmap.h"

namespace dz {

class Canvas;
class StreamTexture;
class Texture;
struct RadialGradient;
namespace gl {
class Picture;
}

using TextureRef = std::shared_ptr<Texture>;

enum class TextureWrap { ClampToEdge, Repeat, MirroredRepeat };
enum class TextureFilter { Linear, Nearest };

struct Sampling {
    TextureWrap wrapX = TextureWrap::ClampToEdge;
    TextureWrap wrapY = TextureWrap::ClampToEdge;
    TextureFilter filter = TextureFilter::Linear;

    bool operator==(const Sampling&) const = default;
};

/// A picture that shapes can be filled with. Everything that shows it shares it, and it goes with the last of them.
/// It is decoded and handed to GL only when it is first drawn. Files are loaded through `engine().textures()`.
class Texture {
public:
    /// From the bytes of a PNG or JPEG file; null when they are damaged. `path` only names the texture.
    static TextureRef fromBytes(std::string bytes, std::string path = {});
    static TextureRef fromBitmap(Bitmap bitmap);
    /// Its pixels are made from the gradient, which the renderer may also work out for itself where that costs less
    /// than reading them.
    static TextureRef fromRadialGradient(PixelSize size, const RadialGradient& gradient);

    Texture(PixelSize pixelSize, std::string path) : pixelSize_(pixelSize), path_(std::move(path)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    PixelSize pixelSize() const { return pixelSize_; }
    /// In content units: one for each pixel, except on a canvas.
    virtual Vec2 size() const { return {1.0 * pixelSize_.width, 1.0 * pixelSize_.height}; }
    /// Within its directory; empty when it did not come from a file.
    const std::string& path() const { return path_; }
    /// Its pixels, decoded afresh. Empty for a canvas.
    virtual Bitmap bitmap() const = 0;
    virtual Canvas* asCanvas() { return nullptr; }
    virtual StreamTexture* asStream() { return nullptr; }
    /// What its pixels were made from, if they were made from one.
    virtual const RadialGradient* radialGradient() const { return nullptr; }

    const Sampling& sampling() const { return sampling_; }
    void setWrap(TextureWrap x, TextureWrap y) { sampling_ = {x, y, sampling_.filter}; }
    void setFilter(TextureFilter filter) { sampling_.filter = filter; }

    /// The renderer's copy.
    std::shared_ptr<gl::Picture>& uploaded() { return uploaded_; }

private:
    PixelSize pixelSize_;
    std::string path_;
    Sampling sampling_;
    std::shared_ptr<gl::Picture> uploaded_;
};

}  // namespace dz
