#pragma once

#include <functional>

#include "engine/core/owner.h"
#include "engine/display/mesh.h"
#include "skeleton/pose/skeleton.h"

namespace dz {

class Group;

/// Moves mesh vertices on their way to the screen, as a jitter or a swirl would.
using VertexEffect = std::function<void(Vec2& position, Vec2& uv)>;

/// A skeleton that draws itself: one display object, a part, for each slot that shows a picture, stacked in draw
/// order. Its y axis is flipped, so world coordinates are those of its group. A skeleton node owns it.
class SkeletonExt : public Skeleton {
public:
    /// How parts are made and removed. A part may be made anywhere; null means that the attachment gets none.
    struct PartFactory {
        /// Asked once each time a slot comes to show a region.
        std::function<DisplayObject*(const Slot&, const RegionAttachment&)> createImage;
        /// Asked at every redraw until it answers a mesh. Its vertices must land on the coordinates given.
        std::function<Mesh*(const Attachment&, MeshData, const std::string& texture)> createMesh;
        std::function<void(DisplayObject&)> removeImage;
    };

    SkeletonExt(SkeletonDataRef data, Group& group);

    static BlendMode toKestroBlendMode(SlotBlend blend);

    Group& group() const { return group_; }
    /// Poses and redraws.
    void updateTransfroms();
    /// Redraws: brings every part into line with its slot.
    virtual void updateWorldTransformExt();

    PartFactory factory;
    VertexEffect vertexEffect;
    bool premultipliedAlpha = false;

protected:
    /// What was last drawn for a slot, or for a batch of slots.
    struct Part {
        AttachmentRef attachment;
        Handle<DisplayObject> object;
        // Only changes are passed on to the object, so that what others have added to its placement stays.
        Vec2 lastPosition;
        Vec2 lastScale{1, 1};
        double lastRotation = 0;
    };

    /// Null for anything but a region or a mesh on an active bone.
    static const TextureRegionExt* pictureOf(const Slot& slot);
    Color colorOf(const Slot& slot) const;

    virtual void updateSlot(const Slot& slot, Part& part);
    /// Appends the slot's picture as triangles.
    void batch(const Slot& slot, MeshData& out);
    /// Shows the triangles with the slot's picture, colour and blend mode.
    void updateMesh(const Slot& slot, MeshData triangles, Part& part);
    void clearPart(Part& part);

private:
    void updateRegion(const Slot& slot, const RegionAttachment& region, Part& part);
    void paintAndRaise(const Slot& slot, DisplayObject& object);

    Group& group_;
    std::vector<Part> parts_;  ///< One for each slot.
    std::vector<Vec2> worldVertices_;
};

/// Draws regions as meshes too, so that they can shear.
class SkeletonSeperatedMesh : public SkeletonExt {
public:
    using SkeletonExt::SkeletonExt;

protected:
    void updateSlot(const Slot& slot, Part& part) override;
};

/// Draws each run of slots with the same picture, colour and blend mode as one mesh.
class SkeletonBatchedMesh : public SkeletonExt {
public:
    using SkeletonExt::SkeletonExt;

    void updateWorldTransformExt() override;
    /// How many meshes the last redraw came to.
    int batches() const { return static_cast<int>(batches_.size()); }

private:
    bool looksAlike(const Slot& a, const Slot& b) const;

    std::vector<Part> batches_;
};

}  // namespace dz
