#pragma once

#include "bricks/attachments/train_attachment.h"

namespace dz {

class Train;

/// What all emitting attachments share: particles come from the origin, and `view()` is the sticker's picture or an
/// unseen box of its size, which is what gets placed.
class EmitterAttachment : public TrainAttachment {
public:
    DisplayObject& view() override { return *view_; }
    /// The view stays where it is on screen.
    void scaleView(Vec2 factor) override;
    /// `point` is on the stage.
    void placeView(Vec2 point) override;

protected:
    EmitterAttachment() { isParticle = true; }

    /// Adds the view on top of the children so far.
    void addView(const std::string& imagePath, bool showsPicture);

private:
    DisplayObject* view_ = this;
};

/// The vehicle that an object is part of; null without one.
Train* vehicleOf(const DisplayObject& object);

}  // namespace dz
