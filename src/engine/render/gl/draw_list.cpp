#include "engine/render/gl/draw_list.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>

#include "engine/render/gl/program.h"

namespace dz::gl {
namespace {

/// How many batches back a draw looks for one that it can join.
constexpr std::size_t LOOK_BACK = 24;

struct BlendFactors {
    GLenum source, destination;
};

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
    std::uint32_t all = WHITE_BITS;
    for (const Vertex& corner : vertices) all &= std::bit_cast<std::uint32_t>(corner.color);
    return all == WHITE_BITS;
}

const Program& programFor(const Batch& batch) {
    const Program* untinted = batch.state.program->untinted();
    return untinted && isAllWhite(batch.vertices) ? *untinted : *batch.state.program;
}

void setEnabled(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

void applyBlend(Blend blend) {
    const auto [source, destination] = BLEND_FACTORS[static_cast<int>(blend)];
    setEnabled(GL_BLEND, blend != Blend::Replace);
    glBlendFunc(source, destination);
}

void applyClip(const Rect& clip, PixelSize target, bool isWindow) {
    setEnabled(GL_SCISSOR_TEST, clip.width() < target.width || clip.height() < target.height);
    glScissor(static_cast<GLint>(clip.xMin), static_cast<GLint>(isWindow ? target.height - clip.yMax : clip.yMin),
              static_cast<GLsizei>(clip.width()), static_cast<GLsizei>(clip.height()));
}

}  // namespace

Batch& DrawList::batchFor(const DrawState& state, std::span<const EffectValue> values, const Rect& bounds) {
    ++recorded_;
    const Rect touched = bounds.intersected(state.clip);
    for (std::size_t back = 1; back <= std::min(count_, LOOK_BACK); ++back) {
        Batch& batch = batches_[count_ - back];
        if (batch.state == state && std::ranges::equal(batch.values, values)) {
            batch.bounds = batch.bounds.united(touched);
            return batch;
        }
        if (batch.bounds.overlaps(touched)) break;
    }

    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.state = state;
    batch.values.assign(values.begin(), values.end());
    batch.bounds = touched;
    for (std::size_t unit = 0; unit < state.samplers.size(); ++unit) {
        if (Surface* surface = state.samplers[unit].surface)
            batch.surfacesKeptAlive[unit] = surface->shared_from_this();
    }
    return batch;
}

void DrawList::clear() {
    for (Batch& batch : std::span(batches_.data(), count_)) {
        batch.surfacesKeptAlive = {};
        batch.vertices.clear();
        batch.indices.clear();
    }
    count_ = 0;
    ++recorded_;
}

std::optional<Rect> DrawList::bounds() const {
    std::optional<Rect> all;
    for (const Batch& batch : batches()) {
        if (batch.state.blend != Blend::Erase) all = all ? all->united(batch.bounds) : batch.bounds;
    }
    return all;
}

bool DrawList::operator==(const DrawList& other) const {
    return std::ranges::equal(batches(), other.batches());
}

void DrawList::submit(PixelSize target, bool isWindow) const {
    const double down = isWindow ? -1 : 1;
    const Transform pixelsToClip{2.0 / target.width, 0, 0, down * 2 / target.height, -1, -down};
    glViewport(0, 0, target.width, target.height);
    for (const Attribute attribute : {POSITION, UV, COLOR}) glEnableVertexAttribArray(attribute);

    for (const Batch& batch : batches()) {
        if (batch.indices.empty()) continue;
        const DrawState& state = batch.state;
        programFor(batch).use(pixelsToClip * state.toPixels, state.texelSize, state.seconds, batch.values);
        for (int unit = 0; const Sampler& sampler : state.samplers) {
            if (sampler.surface) sampler.surface->bind(unit, sampler.sampling);
            ++unit;
        }
        applyBlend(state.blend);
        applyClip(state.clip, target, isWindow);

        const Vertex& first = batch.vertices.front();
        glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
        glVertexAttribPointer(UV, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
        glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, batch.indices.data());
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace dz::gl
