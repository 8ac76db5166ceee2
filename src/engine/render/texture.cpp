#include "engine/render/texture.h"

#include "engine/render/encoded_texture.h"

namespace dz {
namespace {

class MemoryTexture final : public Texture {
public:
    explicit MemoryTexture(Bitmap bitmap) : Texture(bitmap.size(), {}), bitmap_(std::move(bitmap)) {}

    Bitmap bitmap() const override { return bitmap_; }

private:
    Bitmap bitmap_;
};

}  // namespace

TextureRef Texture::fromBytes(std::string bytes, std::string path) {
    // Measuring checks that the file is whole, so that none is decoded here.
    const auto size = Bitmap::measure(bytes);
    if (!size) return nullptr;
    return std::make_shared<EncodedTexture>(*size, std::move(path), std::move(bytes));
}

TextureRef Texture::fromBitmap(Bitmap bitmap) {
    return bitmap.isEmpty() ? nullptr : std::make_shared<MemoryTexture>(std::move(bitmap));
}

}  // namespace dz
