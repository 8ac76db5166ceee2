#pragma once

#include <span>

#include "engine/core/transform.h"
#include "engine/render/effect.h"
#include "engine/render/gl/appendable.h"
#include "engine/render/gl/surface.h"
#include "engine/render/renderer.h"

namespace dz::gl {

class Folding;
class KeptMesh;
class Program;

inline constexpr Pixel WHITE{255, 255, 255, 255};

struct Vertex {
    float x, y, u, v;
    /// Premultiplied.
    Pixel color;

    static Vertex at(Vec2 position, Vec2 uv, Pixel color) {
        return {float(position.x), float(position.y), float(uv.x), float(uv.y), color};
    }
    bool operator==(const Vertex&) const = default;
};

/// BlendMode's five, in its order, and two that only the renderer uses.
enum class Blend { Normal, Add, Multiply, Screen, Erase, Replace, KeepByAlpha };

struct Sampler {
    Surface* surface = nullptr;
    Sampling sampling;
    unsigned revision = 0;

    Sampler() = default;
    Sampler(Surface& surface, Sampling sampling = {})
        : surface(&surface), sampling(sampling), revision(surface.revision()) {}
    bool operator==(const Sampler&) const = default;
};

/// What two draws must agree on, besides their effect's values, to share a draw call.
struct DrawState {
    const Program* program = nullptr;
    std::array<Sampler, 2> samplers;
    Blend blend = Blend::Normal;
    /// In whole pixels.
    Rect clip;
    /// The identity, except that a vertex kernel gets its positions in the object's own coordinates.
    Transform toPixels;
    Vec2 texelSize;
    double seconds = 0;

    bool operator==(const DrawState&) const = default;
};

/// A picture made from a radial gradient, as a kernel can work it out at each place: the opacity rises by each of
/// up to four ramps, from `base`, as the distance goes from its start on by one over its scale.
struct LayerGradient {
    /// From a place on the target, in pixels, to one whose length is the distance.
    Transform toGradient;
    /// Premultiplied, at full opacity.
    std::array<float, 4> color{};
    float base = 0;
    std::array<float, 4> starts{}, scales{}, rises{};

    bool operator==(const LayerGradient&) const = default;
};

/// One draw call.
struct Batch {
    DrawState state;
    std::vector<EffectValue> values;
    std::array<SurfaceRef, 2> surfacesKeptAlive;
    /// The pixels that it may touch.
    Rect bounds;
    Appendable<Vertex> vertices;
    Appendable<unsigned> indices;
    /// Whether no later draw may join it.
    bool standsApart = false;
    /// Of a layer over the whole target that shows a radial gradient.
    std::optional<LayerGradient> gradient;
    /// Of a batch that draws a kept mesh, with the state's transform, instead of its own vertices and indices: the
    /// mesh, and which of its uploads.
    std::shared_ptr<const KeptMesh> kept;
    unsigned keptUpload = 0;

    /// Answers the quad's four corners, which go round, for the caller to fill in.
    Vertex* addQuad() {
        const auto first = static_cast<unsigned>(vertices.size());
        unsigned* corner = indices.extend(6);
        corner[0] = corner[3] = first;
        corner[1] = first + 1;
        corner[2] = corner[4] = first + 2;
        corner[5] = first + 3;
        return vertices.extend(4);
    }
    void addQuad(const std::array<Vertex, 4>& corners) { std::ranges::copy(corners, addQuad()); }
    bool operator==(const Batch&) const = default;
};

/// A batch's own, or those of the mesh that it keeps.
std::span<const Vertex> verticesOf(const Batch& batch);
std::span<const unsigned> indicesOf(const Batch& batch);

/// The pixels that a batch's triangles cover within its clip and the target.
double coveredPixels(const Batch& batch, PixelSize target);

struct Fold;
/// The kernel that draws the batch, taking the fold if there is one.
const Program& kernelFor(const Batch& batch, const Fold* fold);

/// A vertex buffer and an index buffer, made and deleted together.
class BufferPair {
public:
    BufferPair();
    BufferPair(const BufferPair&) = delete;
    BufferPair& operator=(const BufferPair&) = delete;
    ~BufferPair();

    void bind() const;
    /// Draws `count` indices of the bound index buffer from the `firstIndex`th on, which count from the
    /// `firstVertex`th vertex of the bound vertex buffer, with the attributes read from there.
    static void drawBound(std::size_t firstVertex, std::size_t firstIndex, std::size_t count);

private:
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
};

/// The GL buffers that each submission of a draw list fills with all of its vertices and indices in one upload.
/// Owned by the Gpu.
class StreamBuffers {
public:
    /// Uploads each batch's vertices and indices straight from the batch into the buffers, one batch after another,
    /// and binds the buffers.
    void upload(std::span<const Batch> batches);
    /// Draws the triangles of the `i`th batch uploaded, with the attributes read from its own vertices: its indices
    /// count from its first vertex, as the batch has them.
    void draw(std::size_t i) const;
    /// Binds the buffers again after a kept mesh's were bound.
    void bind() const;
    /// Binds no buffer, so that other draws read their arrays from memory again.
    static void unbind();

private:
    struct Placed {
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        std::size_t indices = 0;
    };

    BufferPair buffers_;
    std::vector<Placed> placed_;
};

/// The draws for one target, gathered into as few draw calls as their order allows.
class DrawList {
public:
    /// The batch to add a draw to that touches `bounds`: an earlier one with the same state, provided that nothing
    /// drawn since may touch a pixel of the draw (draws that meet along an edge touch none), or else a new one. The
    /// reference lasts until the next call.
    Batch& batchFor(const DrawState& state, std::span<const EffectValue> values, const Rect& bounds);
    /// A new batch that no later draw joins, for a layer over the whole target that may be folded into the draws
    /// beneath it.
    Batch& batchApart(const DrawState& state, std::span<const EffectValue> values, const Rect& bounds);
    /// What `batchFor` answers when the draw has the same state and values as the last one, which went into the last
    /// batch, while nothing has been recorded since: that batch. The bounds lie within the clip.
    Batch& continueLast(const Rect& bounds) {
        ++recorded_;
        Batch& batch = batches_[count_ - 1];
        batch.bounds = batch.bounds.united(bounds);
        return batch;
    }
    /// Changes with every draw that is recorded.
    std::size_t recorded() const { return recorded_; }
    /// Keeps the memory for the next frame.
    void clear();

    std::span<const Batch> batches() const { return {batches_.data(), count_}; }
    std::optional<Rect> bounds() const;
    bool operator==(const DrawList& other) const;

    /// Draws into the bound target, with the layers folded as planned. The window has its bottom row first, and
    /// surfaces their top row.
    void submit(PixelSize target, bool isWindow, const Folding& folding, StreamBuffers& buffers) const;
    /// The pixels of the target that the draws cover, with blending and without, of those that are drawn.
    PixelsDrawn pixelsCovered(PixelSize target, const Folding& folding) const;

private:
    Batch& newBatch(const DrawState& state, std::span<const EffectValue> values, const Rect& touched);

    std::vector<Batch> batches_;
    std::size_t count_ = 0;
    std::size_t recorded_ = 0;
};

}  // namespace dz::gl
