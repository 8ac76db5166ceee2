#include "engine/render/stream_texture.h"

namespace dz {

StreamTexture::StreamTexture(PixelSize size, bool isOpaque)
    : Texture(size, {}), picture_(size.width, size.height, {0, 0, 0, 255}), isOpaque_(isOpaque) {}

Bitmap StreamTexture::exchange(Bitmap picture) {
    if (picture.size() != pixelSize()) return picture;
    std::swap(picture, picture_);
    ++revision_;
    return picture;
}

}  // namespace dz
