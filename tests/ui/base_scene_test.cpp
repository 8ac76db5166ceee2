/*
 * Checks the corner button, the dot pager and the number pager that the base scene offers to
 * screens. The fixture registers a small scene, goes to it and runs a frame, so each test starts
 * with that scene current. The dots are judged by their rendered pixels, the number pager by its
 * text and position.
 */
#include "ui/base_scene.h"

#include "config/layout.h"
#include "engine/display/rect_shape.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "shell/scene/scene_manager.h"
#include "support/ui/ui_test.h"
#include "ui/buttons/button_group.h"
#include "ui/lists/drag_scroll_list.h"
#include "ui/pagers/pager_slide_view.h"
#include "ui/pagers/pagers.h"

namespace dz {
namespace {

/// A screen built on the base scene: a corner button over a paged grid of numbered boxes.
class ListScene : public BaseScene {
public:
    Handle<ButtonGroup> button;
    Handle<PagerSlideView> pager;
    int backs = 0;

private:
    void onCreate() override {
        button = addTopLeftButton(view(), "assets/images/scene/common/base_back", [this] { ++backs; });
        pager = addSlideViewWithDotPager(view(), 14);
        pager->attachCellRender([](auto& cell, PagerSlideView& grid) {
            auto& box = grid.pageGroup().add<RectShape>(Vec2{120, 120});
            box.setPosition(cell.position);
            return &box;
        });
        // Comes after attachCellRender(), so that the callback is in place when the cells are
        // drawn.
        pager->render();
    }
};

class BaseSceneTest : public UiTest {
protected:
    BaseSceneTest() {
        sceneManager().add<ListScene>("lists");
        sceneManager().gotoScene(SceneInfo("lists"));
        step();
    }

    // The cast is unchecked; it holds because the fixture opens no scene but this one.
    ListScene& scene() { return static_cast<ListScene&>(*sceneManager().current()); }

    /// The dots in order, true for the one drawn as the current page: it is orange, the others cream.
    std::vector<bool> marks() {
        auto* dots = findDots();
        std::vector<bool> marked;
        for (DisplayObject& dot : dots->children()) {
            const Bitmap picture = renderer().capture(dot).value();
            const Pixel middle = picture.at(picture.width() / 2, picture.height() / 2);
            // Orange has little blue and cream has much, so the blue of the dot's middle pixel is
            // enough to tell them apart.
            marked.push_back(middle.b < 100);
        }
        return marked;
    }

    Group* findDots() {
        for (DisplayObject& child : scene().view().children()) {
            // The dots are the children of the pager's first child, not of the pager itself.
            if (auto* pager = dynamic_cast<DotPager*>(&child)) return pager->child(0).asGroup();
        }
        return nullptr;
    }
};

TEST_F(BaseSceneTest, FourteenRecordsMakeThreePagesWhoseDotsFollowThePage) {
    PagerSlideView& view = *scene().pager;
    EXPECT_EQ(view.getTotalPageNum(), 3);
    // With six cells to a page, 14 records split into 6, 6 and 2, hence the three pages.
    EXPECT_EQ(view.getCellsInCurrentPage().size(), 6u);
    EXPECT_EQ(marks(), (std::vector{true, false, false}));
    const Vec2 middle = view.localToContent();
    // Dragging left by 30% of the width is enough to turn to the next page; the wait gives the
    // slide time to finish.
    drag(middle, middle - Vec2{view.width() * 0.3, 0});
    wait(500ms);
    EXPECT_EQ(view.getCurrentPageNo(), 2);
    EXPECT_EQ(marks(), (std::vector{false, true, false}));
}

TEST_F(BaseSceneTest, TheCornerButtonSitsInTheCornerAndAnswersATap) {
    ButtonGroup& button = *scene().button;
    const Rect box = button.contentBounds();
    EXPECT_NEAR(box.xMin, layout().L + 20, 1);
    EXPECT_NEAR(box.yMin, layout().T + 20, 1);
    tap(button);
    EXPECT_EQ(scene().backs, 1);
}

TEST_F(BaseSceneTest, TheNumberPagerShowsThePageOfSixteenCells) {
    // Called on the stage directly, without a scene. At sixteen cells a page, 40 records split
    // into 16, 16 and 8.
    auto& view = BaseScene::addSlideViewWithNumberPager(stage(), 40);
    view.attachCellRender([](auto& cell, PagerSlideView& grid) {
        return &addBox(cell.position, {50, 50}, grid.pageGroup());
    });
    view.render();
    EXPECT_EQ(view.getTotalPageNum(), 3);
    // The pager is expected as the stage's last child. Casting to a reference throws if something
    // else is there, so the test fails instead of reading a wrong object.
    auto& number = dynamic_cast<NumberPager&>(stage().child(stage().numChildren() - 1));
    EXPECT_EQ(number.text().text(), "1/3");
    // Pages count from 1, so 3 is the last one.
    view.swithToPageImmediatly(3);
    EXPECT_EQ(number.text().text(), "3/3");
    EXPECT_NEAR(number.y(), layout().B - BaseScene::PAGER_RISE, 1e-9);
}

}  // namespace
}  // namespace dz
