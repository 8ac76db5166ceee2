#include "engine/particles/spatial_hash.h"

#include <bit>
#include <numeric>

namespace dz {
namespace {

/// Points farther out than this many cells share the outermost ones.
constexpr double MAX_CELL = 1e8;
/// Cells of one row go to neighbouring buckets, which is kind to the cache; rows are this far apart.
constexpr std::size_t ROW_STRIDE = 2654435761;

}  // namespace

SpatialHash::Cell SpatialHash::cellOf(Vec2 point) const {
    const auto along = [this](double v) {
        return static_cast<int>(std::floor(std::clamp(v / cellSize_, -MAX_CELL, MAX_CELL)));
    };
    return {along(point.x), along(point.y)};
}

std::size_t SpatialHash::bucketOf(Cell cell) const {
    return (static_cast<std::size_t>(cell.y) * ROW_STRIDE + static_cast<std::size_t>(cell.x)) & bucketMask_;
}

std::span<const SpatialHash::Entry> SpatialHash::bucket(Cell cell) const {
    const std::size_t at = bucketOf(cell);
    return {entries_.data() + starts_[at], entries_.data() + starts_[at + 1]};
}

void SpatialHash::rebuild(std::span<const Vec2> points, double cellSize) {
    cellSize_ = cellSize;
    bucketMask_ = std::bit_ceil(2 * points.size()) - 1;
    starts_.assign(bucketMask_ + 2, 0);
    entries_.resize(points.size());

    // A counting sort: each bucket's end moves down to its start as the bucket fills.
    for (const Vec2 point : points) ++starts_[bucketOf(cellOf(point))];
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    for (int index = 0; const Vec2 point : points) {
        const Cell cell = cellOf(point);
        entries_[--starts_[bucketOf(cell)]] = {point, cell, index++};
    }
}

void SpatialHash::findPairs(std::vector<Pair>& pairs) const {
    // Half of the neighbourhood, so that no pair is met from both sides.
    constexpr Cell STEPS[] = {{0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    pairs.clear();
    for (const Entry& entry : entries_) {
        for (const Cell step : STEPS) {
            const Cell cell{entry.cell.x + step.x, entry.cell.y + step.y};
            for (const Entry& other : bucket(cell)) {
                if (other.cell != cell || (cell == entry.cell && &other <= &entry)) continue;
                if ((other.point - entry.point).lengthSquared() < cellSize_ * cellSize_)
                    pairs.push_back({entry.index, other.index});
            }
        }
    }
}

void SpatialHash::findInBox(const Rect& box, std::vector<int>& found) const {
    found.clear();
    const Cell low = cellOf(box.topLeft()), high = cellOf(box.bottomRight());
    if ((high.x - low.x + 1.0) * (high.y - low.y + 1.0) > static_cast<double>(entries_.size())) {
        for (const Entry& entry : entries_) {
            if (box.contains(entry.point)) found.push_back(entry.index);
        }
        return;
    }
    for (Cell cell = low; cell.y <= high.y; ++cell.y) {
        for (cell.x = low.x; cell.x <= high.x; ++cell.x) {
            for (const Entry& entry : bucket(cell)) {
                if (entry.cell == cell && box.contains(entry.point)) found.push_back(entry.index);
            }
        }
    }
}

}  // namespace dz
