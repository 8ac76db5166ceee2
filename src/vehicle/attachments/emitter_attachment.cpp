/*
 * Places and scales an emitting attachment by its view rather than by its own origin, where the
 * particles come out.
 */
#include "vehicle/attachments/emitter_attachment.h"

#include "graphics/image.h"
#include "vehicle/train.h"

namespace dz {
namespace {

constexpr Vec2 DEFAULT_VIEW_SIZE{100, 100};

}  // namespace

void EmitterAttachment::scaleView(Vec2 factor) {
    // Scaling about the origin shifts an offset view, so its stage point is noted first and
    // restored afterwards.
    const Vec2 point = view_->localToContent();
    scale(factor.x, factor.y);
    placeView(point);
}

void EmitterAttachment::placeView(Vec2 point) {
    // Both points are converted to the parent's space, because the whole attachment moves, emitter
    // included.
    translate(parent()->contentToLocal(point) - parent()->contentToLocal(view_->localToContent()));
}

void EmitterAttachment::addView(const std::string& imagePath, bool showsPicture) {
    if (showsPicture && !imagePath.empty()) {
        view_ = &images().newImageRect(*this, imagePath);
        return;
    }
    // The box takes the picture's size, or 100 by 100 where none is found.
    view_ = &add<RectShape>(images().getImageInfo(imagePath).value_or(DEFAULT_VIEW_SIZE));
    view_->setVisible(false);
}

Train* vehicleOf(const DisplayObject& object) {
    for (Group* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (auto* train = ancestor->as<Train>()) return train;
    }
    return nullptr;
}

}  // namespace dz
