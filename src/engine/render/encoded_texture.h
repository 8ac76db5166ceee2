#pragma once

#include <functional>

#include "engine/render/texture.h"

namespace dz {

/// A texture from a PNG or JPEG file. It keeps the file's bytes, which are small, so that it does not matter what
/// becomes of the file.
class EncodedTexture final : public Texture {
public:
    EncodedTexture(PixelSize size, std::string path, std::string bytes)
        : Texture(size, std::move(path)), bytes_(std::make_shared<const std::string>(std::move(bytes))) {}

    Bitmap bitmap() const override { return reader()(); }

    /// Does what `bitmap` does, on any thread and even after the texture has gone.
    std::function<Bitmap()> reader() const;

private:
    std::shared_ptr<const std::string> bytes_;
};

}  // namespace dz
