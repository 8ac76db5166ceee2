/*
 * Sorts the parts of a picture into clear, flat, opaque and mixed ones. Small square cells are
 * each judged by their own pixels and a border around them, a row's cells are joined into runs,
 * and the runs are laid on a grid from which rectangles are cut. The visible box and the opacity
 * of the whole come from passes of their own, for pictures of every size. Boxes are worked out in
 * pixels, and `Coverage::of` turns them into UVs.
 */
#include "engine/render/gl/coverage.h"

#include <algorithm>
#include <optional>
#include <ranges>

namespace dz::gl {
namespace {

using Kind = Coverage::Kind;
using Patch = Coverage::Patch;

constexpr int CELL_SIZE = 12;
// A picture must have more than this to get patches, so one of exactly 256 by 256 gets none.
constexpr int MIN_PIXELS_FOR_PATCHES = 256 * 256;
/// A shorter run of flat cells costs more in triangles than it saves in sampling.
constexpr int MIN_FLAT_RUN = 3;

/// Patches are in pixels until the survey ends.
Patch surveyCell(const Bitmap& bitmap, int left, int top) {
    // The last cell is cut short where the size is no multiple of 12: at a width of 30, the third
    // cell goes from 24 to 30.
    const int right = std::min(left + CELL_SIZE, bitmap.width()), bottom = std::min(top + CELL_SIZE, bitmap.height());
    const Pixel first = bitmap.at(left, top);
    bool isFlat = true, isOpaque = true;
    // Filtering at a cell's edge blends in the pixel next door, so the border must be alike too:
    // the cell from 12 to 24 reads columns 11 to 24. The scan ends once neither answer can still
    // be true.
    for (int y = std::max(top - 1, 0); y <= std::min(bottom, bitmap.height() - 1) && (isFlat || isOpaque); ++y) {
        for (int x = std::max(left - 1, 0); x <= std::min(right, bitmap.width() - 1); ++x) {
            isFlat &= bitmap.at(x, y) == first;
            isOpaque &= bitmap.at(x, y).a == 255;
        }
    }
    const Rect box{1.0 * left, 1.0 * top, 1.0 * right, 1.0 * bottom};
    if (isFlat) return {box, isOpaque ? Kind::FlatOpaque : Kind::Flat, first};
    return {box, isOpaque ? Kind::Opaque : Kind::Mixed, {}};
}

// Patches that are not flat carry the default colour, so their kind alone decides.
bool areAlike(const Patch& a, const Patch& b) {
    return a.kind == b.kind && a.color == b.color;
}
bool isClear(const Patch& patch) {
    return patch.kind == Kind::Flat && patch.color == Pixel();
}

// Takes the patches of one row from left to right without gaps, since it joins them by moving the
// right edge alone.
void append(std::vector<Patch>& runs, const Patch& patch) {
    if (!runs.empty() && areAlike(runs.back(), patch)) {
        runs.back().uv.xMax = patch.uv.xMax;
    } else {
        runs.push_back(patch);
    }
}

std::vector<Patch> surveyRow(const Bitmap& bitmap, int top) {
    std::vector<Patch> runs, merged;
    for (int left = 0; left < bitmap.width(); left += CELL_SIZE) append(runs, surveyCell(bitmap, left, top));
    // Runs go through `append` a second time, as one that loses its flatness may now match its
    // neighbours: two flat opaque cells, 24 pixels wide and so under 36, merge with the opaque
    // cells beside them.
    for (Patch run : runs) {
        if (!isClear(run) && run.uv.width() < MIN_FLAT_RUN * CELL_SIZE) {
            // Relies on the order of Kind, in which both opaque kinds come first.
            run = {run.uv, run.kind <= Kind::Opaque ? Kind::Opaque : Kind::Mixed, {}};
        }
        append(merged, run);
    }
    // Not sooner, because the clear runs keep those on either side of them from being joined
    // across the gap.
    std::erase_if(merged, isClear);
    return merged;
}

/// The rows' runs as cells, each the patch of its run, the clear ones left empty.
struct CellGrid {
    int columns = 0;
    std::vector<std::optional<Patch>> cells;

