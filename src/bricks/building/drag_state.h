#pragma once

#include <deque>

#include "bricks/views/piece.h"
#include "engine/core/millis.h"

namespace dz {

/// What the building rules keep on a piece from move to move, and from one drag to the next.
struct DragState {
    /// A cell that a block has entered, and whether it was free.
    struct Visit {
        Vec2 position;
        bool pass = true;
    };
    /// When a wheel last stood level with another, and at what height.
    struct Level {
        double y = 0;
        Millis time{};
    };

    /// The touch point that the piece's position answers to: a move shifts the piece by the finger's way from here.
    Vec2 touchPoint;
    bool flag = false;            ///< It stands where a drop would delete it.
    std::optional<Vec2> lastPos;  ///< Where it was last put down; absent until it has been.
    std::deque<Visit> queue;      ///< A block's latest cells, oldest first.
    std::optional<std::string> lastGridId;
    std::optional<Level> level;

    // Offset mode.
    bool hasOffsetMove = false;  ///< Steps are applied at once, not tweened.
    Vec2 offset;                 ///< How far the piece's box is pushed out beyond the finger.

    /// The latest free cell that the block has passed.
    std::optional<Vec2> newestFreePosition() const {
        const auto visit = std::find_if(queue.rbegin(), queue.rend(), [](const Visit& cell) { return cell.pass; });
        return visit == queue.rend() ? std::nullopt : std::optional(visit->position);
    }
};

inline DragState& dragState(Piece& piece) {
    return piece.ensure<DragState>();
}

}  // namespace dz
