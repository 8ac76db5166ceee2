#pragma once

#include "engine/render/gl/picture.h"

namespace dz::gl {

class Gpu;

/// Does what the canvas has been asked for, first doing the same for any canvas that it shows.
Source refresh(Gpu& gpu, Canvas& canvas);

/// What an effect graph last made, and from what. Owned by the Effect.
struct GraphResult {
    SurfaceRef surface;
    std::array<Sampler, 2> paints;
    std::array<SurfaceRef, 2> paintsKeptAlive;
    std::vector<EffectValue> values;
    Pixel colorScale;
    bool dependsOnTime = false;
};

/// Runs the graph's nodes at the size of the first paint, unless nothing has changed since the last time.
Surface& runGraph(Gpu& gpu, const Effect& graph, const std::array<Sampler, 2>& paints, Pixel colorScale);

/// Covers the whole target with one quad. `toUv` takes the target's unit square to the UVs.
void cover(DrawList& draws, PixelSize target, DrawState state, std::span<const EffectValue> values, Pixel color,
           const Transform& toUv = {});

}  // namespace dz::gl
