#pragma once

#include <functional>

#include "engine/render/gl/draw_list.h"
#include "engine/render/gl/material.h"
#include "engine/render/painter.h"

namespace dz::gl {

class Gpu;
class KeptMesh;

/// Walks display objects and records their draws for one target. Whatever needs a target of its own on the way, such
/// as a masked group, is drawn at once and recorded as one quad.
class Pass final : public Painter {
public:
    Pass(Gpu& gpu, DrawList& draws, PixelSize size)
        : gpu_(gpu), draws_(draws), target_(size), clip_(Rect::at({}, Vec2(size.width, size.height))) {}

    void drawObject(const DisplayObject& object, const Placement& parent);

    bool shows(const Rect& box, const Placement& placement) const override;
    void drawBox(const Rect& box, const Paint& paint, const Placement& placement) override;
    void drawTriangles(const Triangles& triangles, const Paint& paint, const Placement& placement) override;
    void drawOutlined(const Triangles& triangles, const Paint& paint, const Placement& placement) override;
    void drawStroke(std::span<const Vec2> path, bool isClosed, double width, const Paint& paint,
                    const Placement& placement) override;
    void drawChildren(const Group& group, const Placement& placement) override;
    void drawChildrenClipped(const Group& group, const Rect& box, const Placement& placement) override;

private:
    using Content = std::function<void(Pass&, const Placement&)>;

    /// Draws the content apart, and then what the mask lets through of it. `maskBox` takes the mask's UV square
    /// into the placement's coordinates; without a texture the whole square lets everything through.
    void drawMasked(const Content& content, const Placement& placement, const Transform& maskBox,
                    const TextureRef& mask);
    /// The pixels that a draw of the box may touch, or nothing when it cannot be seen.
    std::optional<Rect> reach(const Rect& box, const Paint& paint, const Placement& placement) const;
    /// Made once for a run of boxes with the same plain paint, such as a crowd of sprites.
    Material& boxMaterial(const Paint& paint, const Usage& usage);
    /// Whether a box can go where the last box of the run went, as it would after working out its material and
    /// batch again.
    bool continuesRun(const Paint& paint, const Usage& usage, bool isUpright) const;
    /// A layer over the whole target stands apart, so that it can be folded into what lies beneath it.
    Batch& batchFor(Material& material, const Rect& pixels, bool isOpaque, bool isLayer = false);
    /// Whether a box that takes up these pixels lies over the whole target.
    bool coversTarget(const Rect& pixels) const;
    /// Smooths the edges of a turned quad.
    static void addFringe(Batch& batch, const std::array<Vertex, 4>& quad);
    /// Triangles whose buffers GL keeps, in a batch of their own, uploaded first if they or their look have changed.
    void drawKept(const Triangles& triangles, const std::shared_ptr<KeptMesh>& kept, Material::VertexLook look,
                  Material& material, const Placement& placement, const Rect& pixels, bool isOpaque);
    void drawPatches(const Rect& box, const Paint& paint, Material& material, const Placement& placement);

    Gpu& gpu_;
    DrawList& draws_;
    PixelSize target_;
    Rect clip_;

    struct BoxRun {
        std::optional<Material::Key> key;
        Material material;
        /// While the run can be continued: what the draw list had recorded after its last box, which was clipped
        /// thus, showed this part of its UV square and had no fringe.
        std::optional<std::size_t> recorded;
        Rect clip;
        Rect part;
        /// The quad of the box that began the run, whose UVs and colours every box of the run shares.
        std::array<Vertex, 4> quad;
    };
    std::optional<BoxRun> run_;
};

}  // namespace dz::gl
