#pragma once

#include "ui/pagers/pager_slide_view.h"

namespace dz {

class MyScene;

namespace page_slider_view_helper {

/// Fills the empty group of one cell. The blank cells of the last page have ids beyond the count.
using RenderCell = std::function<void(Group& cell, PagerSlideView&, const PagerSlideViewCell&)>;

/// A paged grid over the whole screen with the page number below it, in a new group of `parent`. It makes cells only
/// near the current page, and opens on the scene's page number if there is one.
Group& create(MyScene& scene, Group& parent, int count, int rows, int columns, std::optional<PagePaddings> margins,
              RenderCell renderCell);

}  // namespace page_slider_view_helper
}  // namespace dz
