#pragma once

#include "bricks/building/operation_log.h"

namespace dz {

class Group;
class Piece;

enum class OperationKind { Add, Move, Scale, Order, Delete };

/// Writes the log of a build while it happens. The free build page owns one; the log only ever grows.
class OperationRecord {
public:
    /// The scale to log: a block takes its size from the grid, so it is always 1.
    static Vec2 getObjectScale(const Piece& piece);

    /// Appends the operation if it says something: a piece is added once, moves and scales only when it differs from
    /// its `operationMove`, and nothing follows its deletion.
    void record(Piece& piece, OperationKind kind);
    /// Logs where every piece stands, for a vehicle that loading had to shift.
    void recordPositions(const Group& group);

    const OperationLog& getData() const { return log_; }
    /// Continues a stored log for the pieces just loaded into `group`. When there is none, or it does not match them,
    /// starts a new one that adds them one by one.
    void setData(std::optional<OperationLog> stored, const Group& group);

private:
    void add(Piece& piece);
    void recordOrder(const Piece& piece);

    OperationLog log_;
    int id_ = 0;  ///< What the next piece gets.
};

}  // namespace dz
