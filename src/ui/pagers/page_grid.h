#pragma once

#include <optional>
#include <vector>

#include "ui/lists/axis.h"
#include "ui/pagers/pager_slide_view_cell.h"

namespace dz {

struct PagePaddings {
    double left = 0, right = 0, top = 0, bottom = 0;
    /// Without these the cells fill the page.
    std::optional<double> cellW, cellH;
};

/// The area that the grid of a page fills, and the margins between that and the outermost cells.
struct PageBoundary : Rect {
    Vec2 padding;
};

/// The geometry of a pager: pages of `size` side by side, the first around the origin. The cells of a page are equally
/// far apart both ways, and centred.
struct PageGrid {
    Vec2 size;
    int rows = 1;
    int columns = 1;
    PagePaddings paddings;
    Axis direction = Axis::Horizontal;

    int cellsPerPage() const { return rows * columns; }
    PageBoundary boundary() const;
    std::vector<PagerSlideViewCell> generateCells(int count) const;
};

}  // namespace dz
