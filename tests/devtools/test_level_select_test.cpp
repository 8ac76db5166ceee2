/*
 * Taps through two pickers of level numbers, one with 30 numbers and one with 20. Both are made by
 * functions of the same shape, which take a callback and return a handle to the overlay, so the
 * same checks run over either. A handle that has turned empty is the sign that the picker has
 * ended.
 */
#include "devtools/test_level_select.h"
#include "devtools/test_level.h"
#include "engine/display/rect_shape.h"
#include "support/engine/engine_test.h"
#include "support/engine/find_objects.h"

namespace dz {
namespace {

using Maker = Handle<Group> (*)(std::function<void(int)>);

class LevelNumberPickers : public EngineTest {};

TEST_F(LevelNumberPickers, EveryNumberEndsThePickerAndIsHandedOver) {
    struct Case {
        Maker make;
        int count;
    };
    for (const Case& picker :
         {Case{test_level_select::createTestLevelList, 30}, Case{test_level::createTestLevelList, 20}}) {
        SCOPED_TRACE(picker.count);
        for (int number = 1; number <= picker.count; ++number) {
            // A list and not a single number, so that a callback made twice would show.
            std::vector<int> chosen;
            const Handle<Group> overlay = picker.make([&](int n) { chosen.push_back(n); });
            // There is no button one past the count, so the picker stops at exactly that number.
            EXPECT_EQ(findNamed(fmt::format("test_level_{}", picker.count + 1), *overlay), nullptr);
            tap(*findNamed(fmt::format("test_level_{}", number), *overlay));
            EXPECT_FALSE(overlay);
            EXPECT_EQ(chosen, std::vector<int>{number});
        }
    }
}

TEST_F(LevelNumberPickers, TheCloseButtonEndsThePickerWithoutAChoiceAndNothingBelowIsTouched) {
    for (const Maker make : {Maker{test_level_select::createTestLevelList}, Maker{test_level::createTestLevelList}}) {
        int touchesBelow = 0;
        auto& below = stage().add<Group>();
        // Catches and counts any touch that the overlay lets through; it is large enough to lie
        // under the tap at (10, 10).
        below.add<RectShape>(Vec2{4000, 4000}, Color{0, 0, 1}).onTouch([&](const TouchEvent&) {
            ++touchesBelow;
            return true;
        });
        bool wasChosen = false;
        const Handle<Group> overlay = make([&](int) { wasChosen = true; });
        overlay->toFront();
        tap({10, 10});
        EXPECT_EQ(touchesBelow, 0);
        tap(*findNamed("test_level_close", *overlay));
        EXPECT_FALSE(overlay);
        EXPECT_FALSE(wasChosen);
        below.removeSelf();
    }
}

}  // namespace
}  // namespace dz
