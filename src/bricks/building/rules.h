#pragma once

#include "bricks/building/build_host.h"
#include "bricks/building/drag_state.h"
#include "bricks/building/operation_record.h"
#include "bricks/building/piece_limits.h"
#include "graphics/grid/base_grid.h"

namespace dz {

enum class AmountAction { Increase, Decrease };

/// Decides where a dragged piece may go, how it snaps, and whether its drop keeps it, puts it back or deletes it.
/// Each build page owns one. A drag's state lives in its piece (`dragState`), so several fingers may drag at once.
///
/// A toolbar calls `setCurrentOrder`, `checkOrder` and `begin` when a touch begins, then `move`, and `ended`.
class BuildRules {
public:
    /// Counts what is in the host's build group as placed. Nothing else is asked of the host yet.
    explicit BuildRules(BuildHost& host);

    // The life of a drag.

    /// Takes the event's point as the piece's touch point. `isFake`: a toolbar has just made the piece.
    void begin(Piece& piece, const TouchEvent& event, bool isFake = false);
    void move(Piece& piece, const TouchEvent& event);
    /// Tests and snaps a block where it stands, as a drop does first.
    void settle(Piece& block);
    /// Tests the place that the event would bring the piece to, setting only its flag and alpha.
    void endCheck(Piece& piece, const TouchEvent& event);
    /// The same for where it stands, as after scaling.
    void endCheck(Piece& piece);
    /// The drop. The piece may be removed by it.
    void ended(Piece& piece, const TouchEvent& event);

    /// Brings the piece to the top of the build group, with no change on screen.
    void changeParent(Piece& piece);
    /// Remembers the order of the piece and its siblings, for the log to compare with after the drop.
    static void setCurrentOrder(const Piece& piece);
    /// Whether the wheel stands level with another.
    bool findAlignedPos(const Piece& wheel) const;

    // Judging.

    /// Whether the piece overlaps another. Only blocks do.
    bool check(const Piece& piece) const;
    /// Registers or forgets a wheel or sticker. Registering may remove another piece, to keep a limit.
    void amountControl(Piece& piece, AmountAction action);
    /// Sorts the build group around the piece. Only the phase `Ended` also pins stickers and sorts the blocks.
    void checkOrder(Piece& piece, TouchPhase phase);
    /// Whether the vehicle has a block, and enough to roll on.
    bool checkCarComplete() const;

private:
    void moveSticker(Piece& sticker, const TouchEvent& event, Vec2 step);
    void moveWheel(Piece& wheel, const TouchEvent& event, Vec2 step);
    void moveBlock(Piece& block, const TouchEvent& event, Vec2 step, bool isSettling);
    void enterCell(Piece& block, const std::string& cellId, bool isSettling);
    void applyStep(Piece& piece, const TouchEvent& event, Vec2 step, Vec2 touchPoint);
    static void offsetInit(Piece& piece);
    static Vec2 offsetMove(Piece& piece);
    bool isValidPlace(const Piece& piece, Vec2 step) const;
    bool testPlace(Piece& piece, Vec2 step) const;

    OperationKind drop(Piece& piece, TouchPhase phase);
    void relevel(Piece& wheel) const;
    bool retreat(Piece& block) const;
    OperationKind discard(Piece& piece, BuildSound sound);
    void recordDrop(Piece& piece, OperationKind outcome);

    BuildHost& host_;
    BaseGrid grid_;
    BaseGrid wheelGrid_;
    PieceLimits limits_;
};

}  // namespace dz
