#pragma once

#include "shell/scene/my_scene.h"
#include "ui/ui_context.h"

namespace dz {

class ButtonGroup;
class DotPager;
class DragScrollList;
class NumberPager;
class PagerSlideView;
struct ListOptions;

/// A scene with builders for the parts that screens most often have: a corner button, paged grids with either pager,
/// and a card strip. The builders need nothing of a visit, so they also serve a page that is no scene. The views come
/// without cells: attach a cell renderer and call `render`, as for any pager.
class BaseScene : public MyScene {
public:
    /// An easy button of the pictures base + ".png" and base + "_hover.png", 20 units in from the top-left corner of
    /// the usable area.
    static ButtonGroup& addTopLeftButton(Group& parent, const std::string& imageBase, Callback onRelease);
    /// Two rows of three on 80 % of the usable width and 70 % of its height, centred, with a row of dots near the
    /// bottom that follows the page.
    static PagerSlideView& addSlideViewWithDotPager(Group& parent, int recordCount);
    /// Four rows of four, with "page/pages" near the bottom.
    static PagerSlideView& addSlideViewWithNumberPager(Group& parent, int recordCount);
    static DragScrollList& addDragListView(Group& parent, const ListOptions& options);

    /// Where the pagers stand above the bottom of the usable area.
    static constexpr double PAGER_RISE = 120;
};

}  // namespace dz
