/*
 * Gathers draws into batches and plays them back to the GL in order. A draw joins a recent batch
 * with equal state and values if none recorded after that batch may share a pixel with it;
 * otherwise it starts a new one. Submitting uploads the batches' own geometry in one go, then sets
 * the kernel, samplers, blending and clip for each batch before drawing it. `count_` says how many
 * batches are in use; those past it are spares whose memory later frames take up again.
 */
#include "engine/render/gl/draw_list.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/render/gl/fold.h"
#include "engine/render/gl/kept_mesh.h"
#include "engine/render/gl/program.h"

namespace dz::gl {
namespace {

/// How many batches back a draw looks for one that it can join.
constexpr std::size_t LOOK_BACK = 24;

struct BlendFactors {
    GLenum source, destination;
};

// `applyBlend` picks a row by the value of Blend, so the rows must keep that enum's order. Colours
// are premultiplied, which is why Normal takes the source whole: 0.25 at alpha 0.5 over 0.8 gives
// 0.25 + 0.5 * 0.8 = 0.65.
constexpr BlendFactors BLEND_FACTORS[] = {
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},        // Normal
    {GL_ONE, GL_ONE},                        // Add
    {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA},  // Multiply
    {GL_ONE, GL_ONE_MINUS_SRC_COLOR},        // Screen
    {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA},       // Erase
    {GL_ONE, GL_ZERO},                       // Replace
    {GL_ZERO, GL_SRC_ALPHA},                 // KeepByAlpha
};

bool isAllWhite(std::span<const Vertex> vertices) {
    // The batches worth asking about, crowds of sprites, are white all through, so every corner is looked at rather
    // than stopping at the first that is not.
    constexpr auto WHITE_BITS = std::bit_cast<std::uint32_t>(WHITE);
    // White has all its bits set, so the result stays white only if every corner is: an alpha of
    // 254 clears one bit for good. No vertices at all count as white.
    std::uint32_t all = WHITE_BITS;
    for (const Vertex& corner : vertices) all &= std::bit_cast<std::uint32_t>(corner.color);
    return all == WHITE_BITS;
}

/// Whether draws within the two bounds may both touch some pixel: GL draws a pixel whose centre a triangle covers, so
/// draws that only meet along an edge share none. The vertices' floats may lie a little beyond the bounds.
bool mayShareAPixel(const Rect& a, const Rect& b) {
    // Pixel 9 has its centre at 9.5. A draw that ends at 10 has 9 as its last pixel and one that
    // starts at 10 has 10 as its first, so they share none; ending at 10.6 would reach pixel 10.
    // The slop counts a centre that lies right on an edge as touched.
    constexpr double SLOP = 1e-3;
    const auto first = [](double from) { return std::ceil(from - SLOP - 0.5); };
    const auto last = [](double to) { return std::floor(to + SLOP - 0.5); };
    return first(a.xMin) <= last(b.xMax) && first(b.xMin) <= last(a.xMax) && first(a.yMin) <= last(b.yMax) &&
           first(b.yMin) <= last(a.yMax);
}

// A program may have no untinted variant, in which case its own kernel serves for white vertices
// too.
const Program& programFor(const Batch& batch) {
    const Program* untinted = batch.state.program->untinted();
    return untinted && isAllWhite(verticesOf(batch)) ? *untinted : *batch.state.program;
}

void setEnabled(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

void applyBlend(Blend blend) {
    const auto [source, destination] = BLEND_FACTORS[static_cast<int>(blend)];
    // Replace overwrites what is there, so blending is off altogether and its factors have no
    // effect.
    setEnabled(GL_BLEND, blend != Blend::Replace);
    glBlendFunc(source, destination);
}

/// The area of a triangle in pixels, as much of it as lies within the clip.
double clippedArea(std::array<Vec2, 3> corners, const Rect& clip) {
    // The tiny margin lets corners that rounding has put just outside still take the short way.
    const auto within = [&](Vec2 point) { return clip.grown(1e-9).contains(point); };
    const auto [a, b, c] = corners;
    // Most triangles lie wholly within; the rest are cut by each side of the clip in turn.
    if (std::ranges::all_of(corners, within))
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    std::vector<Vec2> polygon(corners.begin(), corners.end());
    {
        // Keeps the corners on the inner side and adds a point wherever an edge crosses over. With
        // xMax at 2, the triangle (0,0), (4,0), (0,4) becomes (0,0), (2,0), (2,2), (0,4), whose
        // area is 6 instead of 8. A polygon that is wholly outside ends up empty, and its area is
        // 0.
        const auto cutBy = [&](auto isInside, auto crossing) {
            std::vector<Vec2> kept;
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
                if (isInside(a)) kept.push_back(a);
                if (isInside(a) != isInside(b)) kept.push_back(crossing(a, b));
            }
            polygon = std::move(kept);
        };
        // Called only for an edge with one end on each side of the line, so the divisor is never
        // zero.
        const auto atX = [](double x) {
            return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
        };
        const auto atY = [](double y) {
            return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
        };
        cutBy([&](Vec2 p) { return p.x >= clip.xMin; }, atX(clip.xMin));
        cutBy([&](Vec2 p) { return p.x <= clip.xMax; }, atX(clip.xMax));
        cutBy([&](Vec2 p) { return p.y >= clip.yMin; }, atY(clip.yMin));
        cutBy([&](Vec2 p) { return p.y <= clip.yMax; }, atY(clip.yMax));
    }
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // The sum is negative for corners that go round the other way, and both ways must count alike.
    return std::abs(twice) / 2;
}

}  // namespace

