/*
 * Lays out cells row by row and page after page, using measures worked out once per call from the
 * page size and paddings.
 */
#include "ui/pagers/page_grid.h"

namespace dz {
namespace {

struct Measures {
    explicit Measures(const PageGrid& grid) {
        const PagePaddings& paddings = grid.paddings;
        const Rect page = Rect::around({}, grid.size);
        area = {page.xMin + paddings.left, page.yMin + paddings.top, page.xMax - paddings.right,
                page.yMax - paddings.bottom};
        const Vec2 counts(grid.columns, grid.rows);
        cell = {paddings.cellW.value_or(area.width() / counts.x), paddings.cellH.value_or(area.height() / counts.y)};
        const Vec2 spare = area.size() - cell * counts;
        // An area of 100 by 100 with 3 columns, 2 rows and cells of 20 has 40 and 60 to spare. The
        // gap is the smaller of 40 / 4 and 60 / 3, so 10, and the margins are 10 and 25.
        gap = std::min(spare.x / (counts.x + 1), spare.y / (counts.y + 1));
        margin = (spare - (counts - Vec2{1, 1}) * gap) / 2;
    }

    Rect area;
    Vec2 cell;
    double gap;
    Vec2 margin;
};

}  // namespace

PageBoundary PageGrid::boundary() const {
    const Measures measures(*this);
    return {measures.area, measures.margin};
}

std::vector<PagerSlideViewCell> PageGrid::generateCells(int count) const {
    const Measures measures(*this);
    const Vec2 first = measures.area.topLeft() + measures.margin + measures.cell / 2;
    const Vec2 pitch = measures.cell + Vec2{measures.gap, measures.gap};
    std::vector<PagerSlideViewCell> cells;
    for (int i = 0; i < count; ++i) {
        // The integer division comes first, giving whole pages. With 3 columns and 2 rows, index 7
        // falls on the second page, second column, first row.
        const Vec2 page = vectorAlong(direction, i / cellsPerPage() * along(direction, size));
        const Vec2 place(i % columns, i % cellsPerPage() / columns);
        cells.push_back({i + 1, first + page + place * pitch, measures.cell});
    }
    return cells;
}

}  // namespace dz
