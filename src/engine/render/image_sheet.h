#pragma once

#include <vector>

#include "engine/render/paint.h"

namespace dz {

class ImageSheet;
using ImageSheetRef = std::shared_ptr<const ImageSheet>;

/// A texture cut into frames, counted from 0. Shared by the sprites that play it.
class ImageSheet {
public:
    /// `contentSize` is the whole picture's size in the units of `frames`; the texture's own when absent.
    /// Throws when the texture is null.
    static ImageSheetRef create(TextureRef texture, std::vector<Rect> frames, std::optional<Vec2> contentSize = {});
    ImageSheet(TextureRef texture, std::vector<Rect> frames, std::optional<Vec2> contentSize = {});

    const TextureRef& texture() const { return texture_; }
    Vec2 contentSize() const { return contentSize_; }
    int numFrames() const { return static_cast<int>(frames_.size()); }

    /// These throw when there is no such frame.
    const Rect& frameRect(int index) const;
    Vec2 frameSize(int index) const { return frameRect(index).size(); }
    /// To fill a shape with.
    TextureRegion frame(int index) const;

private:
    TextureRef texture_;
    std::vector<Rect> frames_;
    Vec2 contentSize_;
};

}  // namespace dz
