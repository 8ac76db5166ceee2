#pragma once

#include "engine/geometry/ring.h"

#include <cstddef>
#include <cstdint>

namespace dz::geometry {

/// The alpha bytes of a picture, or of a part of one. It does not own them.
struct AlphaView {
    const std::uint8_t* topLeft = nullptr;
    int width = 0;
    int height = 0;
    std::size_t pixelStride = 1;  ///< bytes from one pixel's alpha to the next
    std::size_t rowStride = 0;

    std::uint8_t at(int x, int y) const { return topLeft[y * rowStride + x * pixelStride]; }
};

/// The outline of the largest opaque blob, in pixels from the top-left corner: one clockwise ring that neither crosses
/// nor touches itself and ignores holes. It strays at most `coarseness` pixels from the true edge, and less where the
/// blob would lose its shape. Empty when nothing is opaque.
Ring traceOutline(const AlphaView& alpha, double coarseness);

}  // namespace dz::geometry
