#pragma once

#include "skeleton/animation/timeline.h"
#include "skeleton/data/attachment.h"

// Keys of what slots show. A slot on an inactive bone is left alone.
namespace dz {

/// r, g, b, a.
class ColorTimeline : public NumberTimeline<4> {
public:
    explicit ColorTimeline(int slot) : NumberTimeline(TimelineType::Color, slot) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

/// r, g, b, a, and then r, g, b of the dark colour.
class TwoColorTimeline : public NumberTimeline<7> {
public:
    explicit TwoColorTimeline(int slot) : NumberTimeline(TimelineType::TwoColor, slot) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

/// The attachment's key in the skin; none empties the slot.
class AttachmentTimeline : public StepTimeline<std::optional<std::string>> {
public:
    explicit AttachmentTimeline(int slot) : StepTimeline(TimelineType::Attachment, slot) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

/// Slot indices from back to front; an empty list is the setup order.
class DrawOrderTimeline : public StepTimeline<std::vector<int>> {
public:
    DrawOrderTimeline() : StepTimeline(TimelineType::DrawOrder, 0) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
};

/// Values for a slot's `deform`, in force while it shows the attachment that they were made for.
class DeformTimeline : public CurveTimeline {
public:
    DeformTimeline(int slot, AttachmentRef attachment)
        : CurveTimeline(TimelineType::Deform, slot), attachment_(std::move(attachment)) {}
    void apply(Skeleton& skeleton, const Posing& posing) const override;
    TimelineProperty property() const override { return {getPropertyId(), attachment_.get()}; }

    /// As many as the attachment has `vertices`.
    void addFrame(double time, std::vector<Vec2> vertices);
    /// Null past the last frame.
    const std::vector<Vec2>* getFrameValue(int frame) const;

private:
    AttachmentRef attachment_;
    std::vector<std::vector<Vec2>> frames_;
};

}  // namespace dz
