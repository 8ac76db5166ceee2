#pragma once

#include <vector>

#include "engine/display/group.h"
#include "engine/physics/body.h"

namespace dz {

class Canvas;
class LevelContext;

struct DestructibleParams {
    /// Whether a hit also brings down the pieces that it leaves without support.
    bool detachable = true;
    /// The edge that a piece should have.
    double gridW = 64;
    /// With 1, loose pieces fall through the standing ones.
    int filterType = 1;
    BodyType bodyType = BodyType::Static;
    double density = 10;
};

struct RemovalOptions {
    /// A broken object keeps its body; a faded piece stays as an invisible sensor.
    bool doNotRemoveBody = false;
};

/// Attached to each child of a DestructibleGroup.
struct DestructiblePiece {
    /// False once it has come loose.
    bool isAttached = true;
};

/// The pieces that stand in for a broken object, just behind it in its parent. Made by `createDestruction`.
class DestructibleGroup final : public Group {
public:
    /// One entry for each column of the grid, empty where the cell has no piece.
    using Row = std::vector<Handle<DisplayObject>>;

    DestructibleGroup(LevelContext& ctx, const DestructibleParams& params);

    /// Keeps the canvas that the pieces show, and whatever is drawn in it, for as long as the group lasts.
    void setTexture(std::shared_ptr<Canvas> texture);
    /// Makes a child, which is in its place, a standing piece with a box of that size.
    void addPiece(DisplayObject& piece, Vec2 size);
    /// Rows are added from the top down.
    void addRow(Row row) { piecesList_.push_back(std::move(row)); }

    /// A hit: the piece comes loose and, if the object is detachable, so does whatever is left without support.
    void checkConnection(DisplayObject& piece);
    /// The piece falls, fades and goes. Does nothing to one that is loose already.
    void removePiece(DisplayObject& piece, RemovalOptions options = {});
    /// Every standing piece comes loose and is thrown from `center`; see `throwPiece`.
    void blast(Vec2 center, double strength, RemovalOptions options = {});
    /// The standing pieces stay in sight, but can no longer be touched.
    void removePhysics();
    /// Fades the whole group out and removes it.
    void dispear();

private:
    void dropLonePieces();
    void dropUnsupportedRows();

    Handle<LevelContext> context_;
    DestructibleParams params_;
    std::vector<Row> piecesList_;
    std::shared_ptr<Canvas> texture_;
};

}  // namespace dz
