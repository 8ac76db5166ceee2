/*
 * Shows one picture that stretches along chosen axes, either as a nine-slice mesh with fixed
 * borders or as a tiled image. The constructor adds the picture and, unless told not to, a hidden
 * outline above it. normalScale then sets the unstretched look, and scaleTo stretches from there,
 * refitting the picture at once. The outline is refitted only by scaleOutline.
 */
#include "bricks/views/scalable_image.h"

#include "bricks/views/pictures/nine_slice.h"
#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/render/texture_cache.h"
#include "graphics/image.h"
#include "graphics/shader.h"

namespace dz {

ScalableImageOptions ScalableImageOptions::of(const ScalablePasterInfo& info, bool noOutline) {
    return {.x = info.x, .y = info.y, .range = info.range, .offset = info.offset, .noOutline = noOutline};
}

ScalableImage::ScalableImage(std::string name, ScalableImageOptions options)
    : OutlinedPiece(std::move(name)), options_(std::move(options)) {
    const std::string file = options_.filename.empty() ? getBlockPath(this->name()) : options_.filename;
    const Vec2 pictureSize = options_.size ? *options_.size : images().requireImageInfo(file);
    const double factor = options_.scale.value_or(layout().IPAD_PRO);
    const Vec2 size = pictureSize * factor;
    const TextureRef texture = textures().require(file, options_.baseDir);
    const auto addImage = [&](Vec2 imageSize, double sliceFactor) -> Shape& {
        if (isMesh()) return add<NineSlice>(texture, imageSize, *options_.offset, sliceFactor);
        return add<RectShape>(texture, imageSize);
    };

    picture_ = &addImage(size, factor);
    if (!isMesh()) picture_->setEffect(shader::filters::TILING);
    setView(*picture_, file);
    initScaleValue = 1;
    if (options_.noOutline) return;

    const Vec2 outlineSize = size + Vec2{outlineWidth, outlineWidth};
    // The outline's borders grow with its width: for a picture 100 wide, a factor of 2 and an
    // outline width of 8, the slice factor is 208 / 100 = 2.08.
    Shape& outline = addImage(outlineSize, outlineSize.x / pictureSize.x);
    outline.setEffect(shader::filters::COLORED_OUTLINE);
    outline.setVisible(false);
    setSelectedOutline(outline);
}

void ScalableImage::normalScale(double x, double y) {
    setScaleXY(scaleXY() * Vec2{x, y});
    // Covers the outline as well as the picture. At a scale of 1.5 a border of 10 is stored as 15,
    // which fit later divides by 1.5 again, so the unstretched look stays the same.
    for (DisplayObject& child : children()) {
        if (auto* mesh = child.as<NineSlice>()) mesh->scaleSlices({x, y});
    }
    scaleValue_ = xScale();
    initScaleValue = scaleValue_;
}

void ScalableImage::scale(double x, double y) {
    scaleTo(scaleXY() * Vec2{x, y});
}

void ScalableImage::scaleTo(Vec2 scale) {
    // fit divides by the scale of each stretching axis, so a 0 there leaves the piece as it was.
    if ((options_.x && scale.x == 0) || (options_.y && scale.y == 0)) return;
    if (options_.x) setXScale(scaleValue_ = scale.x);
    if (options_.y) setYScale(scaleValue_ = scale.y);
    fit(*picture_);
}

/// Keeps the borders of a mesh, or the pattern of an image, at their unstretched size.
void ScalableImage::fit(Shape& shape) const {
    if (auto* mesh = shape.as<NineSlice>()) {
        if (options_.x) mesh->scaleHorizontal(xScale());
        if (options_.y) mesh->scaleVertical(yScale());
        return;
    }
    // With an unstretched scale of 1.5 and a present one of 3, the fill scale is 0.5: the pattern
    // repeats twice as often and keeps its size on screen.
    const double unstretched = initScaleValue.value_or(1);
    shape.setFillScale({options_.x ? unstretched / xScale() : 1, options_.y ? unstretched / yScale() : 1});
}

void ScalableImage::scaleOutline() {
    if (!selectedOutline()) return;
    if (!isMesh()) OutlinedPiece::scaleOutline();
    fit(*selectedOutline());
}

void ScalableImage::setFillColor(Color color) {
    picture_->setFillColor(color);
}

}  // namespace dz