std::span<const Vertex> verticesOf(const Batch& batch) {
    return batch.kept ? batch.kept->vertices() : std::span<const Vertex>(batch.vertices.data(), batch.vertices.size());
}

std::span<const unsigned> indicesOf(const Batch& batch) {
    return batch.kept ? batch.kept->indices() : std::span<const unsigned>(batch.indices.data(), batch.indices.size());
}

// The choice for white vertices comes first, so a fold is taken by the folding form of whichever
// kernel would have drawn the batch without it.
const Program& kernelFor(const Batch& batch, const Fold* fold) {
    return fold ? programFor(batch).folding(fold->hasGradient) : programFor(batch);
}

// Adds up triangles one by one, so a pixel under two of them counts twice, as it is also drawn
// twice.
double coveredPixels(const Batch& batch, PixelSize target) {
    const Rect clip = batch.state.clip.intersected(Rect{0, 0, double(target.width), double(target.height)});
    if (clip.width() <= 0 || clip.height() <= 0) return 0;
    const Transform& toPixels = batch.state.toPixels;
    const auto vertices = verticesOf(batch);
    const auto indices = indicesOf(batch);
    const auto cornerAt = [&](unsigned index) {
        const Vertex& vertex = vertices[index];
        // Areas must be in pixels, while the vertices of some batches are in an object's own
        // coordinates.
        return toPixels.apply(Vec2{vertex.x, vertex.y});
    };
    double pixels = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        pixels += clippedArea({cornerAt(indices[i]), cornerAt(indices[i + 1]), cornerAt(indices[i + 2])}, clip);
    }
    return pixels;
}

namespace {

void applyClip(const Rect& clip, PixelSize target, bool isWindow) {
    // Compares sizes alone, which is enough for a clip that lies within the target: one as large
    // as the target leaves nothing to cut.
    setEnabled(GL_SCISSOR_TEST, clip.width() < target.width || clip.height() < target.height);
    // Scissor boxes are measured from the first row, which in a window is the bottom one. In a
    // window 100 high, a clip from 10 to 30 starts at 100 - 30 = 70; on a surface it starts at 10.
    glScissor(static_cast<GLint>(clip.xMin), static_cast<GLint>(isWindow ? target.height - clip.yMax : clip.yMin),
              static_cast<GLsizei>(clip.width()), static_cast<GLsizei>(clip.height()));
}

}  // namespace

