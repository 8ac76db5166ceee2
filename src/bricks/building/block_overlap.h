#pragma once

namespace dz {

class BaseGrid;
class Piece;

/// Whether two blocks are in each other's way. Studs may reach into a neighbour, and other blocks may stand in the
/// cells that a car body leaves empty.
bool blocksOverlap(const Piece& a, const Piece& b, const BaseGrid& grid);

}  // namespace dz
