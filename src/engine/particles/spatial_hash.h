#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/rect.h"

namespace dz {

/// Finds the points that lie near each other, or near a box, in time that grows only with their number.
class SpatialHash {
public:
    struct Pair {
        int a = 0;
        int b = 0;
    };

    void rebuild(std::span<const Vec2> points, double cellSize);

    /// Every pair nearer than the cell size, once.
    void findPairs(std::vector<Pair>& pairs) const;
    /// Every point in the box.
    void findInBox(const Rect& box, std::vector<int>& found) const;

private:
    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };
    struct Entry {
        Vec2 point;
        Cell cell;
        int index = 0;
    };

    Cell cellOf(Vec2 point) const;
    std::size_t bucketOf(Cell cell) const;
    /// May hold entries of other cells too.
    std::span<const Entry> bucket(Cell cell) const;

    double cellSize_ = 1;
    std::size_t bucketMask_ = 0;
    /// Sorted by bucket; `starts_` says where each begins.
    std::vector<Entry> entries_;
    std::vector<int> starts_;
};

}  // namespace dz
