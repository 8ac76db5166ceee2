#pragma once

#include <cstdint>
#include <optional>
#include <vector>

/// The outline of the first solid blob of a mask of zeros and ones, walked around its perimeter by the case table of
/// marching squares. Pixels and walk positions count from 1; the walk position (x, y) is the top left corner of pixel
/// (x, y), where the four pixels of its window meet.
namespace dz::mask_outline {

/// Row after row. A pixel outside it reads as 0.
struct Mask {
    std::vector<std::uint8_t> values;
    int width = 0;
    int height = 0;

    int at(int index) const;  // from 1
};

enum class Direction { None, Up, Left, Down, Right };

struct Cell {
    int w = 0;  // column
    int h = 0;  // row
    bool operator==(const Cell&) const = default;
};

/// The first pixel above 0, scanning rows from the top and each row from the left.
std::optional<Cell> firstNonTransparentPixelTopDown(const Mask& mask);

/// Walks perimeters. It remembers the direction of its last step, which settles the two saddle windows.
class Walker {
public:
    /// Flat x1, y1, x2, y2, ..., empty when the mask has no solid pixel. The walk goes counter-clockwise on the
    /// screen, down the blob's left side first, and ends where it began.
    std::vector<double> blobOutlinePoints(const Mask& mask);

    /// From the given corner. The mask is padded by an empty pixel all round, so that a blob on its first column is
    /// not read on the last column of the row above; a window that gives no way on (all empty or all solid, so the
    /// start was not on a perimeter) ends the walk there.
    std::vector<double> walkPerimeter(const Mask& mask, int startColumn, int startRow);

    /// The direction for the window whose lower right pixel has that index (from 1), which it also remembers.
    Direction step(int index, const Mask& mask);

    Direction previous() const { return previous_; }

private:
    Direction previous_ = Direction::None;
};

}  // namespace dz::mask_outline
