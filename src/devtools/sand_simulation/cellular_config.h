#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/vec2.h"

namespace dz {

class EmptyCell;

/// The settings that every part of the falling sand shares, changed while it runs. One per engine.
struct CellularConfig {
    /// Content units to a cell's side.
    int pixelSizeModifier = 8;
    /// Kept for the size of a body's cell; nothing reads it.
    int box2dSizeModifier = 16;
    /// Cells a second, added at each step of a moving grain; y grows downward.
    Vec2 gravity{0, 5};
    /// Counts the frames stepped. A grain whose own stamp equals it has stepped in this frame already, which the
    /// top-down pass would otherwise let a falling grain do twice. A stamp rather than a flag turned over each frame,
    /// so that the grains of a chunk at rest need not be visited at all.
    std::int64_t frame = 0;
    /// The one empty cell that every free cell holds, made on first use.
    std::shared_ptr<EmptyCell> emptyCell;
};

CellularConfig& cellularConfig();

}  // namespace dz
