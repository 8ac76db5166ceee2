/*
 * Poses what slots show: colours, attachments, draw order and deformed vertices. Colours and
 * deforms are blended by Posing::mix, while attachments and draw order switch as a whole to the
 * key in force. Where there is no such key, the blend mode decides between the setup state and
 * leaving the slot as it is.
 */
#include "skeleton/animation/slot_timelines.h"

#include <algorithm>

#include "skeleton/pose/skeleton.h"

namespace dz {
namespace {

// In the order in which the numbers stand in a colour key.
constexpr std::array CHANNELS{&Color::r, &Color::g, &Color::b, &Color::a};

/// Blends as many channels as there are keyed values.
void mixColor(const Posing& posing, Color& color, const Color& setup, std::span<const std::optional<double>> keyed) {
    for (size_t i = 0; i < keyed.size(); ++i) {
        double& channel = color.*CHANNELS[i];
        posing.mix(channel, setup.*CHANNELS[i], keyed[i]);
        // Add can leave the range: 0.8 now, 0.5 in setup and 0.9 keyed give 1.2 at full alpha,
        // which becomes 1.
        channel = std::clamp(channel, 0.0, 1.0);
    }
}

}  // namespace

void ColorTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    Slot& slot = skeleton.slots[target];
    if (slot.bone.active) mixColor(posing, slot.color, slot.data.color, sample(posing.time));
}

void TwoColorTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    Slot& slot = skeleton.slots[target];
    if (!slot.bone.active) return;
    const auto keyed = sample(posing.time);
    mixColor(posing, slot.color, slot.data.color, std::span(keyed).first(CHANNELS.size()));
    // The three remaining numbers leave the dark colour's alpha untouched.
    if (slot.darkColor && slot.data.darkColor)
        mixColor(posing, *slot.darkColor, *slot.data.darkColor, std::span(keyed).subspan(CHANNELS.size()));
}

void AttachmentTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    Slot& slot = skeleton.slots[target];
    if (!slot.bone.active) return;
    // A null pointer means that no key is in force; a key without a name is still a key, and
    // empties the slot.
    if (const auto* key = keyFor(posing)) {
        slot.showKey(*key);
    } else if (posing.restoresSetup()) {
        slot.showKey(slot.data.attachmentName);
    }
}

void DrawOrderTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    const std::vector<int>* order = keyFor(posing);
    // Comes before the key's own order, so that an empty list leaves the setup order standing.
    if (order || posing.restoresSetup()) skeleton.setSetupDrawOrder();
    if (!order) return;
    for (size_t i = 0; i < order->size(); ++i) skeleton.drawOrder[i] = &skeleton.slots[(*order)[i]];
}

void DeformTimeline::addFrame(double time, std::vector<Vec2> vertices) {
    addTime(time);
    frames_.push_back(std::move(vertices));
}

const std::vector<Vec2>* DeformTimeline::getFrameValue(int frame) const {
    return frame >= 0 && frame < getFrameCount() ? &frames_[frame] : nullptr;
}

void DeformTimeline::apply(Skeleton& skeleton, const Posing& posing) const {
    Slot& slot = skeleton.slots[target];
    const auto* shape = slot.showing<VertexAttachment>();
    if (!slot.bone.active || !shape || !shape->applyDeform(*attachment_)) return;

    const std::optional<Between> at = locate(posing.time);
    if (!at && posing.blend == MixBlend::Setup) return slot.deform.clear();

    const size_t count = shape->vertices.size();
    // The vertex values without any deform: zero offsets for a weighted shape, the shape's own
    // vertices for another.
    const auto undeformed = [shape](size_t i) { return shape->isWeighted() ? Vec2{} : shape->vertices[i]; };
    // A deform of another size, such as an empty one, is no base to blend from, so it restarts
    // from the undeformed shape. Before the first key there is nothing to ease back, and it is
    // left alone.
    if (slot.deform.size() != count) {
        if (!at) return;
        slot.deform.resize(count);
        for (size_t i = 0; i < count; ++i) slot.deform[i] = undeformed(i);
    }
    for (size_t i = 0; i < count; ++i) {
        std::optional<Vec2> keyed;
        if (at) keyed = lerp(frames_[at->from][i], frames_[at->to][i], at->percent);
        posing.mix(slot.deform[i], undeformed(i), keyed);
    }
}

}  // namespace dz
