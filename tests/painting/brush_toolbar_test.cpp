/*
 * Taps along the colour bar of the brush toolbar and checks which colour is selected: a touch
 * within a colour's slot picks that colour, and a touch just below the bar changes nothing.
 */
#include "painting/brush_toolbar.h"

#include "config/layout.h"
#include "support/engine/engine_test.h"

namespace dz {
namespace {

class BrushToolbarTest : public EngineTest {
protected:
    BrushToolbarTest() {
        // Where the painting page puts it, at the foot of the screen.
        toolbar.group().setPosition({layout().CX, layout().B - 110});
    }

    BrushToolbar toolbar{stage(), nullptr};
};

TEST_F(BrushToolbarTest, EachColourTakesTheTouchesOfItsOwnSlotAndNoneBelowTheBar) {
    ButtonBar& colours = toolbar.brushes();
    // The bar's picture, the first that its group holds.
    const double barBottom = toolbar.group().child(0).asGroup()->child(0).contentBounds().yMax;
    for (int id = 0; id < std::ssize(tableViewList()); ++id) {
        const Vec2 centre = colours.button(id).defImage().contentBounds().center();
        const double slot = tableViewList()[id].width;
        // x is a share of the slot's width, and 0.45 stays just inside its edge at 0.5; a y of 1
        // means 2 units above the bar's lower edge.
        for (const Vec2 step : {Vec2{-0.45, 0}, Vec2{0, 0}, Vec2{0.45, 0}, Vec2{-0.45, 1}, Vec2{0.45, 1}}) {
            const Vec2 point{centre.x + step.x * slot, step.y > 0 ? barBottom - 2 : centre.y};
            tap(point);
            EXPECT_EQ(colours.currentSelectedId(), id) << "a touch at " << point.x << ", " << point.y;
        }
        const int other = (id + 1) % static_cast<int>(tableViewList().size());
        // Another colour is chosen first, or a touch wrongly taken below the bar would leave the
        // selection looking right.
        colours.selectById(other);
        tap({centre.x, barBottom + 2});
        EXPECT_EQ(colours.currentSelectedId(), other) << "a touch below the bar, at " << centre.x;
    }
}

}  // namespace
}  // namespace dz