Batch& DrawList::batchFor(const DrawState& state, std::span<const EffectValue> values, const Rect& bounds) {
    ++recorded_;
    const Rect touched = bounds.intersected(state.clip);
    // Goes from the newest batch back. To join an older one is to be drawn before all that follow
    // it, which is invisible only while none of those may share a pixel with this draw.
    for (std::size_t back = 1; back <= std::min(count_, LOOK_BACK); ++back) {
        Batch& batch = batches_[count_ - back];
        // Tested before the overlap, since a draw may lie over others in its own batch: triangles
        // within one draw call keep their order.
        if (batch.state == state && std::ranges::equal(batch.values, values) && !batch.standsApart) {
            batch.bounds = batch.bounds.united(touched);
            return batch;
        }
        if (mayShareAPixel(batch.bounds, touched)) break;
    }
    return newBatch(state, values, touched);
}

Batch& DrawList::batchApart(const DrawState& state, std::span<const EffectValue> values, const Rect& bounds) {
    ++recorded_;
    Batch& batch = newBatch(state, values, bounds.intersected(state.clip));
    // Set afterwards, because `newBatch` resets it.
    batch.standsApart = true;
    return batch;
}

Batch& DrawList::newBatch(const DrawState& state, std::span<const EffectValue> values, const Rect& touched) {
    // Spares left by an earlier frame are used before the vector grows. Growth moves the batches,
    // which ends any reference handed out before.
    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    // A spare still holds what its last use left in it. Its vertices, indices and surfaces were
    // already emptied by `clear`; the rest is set anew here.
    batch.standsApart = false;
    batch.gradient.reset();
    batch.kept.reset();
    batch.keptUpload = 0;
    batch.state = state;
    batch.values.assign(values.begin(), values.end());
    batch.bounds = touched;
    // Samplers hold bare pointers, so the batch shares ownership of their surfaces until `clear`,
    // lest one be freed before it is drawn.
    for (std::size_t unit = 0; unit < state.samplers.size(); ++unit) {
        if (Surface* surface = state.samplers[unit].surface)
            batch.surfacesKeptAlive[unit] = surface->shared_from_this();
    }
    return batch;
}

void DrawList::clear() {
    // Surfaces and meshes are let go at once, rather than when a spare happens to be used again.
    for (Batch& batch : std::span(batches_.data(), count_)) {
        batch.surfacesKeptAlive = {};
        batch.kept.reset();
        batch.vertices.clear();
        batch.indices.clear();
    }
    count_ = 0;
    // The last batch is gone, so a count noted before this must not match any more: `continueLast`
    // would reach in front of the first batch.
    ++recorded_;
}

std::optional<Rect> DrawList::bounds() const {
    std::optional<Rect> all;
    for (const Batch& batch : batches()) {
        // Erasing adds no colour of its own, so it does not widen the bounds. A list that only
        // erases has none.
        if (batch.state.blend != Blend::Erase) all = all ? all->united(batch.bounds) : batch.bounds;
    }
    return all;
}

bool DrawList::operator==(const DrawList& other) const {
    // Spares are left out. Samplers compare their revisions too, so lists that draw the same
    // surface at different revisions differ.
    return std::ranges::equal(batches(), other.batches());
}

PixelsDrawn DrawList::pixelsCovered(PixelSize target, const Folding& folding) const {
    PixelsDrawn pixels;
    for (std::size_t i = 0; i < count_; ++i) {
        const Batch& batch = batches_[i];
        // The folding knows batches by their place in the list, so `i` must count those that are
        // passed over as well.
        if (!folding.isDrawn(i)) continue;
        (batch.state.blend == Blend::Replace ? pixels.opaque : pixels.blended) += coveredPixels(batch, target);
    }
    return pixels;
}

BufferPair::BufferPair() {
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
}

