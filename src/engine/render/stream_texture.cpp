/*
 * Holds the current picture of a changing texture and swaps each new one in, so that the caller
 * gets the former back as a buffer to fill.
 */
#include "engine/render/stream_texture.h"

namespace dz {

StreamTexture::StreamTexture(PixelSize size, bool isOpaque)
    : Texture(size, {}), picture_(size.width, size.height, {0, 0, 0, 255}), isOpaque_(isOpaque) {}

StreamTexture::StreamTexture(PixelSize size) : Texture(size, {}), planes_(size), isOpaque_(true), hasPlanes_(true) {}

Bitmap StreamTexture::exchange(Bitmap picture) {
    // A refused picture leaves both the shown one and the revision as they were.
    if (hasPlanes() || picture.size() != pixelSize()) return picture;
    std::swap(picture, picture_);
    ++revision_;
    return picture;
}

YuvPicture StreamTexture::exchange(YuvPicture picture) {
    if (!hasPlanes() || picture.size() != pixelSize()) return picture;
    std::swap(picture, planes_);
    ++revision_;
    return picture;
}

}  // namespace dz
