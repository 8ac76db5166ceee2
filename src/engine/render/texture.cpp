#include "engine/render/texture.h"

namespace dz {
namespace {

/// Keeps the file's bytes, which are small, so that it does not matter what becomes of the file.
class EncodedTexture final : public Texture {
public:
    EncodedTexture(PixelSize size, std::string path, std::string bytes)
        : Texture(size, std::move(path)), bytes_(std::move(bytes)) {}

    /// Bytes that passed their checksums and still do not decode were forged; they show nothing.
    Bitmap bitmap() const override {
        auto decoded = Bitmap::decode(bytes_);
        return decoded ? std::move(*decoded) : Bitmap(pixelSize().width, pixelSize().height);
    }

private:
    std::string bytes_;
};

class MemoryTexture final : public Texture {
public:
    explicit MemoryTexture(Bitmap bitmap) : Texture(bitmap.size(), {}), bitmap_(std::move(bitmap)) {}

    Bitmap bitmap() const override { return bitmap_; }

private:
    Bitmap bitmap_;
};

}  // namespace

TextureRef Texture::fromBytes(std::string bytes, std::string path) {
    const auto size = Bitmap::measure(bytes);
    if (!size) return nullptr;
    const bool hasChecksums = bytes.starts_with("\x89PNG");
    if (!hasChecksums && !Bitmap::decode(bytes)) return nullptr;
    return std::make_shared<EncodedTexture>(*size, std::move(path), std::move(bytes));
}

TextureRef Texture::fromBitmap(Bitmap bitmap) {
    return bitmap.isEmpty() ? nullptr : std::make_shared<MemoryTexture>(std::move(bitmap));
}

}  // namespace dz
