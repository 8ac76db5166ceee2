#pragma once

#include <cstdint>

#include "engine/render/texture.h"
#include "engine/render/yuv_picture.h"

namespace dz {

/// A picture that changes from frame to frame, such as a video's: each new picture replaces the last in place when
/// it is next drawn, at its one level of detail. It takes either pixels or a video's colour planes, which the renderer
/// turns into colours as it draws them. Owned, like any texture, by whatever shows it.
class StreamTexture final : public Texture {
public:
    /// Of pixels, black until it is given a picture. An opaque stream promises that every picture it is given is
    /// opaque.
    StreamTexture(PixelSize size, bool isOpaque);
    /// Of colour planes, opaque, black until it is given a picture.
    explicit StreamTexture(PixelSize size);

    /// Takes a picture of the texture's own size and form, and hands back the one it showed, for the next picture to be
    /// made in. One of another size or form is refused, and handed back.
    Bitmap exchange(Bitmap picture);
    YuvPicture exchange(YuvPicture picture);
    /// Counts the pictures taken.
    std::uint64_t revision() const { return revision_; }
    /// The picture shown, in a stream of pixels; `bitmap` copies it.
    const Bitmap& picture() const { return picture_; }
    /// The picture shown, in a stream of colour planes.
    const YuvPicture& planes() const { return planes_; }
    bool hasPlanes() const { return hasPlanes_; }
    bool isOpaque() const { return isOpaque_; }

    /// Colours are worked out afresh from colour planes.
    Bitmap bitmap() const override { return hasPlanes() ? planes_.toBitmap() : picture_; }
    StreamTexture* asStream() override { return this; }

private:
    Bitmap picture_;
    YuvPicture planes_;
    std::uint64_t revision_ = 0;
    bool isOpaque_;
    bool hasPlanes_ = false;
};

}  // namespace dz
