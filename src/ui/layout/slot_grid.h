#pragma once

#include <optional>
#include <vector>

#include "engine/core/rect.h"

namespace dz::ui {

/// One page of equal slots.
struct SlotArea {
    Rect bounds;
    int row = 1;
    int column = 1;
    /// From one page to the next, which lies to its right: the screen's width unless given.
    std::optional<double> moveW;
};

/// The boxes of `count` slots, row by row and then page by page, each a little smaller than its cell.
std::vector<Rect> layoutSetting(const SlotArea& area, int count);

}  // namespace dz::ui