BufferPair::~BufferPair() {
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

void BufferPair::bind() const {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

// GLES 2 has no base vertex for indexed draws, so the attribute pointers are moved instead.
// Vertices take 20 bytes: with a `firstVertex` of 4, positions are read from byte 80, UVs from 88
// and colours from 96, and index 0 means the fifth vertex.
void BufferPair::drawBound(std::size_t firstVertex, std::size_t firstIndex, std::size_t count) {
    // While a buffer is bound, the GL takes these pointers as byte offsets into it.
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    const std::size_t first = firstVertex * sizeof(Vertex);
    glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(first + offsetof(Vertex, x)));
    glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(first + offsetof(Vertex, u)));
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(first + offsetof(Vertex, color)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, at(firstIndex * sizeof(unsigned)));
}

void StreamBuffers::upload(std::span<const Batch> batches) {
    placed_.clear();
    Placed end;
    for (const Batch& batch : batches) {
        // Every batch gets an entry, even one without indices, so that `draw` can go by the
        // batch's place in the list. After a batch of 4 vertices and 6 indices, the next starts at
        // vertex 4 and index 6.
        placed_.push_back({end.firstVertex, end.firstIndex, batch.indices.size()});
        end.firstVertex += batch.vertices.size();
        end.firstIndex += batch.indices.size();
    }
    // Storage afresh, so that the GL need not wait for draws that still read what the buffers held.
    buffers_.bind();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(end.firstVertex * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(end.firstIndex * sizeof(unsigned)), nullptr,
                 GL_STREAM_DRAW);
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        if (batch.indices.empty()) continue;
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(placed_[i].firstVertex * sizeof(Vertex)),
                        static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(Vertex)), batch.vertices.data());
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLintptr>(placed_[i].firstIndex * sizeof(unsigned)),
                        static_cast<GLsizeiptr>(batch.indices.size() * sizeof(unsigned)), batch.indices.data());
    }
}

// The buffers must be bound, by `upload` or by `bind`.
void StreamBuffers::draw(std::size_t i) const {
    const Placed& placed = placed_[i];
    BufferPair::drawBound(placed.firstVertex, placed.firstIndex, placed.indices);
}

void StreamBuffers::bind() const {
    buffers_.bind();
}

void StreamBuffers::unbind() {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void DrawList::submit(PixelSize target, bool isWindow, const Folding& folding, StreamBuffers& buffers) const {
    const double down = isWindow ? -1 : 1;
    // Takes pixels to the GL's range of -1 to 1. In a window 100 high, y = 0 becomes 1 and y = 100
    // becomes -1, which puts the top row at the top; on a surface it is the other way round.
    const Transform pixelsToClip{2.0 / target.width, 0, 0, down * 2 / target.height, -1, -down};
    glViewport(0, 0, target.width, target.height);
    for (const Attribute attribute : {POSITION, UV, COLOR}) glEnableVertexAttribArray(attribute);
    buffers.upload(batches());

    // `upload` has just bound the stream buffers. They are bound again only when a batch needs
    // them after a kept mesh.
    bool isStreaming = true;
    for (std::size_t i = 0; i < count_; ++i) {
        const Batch& batch = batches_[i];
        if (indicesOf(batch).empty() || !folding.isDrawn(i)) continue;
        const DrawState& state = batch.state;
        const Fold* fold = folding.foldOf(i);
        const Program& program = kernelFor(batch, fold);
        program.use(pixelsToClip * state.toPixels, state.texelSize, state.seconds, batch.values);
        // Comes after `use`, as uniforms are set on the program in use.
        if (fold) program.useFold(*fold, folding.gradient() ? &*folding.gradient() : nullptr);
        // The unit goes up for an empty sampler too, so the second sampler stays on unit 1 without
        // a first.
        for (int unit = 0; const Sampler& sampler : state.samplers) {
            if (sampler.surface) sampler.surface->bind(unit, sampler.sampling);
            ++unit;
        }
        applyBlend(state.blend);
        applyClip(state.clip, target, isWindow);

        if (batch.kept) {
            batch.kept->draw();
            isStreaming = false;
        } else {
            if (!isStreaming) buffers.bind();
            isStreaming = true;
            buffers.draw(i);
        }
    }
    // The scissor test would also cut later clears and draws, so it does not outlast the list.
    glDisable(GL_SCISSOR_TEST);
    StreamBuffers::unbind();
}

}  // namespace dz::gl
