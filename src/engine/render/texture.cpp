/*
 * Makes the textures that come from file bytes, from a bitmap or from a gradient. Each factory
 * returns a shared pointer to the base class, and the kind behind it decides how `bitmap` comes by
 * its pixels.
 */
#include "engine/render/texture.h"

#include "engine/render/encoded_texture.h"
#include "engine/render/radial_gradient.h"

namespace dz {
namespace {

class MemoryTexture final : public Texture {
public:
    // The base class is initialised first, so the size is read before the bitmap is moved away.
    explicit MemoryTexture(Bitmap bitmap) : Texture(bitmap.size(), {}), bitmap_(std::move(bitmap)) {}

    Bitmap bitmap() const override { return bitmap_; }

private:
    Bitmap bitmap_;
};

class GradientTexture final : public Texture {
public:
    // Keeps its own copy of the gradient, so the caller's need not outlive the texture.
    GradientTexture(PixelSize size, const RadialGradient& gradient) : Texture(size, {}), gradient_(gradient) {}

    Bitmap bitmap() const override { return gradient_.bitmap(pixelSize()); }
    const RadialGradient* radialGradient() const override { return &gradient_; }

private:
    RadialGradient gradient_;
};

}  // namespace

TextureRef Texture::fromBytes(std::string bytes, std::string path) {
    // Measuring checks that the file is whole, so that none is decoded here.
    const auto size = Bitmap::measure(bytes);
    if (!size) return nullptr;
    return std::make_shared<EncodedTexture>(*size, std::move(path), std::move(bytes));
}

TextureRef Texture::fromBitmap(Bitmap bitmap) {
    // Null for an empty bitmap, so callers have to check.
    return bitmap.isEmpty() ? nullptr : std::make_shared<MemoryTexture>(std::move(bitmap));
}

TextureRef Texture::fromRadialGradient(PixelSize size, const RadialGradient& gradient) {
    return std::make_shared<GradientTexture>(size, gradient);
}

}  // namespace dz
