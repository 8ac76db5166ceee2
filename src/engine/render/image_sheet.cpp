/*
 * Holds a texture with its frame rectangles, and turns a frame into the UV region that shapes are
 * filled with.
 */
#include "engine/render/image_sheet.h"

#include "engine/core/error.h"

namespace dz {

ImageSheetRef ImageSheet::create(TextureRef texture, std::vector<Rect> frames, std::optional<Vec2> contentSize) {
    return std::make_shared<ImageSheet>(std::move(texture), std::move(frames), contentSize);
}

ImageSheet::ImageSheet(TextureRef texture, std::vector<Rect> frames, std::optional<Vec2> contentSize)
    : texture_(std::move(texture)), frames_(std::move(frames)) {
    require(texture_, "an image sheet needs a texture");
    // Reads the texture, so the check for null must come first. The size check below keeps the
    // divisions in `frame` finite.
    contentSize_ = contentSize.value_or(texture_->size());
    require(contentSize_.x > 0 && contentSize_.y > 0, "the sheet {} has no size", texture_->path());
}

const Rect& ImageSheet::frameRect(int index) const {
    require(index >= 0 && index < numFrames(), "the sheet {} has no frame {}", texture_->path(), index);
    return frames_[index];
}

TextureRegion ImageSheet::frame(int index) const {
    const Rect& rect = frameRect(index);
    // With a content size of 200 by 100, a frame at (50, 0) of 50 by 50 starts at UV (0.25, 0) and
    // measures 0.25 by 0.5, whatever the texture's own size.
    return {texture_, Rect::at(rect.topLeft() / contentSize_, rect.size() / contentSize_)};
}

}  // namespace dz
