#pragma once

namespace dz {

class Group;
class Piece;
class TransitionManager;

/// The alignment guide: lines that continue a dragged piece's edges and centre lines across the screen.
namespace shadow_tool {

/// Pops a guide up at the back of `group`, in place of any that the piece has.
void createShadow(TransitionManager& transMgr, Piece& piece, Group& group);
// These two leave a piece without a guide alone.
void moveShadow(Piece& piece);
void removeShadow(TransitionManager& transMgr, Piece& piece);

}  // namespace shadow_tool
}  // namespace dz
