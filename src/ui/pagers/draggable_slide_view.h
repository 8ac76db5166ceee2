#pragma once

#include "ui/pagers/pager_slide_view.h"

namespace dz {

/// The earlier form of the paged grid: it turns only for a drag over the turning share of a page, follows the finger
/// one to one past the first and last page, writes no action log, and its cells carry no size. Nothing else differs.
class DraggableSlideView : public PagerSlideView {
public:
    static constexpr PagerBehaviour BEHAVIOUR{
        .flickTurns = false,
        .edgeResistance = false,
        .logsPageChange = false,
        .sizesCells = false,
        .joiningFingerRestarts = true,
    };

    DraggableSlideView(const PageGrid& grid, int totalRecordNum) : PagerSlideView(grid, totalRecordNum, BEHAVIOUR) {}
};

}  // namespace dz
