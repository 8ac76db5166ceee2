/*
 * Hangs both grids from one corner, the wheel cells exactly half, unrounded even when that is
 * fractional.
 */
#include "bricks/catalogue/editor_grid.h"

#include "bricks/catalogue/config.h"
#include "config/layout.h"

namespace dz {

BaseGrid editorGrid() {
    return {layout().SCREEN_BOUNDS.topLeft(), catalogue().cellSize()};
}

BaseGrid wheelGrid() {
    return {layout().SCREEN_BOUNDS.topLeft(), catalogue().cellSize() / 2};
}

}  // namespace dz
