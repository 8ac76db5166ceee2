#pragma once

#include <cstdint>

#include "engine/render/texture.h"

namespace dz {

/// A picture that changes from frame to frame, such as a video's: each new picture replaces the last in place when
/// it is next drawn, at its one level of detail. Owned, like any texture, by whatever shows it.
class StreamTexture final : public Texture {
public:
    /// Black until it is given a picture. An opaque stream promises that every picture it is given is opaque.
    StreamTexture(PixelSize size, bool isOpaque);

    /// Takes a picture of the texture's own size and hands back the one it showed, for the next picture to be made
    /// in. One of another size is refused, and handed back.
    Bitmap exchange(Bitmap picture);
    /// Counts the pictures taken.
    std::uint64_t revision() const { return revision_; }
    /// The picture shown; `bitmap` copies it.
    const Bitmap& picture() const { return picture_; }
    bool isOpaque() const { return isOpaque_; }

    Bitmap bitmap() const override { return picture_; }
    StreamTexture* asStream() override { return this; }

private:
    Bitmap picture_;
    std::uint64_t revision_ = 0;
    bool isOpaque_;
};

}  // namespace dz