    std::optional<Patch>& at(int row, int column) { return cells[std::size_t(row) * columns + column]; }
};

/// Rectangles of alike cells, each as wide as the cells from its top left corner go and then as tall as whole rows of
/// that width go. The GL sorts every triangle into each tile of 64 pixels that it crosses, so a tall patch costs far
/// less than the rows of one cell that it takes the place of.
std::vector<Patch> surveyPatches(const Bitmap& bitmap) {
    const int rows = (bitmap.height() + CELL_SIZE - 1) / CELL_SIZE;
    CellGrid grid{(bitmap.width() + CELL_SIZE - 1) / CELL_SIZE, {}};
    grid.cells.resize(std::size_t(rows) * grid.columns);
    for (int row = 0; row < rows; ++row) {
        for (const Patch& run : surveyRow(bitmap, row * CELL_SIZE)) {
            for (int column = int(run.uv.xMin) / CELL_SIZE; column * CELL_SIZE < run.uv.xMax; ++column) {
                grid.at(row, column) = Patch{{}, run.kind, run.color};
            }
        }
    }
    const auto isAlike = [&](int row, int column, const Patch& patch) {
        const std::optional<Patch>& cell = grid.at(row, column);
        return cell && areAlike(*cell, patch);
    };
    std::vector<Patch> patches;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            if (!grid.at(row, column)) continue;
            // A copy, since the cell that it comes from is reset below while the patch is still
            // needed.
            const Patch patch = *grid.at(row, column);
            int right = column + 1;
            while (right < grid.columns && isAlike(row, right, patch)) ++right;
            int bottom = row + 1;
            while (bottom < rows && std::ranges::all_of(std::views::iota(column, right),
                                                        [&](int x) { return isAlike(bottom, x, patch); })) {
                ++bottom;
            }
            // Emptied cells are passed over by the rest of the scan and end the growth of later
            // rectangles, so no two patches overlap.
            for (int y = row; y < bottom; ++y) {
                for (int x = column; x < right; ++x) grid.at(y, x).reset();
            }
            const Rect box{1.0 * column * CELL_SIZE, 1.0 * row * CELL_SIZE,
                           1.0 * std::min(right * CELL_SIZE, bitmap.width()),
                           1.0 * std::min(bottom * CELL_SIZE, bitmap.height())};
            patches.push_back({box, patch.kind, patch.color});
        }
    }
    std::ranges::stable_sort(patches, {}, &Patch::kind);
    return patches;
}

Rect visiblePixels(const Bitmap& bitmap) {
    int left = bitmap.width(), right = 0, top = bitmap.height(), bottom = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        int begin = 0, end = bitmap.width();
        while (begin < end && bitmap.at(begin, y).a == 0) ++begin;
        // A row that gets past this has a visible pixel, so the next loop stops without a check of
        // its bounds.
        if (begin == end) continue;
        while (bitmap.at(end - 1, y).a == 0) --end;
        left = std::min(left, begin);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right == 0) return {};
    return Rect{1.0 * left, 1.0 * top, 1.0 * right, 1.0 * bottom};
}

}  // namespace

Coverage Coverage::of(const Bitmap& bitmap) {
    const auto toUv = [width = bitmap.width(), height = bitmap.height()](const Rect& r) {
        return Rect{r.xMin / width, r.yMin / height, r.xMax / width, r.yMax / height}.intersected({0, 0, 1, 1});
    };
    const int count = bitmap.width() * bitmap.height();

    Coverage coverage;
    const Rect visible = visiblePixels(bitmap);
    // Filtering spreads a visible pixel into its neighbours, hence the extra pixel: columns 10 to
    // 20 of 100 become 0.09 to 0.21. `toUv` cuts off what this puts outside the picture.
    coverage.visible = visible.width() > 0 ? toUv(visible.grown(1)) : Rect{};
    coverage.reachesEdge =
        visible.xMin == 0 || visible.yMin == 0 || visible.xMax == bitmap.width() || visible.yMax == bitmap.height();
    coverage.isOpaque = std::all_of(bitmap.data(), bitmap.data() + count, [](Pixel p) { return p.a == 255; });
    if (count > MIN_PIXELS_FOR_PATCHES) coverage.patches = surveyPatches(bitmap);
    for (Patch& patch : coverage.patches) patch.uv = toUv(patch.uv);
    return coverage;
}

}  // namespace dz::gl
