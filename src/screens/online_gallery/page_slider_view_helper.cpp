/*
 * Puts a lazy pager and its page number into one group. The pager is set up first, then gets a
 * callback for the label and one for the cells, and only then is rendered. `create` wraps the
 * caller's `renderCell`, so the caller fills a group that is already named and placed.
 */
#include "screens/online_gallery/page_slider_view_helper.h"

#include "config/layout.h"
#include "engine/dialogs/dialog_style.h"
#include "engine/display/text.h"
#include "shell/scene/my_scene.h"
#include "ui/pagers/pagers.h"

namespace dz::page_slider_view_helper {
namespace {

PagePaddings defaultMargins() {
    // A screen edge beyond the design's origin widens the margin: with `IPAD_PRO` 1 and `L` at -20
    // it is 150 + 20 = 170.
    const double side = 150 * layout().IPAD_PRO - layout().L;
    const double end = 300 * layout().IPAD_PRO - layout().T;
    return {side, side, end, end};
}

}  // namespace

Group& create(MyScene& scene, Group& parent, int count, int rows, int columns, std::optional<PagePaddings> margins,
              RenderCell renderCell) {
    auto& group = parent.add<Group>();
    auto& pager =
        group.add<PagerSlideView>(PageGrid{layout().size(), rows, columns, margins.value_or(defaultMargins())}, count);
    pager.setPosition(layout().center());
    pager.setLazyLoading(true);
    pager.setAutoBlank(true);
    pager.onFlip.connect(scene, [&scene] { scene.sndMgr->flip(); });

    auto& label = group.add<NumberPager>();
    const PageBoundary boundary = pager.getBoundary();
    // Halfway between the end of the cells and the bottom of the screen: cells that end at 800 on
    // a screen that ends at 1000 put the number at 900.
    label.setPosition({layout().CX, (pager.y() + boundary.yMax - boundary.padding.y + layout().B) / 2});
    label.text().setName("page_number");
    label.text().setFontSize(ppi(65));
    label.text().setFillColor(dialog_style::INK);
    // The label may be held by reference, as it shares its parent group with the pager.
    pager.attachPagerRender([&label](PagerSlideView& view) {
        label.text().setText(fmt::format("{} / {}", view.getCurrentPageNo(), view.getTotalPageNum()));
    });

    pager.attachCellRender([renderCell = std::move(renderCell)](const PagerSlideViewCell& cell, PagerSlideView& view) {
        auto& cellGroup = view.pageGroup().add<Group>();
        cellGroup.setName(fmt::format("cell_{}", cell.id));
        cellGroup.setPosition(cell.position);
        renderCell(cellGroup, view, cell);
        return &cellGroup;
    });
    // Both renderers must be attached by now, since this makes the first cells.
    pager.render();
    // Turns to the scene's page after the first rendering. Without a page number the pager stays
    // where it opened.
    if (scene.info().pageNo) pager.swithToPage(*scene.info().pageNo);
    return group;
}

}  // namespace dz::page_slider_view_helper
