#include "engine/render/encoded_texture.h"

namespace dz {

std::function<Bitmap()> EncodedTexture::reader() const {
    return [bytes = bytes_, size = pixelSize()] {
        // Bytes that are whole and still do not decode were forged, or damaged within a JPEG's scan; they show
        // nothing.
        auto decoded = Bitmap::decode(*bytes);
        return decoded ? std::move(*decoded) : Bitmap(size.width, size.height);
    };
}

}  // namespace dz
