#pragma once

// The back-to-front order of a vehicle's pieces, the same in the editor, the loader and the replay: back machines,
// blocks, decoration lines, middle machines, the backs of baffles, wheels, the fronts of baffles, top machines,
// stickers.
namespace dz {

class Group;
class Piece;

/// Brings a piece, with the layers of a baffle, to the top of its parent.
void raisePiece(Piece& piece);

/// Sorts the children into their classes; within a class they keep their order.
void sortIntoClasses(Group& group);

/// Sorts the blocks among their places, so that one lower on the screen lies behind one higher up and its studs hide.
void sortBlocks(Group& group);

/// Asks the other pieces, front to back, whether the sticker lies on them; a machine that says yes has pinned it.
bool checkPinned(const Group& group, Piece& sticker);

/// Pins every sticker that lies on a machine, and releases the others.
void updatePins(const Group& group);

/// Sorts the group with `piece` frontmost in its class, and updates the pins.
void checkOrder(Piece& piece, Group& group);

}  // namespace dz
